#pragma once

#include <QPointer>

// One window of a class at a time. Current() is the one there is, or
// nullptr; a window that can close without going away (it has isClosed())
// counts as gone once closed. Instance() is that one or, lacking it, a new
// one. A window made elsewhere becomes the one with Keep().
template <class Window> class OneAtATime {
public:
    static Window* Current() {
        Window* window = Slot().data();
        if constexpr (requires(const Window* w) { w->isClosed(); }) {
            if (window && window->isClosed())
                return nullptr;
        }
        return window;
    }
    static Window* Instance() {
        if (Window* window = Current())
            return window;
        Keep(new Window);
        return Slot().data();
    }

protected:
    static void Keep(Window* window) { Slot() = window; }

private:
    static QPointer<Window>& Slot() {
        static QPointer<Window> slot;
        return slot;
    }
};
