// window_timer TITLE COMMAND [ARGS...]
// Starts COMMAND and prints, on one line, the milliseconds from the start of the process until
// a top-level window named TITLE is mapped on the X display, and the process id. The process is
// left running for the caller to measure further. Exits 1 if no such window appears within 20 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool HasTitle(Display* display, Window window, const char* title) {
    char* name = nullptr;
    const bool match =
        XFetchName(display, window, &name) != 0 && name != nullptr && std::strcmp(name, title) == 0;
    if (name != nullptr) {
        XFree(name);
    }
    return match;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_timer TITLE COMMAND [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_timer: cannot open the X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("window_timer: exec");
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(20);
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && HasTitle(display, event.xmap.window, argv[1])) {
                const auto shown = std::chrono::steady_clock::now();
                const double ms = std::chrono::duration<double, std::milli>(shown - start).count();
                std::printf("%.1f %d\n", ms, static_cast<int>(pid));
                return 0;
            }
        }
        poll(&fd, 1, 10);
    }
    std::fprintf(stderr, "window_timer: no window named '%s' appeared\n", argv[1]);
    return 1;
}
