// The X11 desktop against a real X server (Xvfb), with the test playing the window manager: it
// keeps the EWMH properties on the root window and receives the requests sent there.
// gtest first: Xlib's macros (None, Bool, ...) would break its names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "X11Windows.h"

// POSIX has the program declare this itself. It is passed on so that Xvfb gets the test's
// environment.
extern char** environ;

namespace {

class X11DesktopTest : public ::testing::Test {
protected:
    // Starts a private Xvfb for each test, learns its display number through a pipe and points
    // DISPLAY at it, so that the code under test connects to the same server as the fixture. The
    // order matters: DISPLAY must be set before XOpenDisplay(nullptr) reads it.
    void SetUp() override {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // Xvfb picks a free display itself and writes its number to the descriptor.
        const std::string descriptor = std::to_string(ready[1]);
        const char* argv[] = {"Xvfb",    "-displayfd", descriptor.c_str(), "-nolisten", "tcp",
                              "-screen", "0",          "64x64x24",         nullptr};
        if (::posix_spawnp(&server, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            ::close(ready[0]);
            ::close(ready[1]);
            // Leaves SetUp and skips the test, so a machine without Xvfb does not count as a
            // failure.
            GTEST_SKIP() << "Xvfb is not installed";
        }
        ::close(ready[1]);
        // Our copy of the write end is closed by now, so if Xvfb dies early the read sees the end
        // of the pipe and does not wait for the timeout.
        std::string number;
        char c = 0;
        pollfd wait{ready[0], POLLIN, 0};
        // Reads one byte at a time up to the newline, waiting at most 10 seconds for each: "99"
        // and a newline give the display ":99".
        while (::poll(&wait, 1, 10000) == 1 && ::read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(ready[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        root = DefaultRootWindow(display);
        // As a window manager: requests to the root window come to us.
        XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
    }

    // Runs after a failed or skipped SetUp too, hence the checks. The connection is closed before
    // the server is stopped, because Xlib ends the process when it finds its connection broken.
    // The check on the process id also matters: kill with 0 would signal the test's own process
    // group.
    void TearDown() override {
        if (display != nullptr)
            XCloseDisplay(display);
        if (server > 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
        ::unsetenv("DISPLAY");
    }

    // A process id of 0 makes a window without _NET_WM_PID. Xlib takes 32-bit property items as an
    // array of long, even where long has 64 bits, so the parameter is a long.
    Window MakeWindow(long processId) {
        const Window window = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
        if (processId != 0)
            XChangeProperty(display, window, AtomNamed("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&processId), 1);
        return window;
    }

    void SetRootWindows(const char* property, std::vector<Window> windows) {
        std::vector<long> items(windows.begin(), windows.end());
        XChangeProperty(display, root, AtomNamed(property), XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(items.data()), static_cast<int>(items.size()));
        // Waits until the server has handled the change, since the code under test may ask over
        // another connection.
        XSync(display, False);
    }

    // The next client message sent to the root window, waiting a few seconds at most.
    XClientMessageEvent ReceivedRequest() {
        XSync(display, False);
        pollfd wait{ConnectionNumber(display), POLLIN, 0};
        for (int attempt = 0; attempt < 100; ++attempt) {
            // Xlib may already have read events into its own queue, where poll cannot see them, so
            // the queue is emptied before each wait. 100 waits of 50 ms make about 5 seconds.
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                // Other events, such as the CreateNotify for each window the test makes, are
                // dropped.
                if (event.type == ClientMessage)
                    return event.xclient;
            }
            ::poll(&wait, 1, 50);
        }
        ADD_FAILURE() << "no request came";
        return {};
    }

    ::Atom AtomNamed(const char* name) { return XInternAtom(display, name, False); }

    pid_t server = 0;
    Display* display = nullptr;
    Window root = 0;
};

TEST_F(X11DesktopTest, WindowsAndTheirProcessesComeFromTheWindowManagersLists) {
    const Window other = MakeWindow(111);
    const Window own = MakeWindow(::getpid());
    const Window unknown = MakeWindow(0);
    SetRootWindows("_NET_CLIENT_LIST", {other, own, unknown});

    EXPECT_EQ(os::x11::ClientWindows(), (std::vector<os::WindowId>{other, own, unknown}));
    EXPECT_EQ(os::x11::ProcessOfWindow(other), 111u);
    EXPECT_EQ(os::x11::ProcessOfWindow(unknown), 0u);
    EXPECT_EQ(os::x11::ProcessOfWindow(0x7ffff0), 0u); // no such window: no X error ends us

    // The active window is reported only if it belongs to this process: the one marked with
    // process 111 gives 0, the one with our own id gives itself.
    SetRootWindows("_NET_ACTIVE_WINDOW", {other});
    EXPECT_EQ(os::x11::ActiveWindow(), 0u);
    SetRootWindows("_NET_ACTIVE_WINDOW", {own});
    EXPECT_EQ(os::x11::ActiveWindow(), own);
}

TEST_F(X11DesktopTest, MinimisingAndActivatingAreAskedOfTheWindowManager) {
    const Window window = MakeWindow(111);
    os::x11::Minimize(window);
    const XClientMessageEvent minimise = ReceivedRequest();
    EXPECT_EQ(minimise.message_type, AtomNamed("WM_CHANGE_STATE"));
    EXPECT_EQ(minimise.window, window);
    // ICCCM's request to iconify carries the wanted state as its first item.
    EXPECT_EQ(minimise.data.l[0], IconicState);

    os::x11::Activate(window);
    const XClientMessageEvent activate = ReceivedRequest();
    EXPECT_EQ(activate.message_type, AtomNamed("_NET_ACTIVE_WINDOW"));
    EXPECT_EQ(activate.window, window);
    // In EWMH the first item names the source of the request; 2 stands for a pager or similar tool
    // acting for the user, 1 for an ordinary application.
    EXPECT_EQ(activate.data.l[0], 2);
}

TEST_F(X11DesktopTest, WithoutADisplayThereAreNoWindows) {
    const Window window = MakeWindow(111);
    // The list is filled first, so the empty answers below can only come from the missing DISPLAY.
    // The fixture's own connection stays open and is closed in TearDown.
    SetRootWindows("_NET_CLIENT_LIST", {window});
    ::unsetenv("DISPLAY");
    EXPECT_TRUE(os::x11::ClientWindows().empty());
    EXPECT_EQ(os::x11::ProcessOfWindow(window), 0u);
    EXPECT_EQ(os::x11::ActiveWindow(), 0u);
    os::x11::Activate(window); // nothing to do, nothing fails
}

} // namespace
