/*
 * Puts wrappers in front of the C library's mkostemp, write, fdatasync, close and rename, so that
 * a test can make one armed step of a save fail with a chosen errno. Arm stores the step and
 * error, then sets the atomic flag. Each wrapper asks Fails about its own step, then checks that
 * its path or descriptor names a file containing ".saving-" before it refuses. Every other call
 * goes on to the next definition, which dlsym finds. Arm and Disarm both clear the record of which
 * descriptor has had its half write.
 */
#include "support/systemfaults.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace SystemFaults {
namespace {

std::atomic<bool> g_armed{false};
Step g_step = Step::Create;
int g_error = 0;
// The temporary file that has had its short write; the next write fails.
int g_shortWritten = -1;

bool Fails(Step step) {
    return g_armed.load() && g_step == step;
}

bool IsTemporary(const char* path) {
    return path && std::strstr(path, ".saving-") != nullptr;
}

// Turns the descriptor into a path by reading its /proc/self/fd link. A failed or empty readlink
// counts as not temporary. readlink writes no terminator, which is why one byte is kept free for
// it.
bool IsTemporary(int fd) {
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    return IsTemporary(target);
}

// The C library's own definition of a call.
template <typename Function> Function Next(const char* name) {
    // RTLD_NEXT skips this program's own definitions and returns the next one in search order.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

int Refuse() {
    errno = g_error;
    return -1;
}

} // namespace

void Arm(Step step, int error) {
    g_step = step;
    g_error = error;
    g_shortWritten = -1;
    // Set last, so a wrapper that sees the flag also sees the new step and error.
    g_armed = true;
}

void Disarm() {
    g_armed = false;
    g_shortWritten = -1;
}

} // namespace SystemFaults

using SystemFaults::Fails;
using SystemFaults::Step;

extern "C" int mkostemp(char* pattern, int flags) {
    static const auto next = SystemFaults::Next<int (*)(char*, int)>("mkostemp");
    if (Fails(Step::Create) && SystemFaults::IsTemporary(pattern))
        return SystemFaults::Refuse();
    return next(pattern, flags);
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static const auto next = SystemFaults::Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (Fails(Step::Write) && SystemFaults::IsTemporary(fd)) {
        // With a 4096-byte write, the first call writes 2048 bytes and records fd, and the retry
        // for the rest then fails. A write of 0 or 1 byte cannot be halved, so it fails at once.
        if (SystemFaults::g_shortWritten == fd || size < 2)
            return SystemFaults::Refuse();
        SystemFaults::g_shortWritten = fd;
        return next(fd, data, size / 2);
    }
    return next(fd, data, size);
}

extern "C" int fdatasync(int fd) {
    static const auto next = SystemFaults::Next<int (*)(int)>("fdatasync");
    if (Fails(Step::Sync) && SystemFaults::IsTemporary(fd))
        return SystemFaults::Refuse();
    return next(fd);
}

extern "C" int close(int fd) {
    static const auto next = SystemFaults::Next<int (*)(int)>("close");
    // As on a network file system: the descriptor is gone, and the error
    // that the server kept for it comes back only now.
    if (Fails(Step::Close) && SystemFaults::IsTemporary(fd)) {
        // The real close runs first, so the descriptor is released even though an error is
        // reported.
        next(fd);
        return SystemFaults::Refuse();
    }
    return next(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto next = SystemFaults::Next<int (*)(const char*, const char*)>("rename");
    if (Fails(Step::Rename) && SystemFaults::IsTemporary(from))
        return SystemFaults::Refuse();
    return next(from, to);
}
