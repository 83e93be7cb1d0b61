// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and tells how long it took to map its first window, to the microsecond:
//
//   obrotki_window_watch PROGRAM [ARGUMENTS...]
//
// prints "PID MILLISECONDS" once a top-level window is mapped, and leaves the program running
// (bench/startup.sh measures its memory, then ends it). The program's standard output goes to
// /dev/null, so that it does not hold the pipe this prints to; its standard error is this one's. It listens for the X server's MapNotify
// on the root window, so nothing polls: no process is started while the program starts, which
// on two cores would take time from it. Run it on a private X server without a window manager,
// where every top-level window is a child of the root and the program is the only client that
// maps one. Exits with 1 when the program ends or 30 seconds pass first.

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUpAfter = std::chrono::seconds(30);
constexpr int kPollMs = 50;

struct EventDeleter {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};
using Event = std::unique_ptr<xcb_generic_event_t, EventDeleter>;

bool IsTopLevelMap(const xcb_generic_event_t& event)
{
    if ((event.response_type & 0x7f) != XCB_MAP_NOTIFY)
        return false;
    const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
    return !map.override_redirect; // menus and tooltips are not the window
}

bool ProgramEnded(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the selection is in force before the program starts.
    if (xcb_generic_error_t* error =
            xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &events))) {
        std::free(error);
        std::fprintf(stderr, "cannot watch the root window\n");
        return 2;
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        close(xcb_get_file_descriptor(connection));
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() - start < kGiveUpAfter) {
        while (Event event{xcb_poll_for_event(connection)}) {
            if (IsTopLevelMap(*event)) {
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                std::printf("%d %.1f\n", static_cast<int>(pid), ms);
                return 0;
            }
        }
        if (xcb_connection_has_error(connection) || ProgramEnded(pid))
            break;
        poll(&watched, 1, kPollMs);
    }
    std::fprintf(stderr, "%s mapped no window\n", argv[1]);
    return 1;
}
