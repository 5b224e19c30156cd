// Types and clicks in a KWin Wayland session through org_kde_kwin_fake_input,
// for the end-to-end tests (KWin offers no virtual keyboard or pointer
// protocol).
//   fakeinput TEXT...       each argument's letters; the word "Return" is
//                           the Return key
//   fakeinput click X Y     a left click at that point of the screen
// KWin lets a client use it when KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
#include "fake-input-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input* g_input;

static void Global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        g_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void GlobalRemove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener kRegistry = {Global, GlobalRemove};

// The key of a lower-case letter (a US layout).
static int LetterKey(char c) {
    static const int keys[26] = {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I,
                                 KEY_J, KEY_K, KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R,
                                 KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};
    return c >= 'a' && c <= 'z' ? keys[c - 'a'] : -1;
}

static void Press(struct wl_display* display, int key) {
    org_kde_kwin_fake_input_keyboard_key(g_input, (uint32_t)key, 1);
    org_kde_kwin_fake_input_keyboard_key(g_input, (uint32_t)key, 0);
    wl_display_roundtrip(display);
}

int main(int argc, char** argv) {
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "fakeinput: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, NULL);
    wl_display_roundtrip(display);
    if (!g_input) {
        fprintf(stderr, "fakeinput: the compositor offers no fake input (version 4)\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(g_input, "fakeinput", "end-to-end tests");
    if (argc == 4 && strcmp(argv[1], "click") == 0) {
        // The compositor adds a pointer to the seat for this client; its
        // clients (Xwayland) take a moment to start using it, and lose it
        // when this client goes.
        wl_display_roundtrip(display);
        usleep(500000);
        org_kde_kwin_fake_input_pointer_motion_absolute(g_input, wl_fixed_from_int(atoi(argv[2])),
                                                        wl_fixed_from_int(atoi(argv[3])));
        wl_display_roundtrip(display);
        usleep(200000);
        org_kde_kwin_fake_input_button(g_input, BTN_LEFT, 1);
        wl_display_roundtrip(display);
        usleep(100000);
        org_kde_kwin_fake_input_button(g_input, BTN_LEFT, 0);
        wl_display_roundtrip(display);
        usleep(500000);
        wl_display_disconnect(display);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "Return") == 0) {
            Press(display, KEY_ENTER);
            continue;
        }
        for (const char* c = argv[i]; *c; ++c) {
            const int key = LetterKey(*c);
            if (key < 0) {
                fprintf(stderr, "fakeinput: cannot type '%c'\n", *c);
                return 2;
            }
            Press(display, key);
        }
    }
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
