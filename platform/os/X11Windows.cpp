/*
 * Reads and steers the windows of an X11 desktop through a libX11 that is loaded at run time. Each
 * public function opens a Connection of its own; one that could not be made tests false, and the
 * call ends with an empty answer or no action. Window lists, process ids and the active window are
 * read as properties, activation goes as a message to the root window, and minimising through
 * XIconifyWindow. The Connection's destructor sends what is still queued, so the requests need no
 * flush of their own.
 */
#include "X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace os::x11 {

namespace {

// The few calls of libX11 that are used, resolved from the library loaded at run time: the add-on
// must load on a machine without X11.
struct Library {
    // decltype takes only the type from the header: the signatures follow Xlib.h, yet nothing here
    // has to be linked against libX11.
    decltype(&::XOpenDisplay) openDisplay = nullptr;
    decltype(&::XCloseDisplay) closeDisplay = nullptr;
    decltype(&::XDefaultRootWindow) defaultRootWindow = nullptr;
    decltype(&::XDefaultScreen) defaultScreen = nullptr;
    decltype(&::XInternAtom) internAtom = nullptr;
    decltype(&::XGetWindowProperty) getWindowProperty = nullptr;
    decltype(&::XFree) free = nullptr;
    decltype(&::XSendEvent) sendEvent = nullptr;
    decltype(&::XIconifyWindow) iconifyWindow = nullptr;
    decltype(&::XSync) sync = nullptr;
    decltype(&::XSetErrorHandler) setErrorHandler = nullptr;
};

// The cast takes the pointer's own type and checks nothing, so name must be the function that the
// pointer was declared for.
template <typename Function> bool Resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}

// Loaded once and kept: libX11 is not made to be unloaded.
const Library* LoadLibrary() {
    // The static is set once, even when several threads arrive together. A failure is kept too: a
    // library missing at the first call is not looked for again.
    static const Library* loaded = []() -> const Library* {
        void* handle = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return nullptr;
        static Library library;
        // One missing function makes the whole table unavailable, so callers need no null check on
        // a single pointer.
        const bool complete = Resolve(handle, "XOpenDisplay", library.openDisplay) &&
                              Resolve(handle, "XCloseDisplay", library.closeDisplay) &&
                              Resolve(handle, "XDefaultRootWindow", library.defaultRootWindow) &&
                              Resolve(handle, "XDefaultScreen", library.defaultScreen) &&
                              Resolve(handle, "XInternAtom", library.internAtom) &&
                              Resolve(handle, "XGetWindowProperty", library.getWindowProperty) &&
                              Resolve(handle, "XFree", library.free) &&
                              Resolve(handle, "XSendEvent", library.sendEvent) &&
                              Resolve(handle, "XIconifyWindow", library.iconifyWindow) &&
                              Resolve(handle, "XSync", library.sync) &&
                              Resolve(handle, "XSetErrorHandler", library.setErrorHandler);
        return complete ? &library : nullptr;
    }();
    return loaded;
}

// A window that has gone since it was listed is no fault of ours; libX11's default handler
// would end the host.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// One connection to the display for one call, with X errors ignored while it is open.
class Connection {
public:
    // x is set inside the condition, so the library is loaded only when DISPLAY has a value. On
    // each early way out display stays null, which is what the bool test and the destructor look
    // at.
    Connection() {
        const char* name = std::getenv("DISPLAY");
        if (name == nullptr || *name == '\0' || (x = LoadLibrary()) == nullptr)
            return;
        display = x->openDisplay(name);
        // The handler belongs to the whole process, not to this display, so the earlier one is
        // kept to be put back.
        if (display != nullptr)
            previousHandler = x->setErrorHandler(IgnoreError);
    }
    ~Connection() {
        if (display == nullptr)
            return;
        // Requests are queued and their errors come back later. XSync waits until the server has
        // handled them all, so that an error still meets IgnoreError; with the handler put back
        // first, it would go to the previous one.
        x->sync(display, False);
        x->setErrorHandler(previousHandler);
        x->closeDisplay(display);
    }
    // A copy would close the same display twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    explicit operator bool() const { return display != nullptr; }

    Window Root() const { return x->defaultRootWindow(display); }
    Atom AtomOf(const char* name) const { return x->internAtom(display, name, False); }

    // The 32-bit items of a window's property of `type`; empty when it has none.
    std::vector<unsigned long> Property(Window window, const char* name, Atom type) const {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> items;
        // Offset and length count 32-bit units: from the start, at most 1048576 items, and False
        // leaves the property in place. Success alone is not enough, since a missing property also
        // gives Success, with the type None, and one of another type gives its actual type and no
        // items.
        if (x->getWindowProperty(display, window, AtomOf(name), 0, 1 << 20, False, type, &actualType, &format,
                                 &count, &after, &data) == Success &&
            data != nullptr && actualType == type && format == 32) {
            // Format 32 comes as an array of long, whatever long's width.
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            items.assign(values, values + count);
        }
        // Xlib allocated the data, so XFree must release it, also when its type or format was not
        // the one wanted.
        if (data != nullptr)
            x->free(data);
        return items;
    }

    // The event names the window but is sent to the root, with the two substructure masks, because
    // that is where a window manager listens for such requests.
    void SendToRoot(Window window, const char* message, long first) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = AtomOf(message);
        event.xclient.format = 32;
        event.xclient.data.l[0] = first;
        event.xclient.data.l[1] = CurrentTime;
        x->sendEvent(display, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }

    void Iconify(Window window) const { x->iconifyWindow(display, window, x->defaultScreen(display)); }

private:
    const Library* x = nullptr;
    Display* display = nullptr;
    XErrorHandler previousHandler = nullptr;
};

// Gives 0 for a window that is gone or does not state its process.
UInt32 PidOf(const Connection& connection, Window window) {
    const std::vector<unsigned long> pid = connection.Property(window, "_NET_WM_PID", XA_CARDINAL);
    return pid.empty() ? 0 : static_cast<UInt32>(pid[0]);
}

} // namespace

std::vector<WindowId> ClientWindows() {
    const Connection connection;
    if (!connection)
        return {};
    const std::vector<unsigned long> windows =
        connection.Property(connection.Root(), "_NET_CLIENT_LIST", XA_WINDOW);
    return std::vector<WindowId>(windows.begin(), windows.end());
}

UInt32 ProcessOfWindow(WindowId window) {
    const Connection connection;
    return connection ? PidOf(connection, static_cast<Window>(window)) : 0;
}

WindowId ActiveWindow() {
    const Connection connection;
    if (!connection)
        return 0;
    const std::vector<unsigned long> active =
        connection.Property(connection.Root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // A missing property and a stored None both mean that no window is active.
    if (active.empty() || active[0] == None)
        return 0;
    // With this process as 4200, an active window of process 4300 gives 0. So does one without a
    // process id, as PidOf's 0 never equals the caller's own.
    return PidOf(connection, active[0]) == static_cast<UInt32>(::getpid()) ? active[0] : 0;
}

void Minimize(WindowId window) {
    const Connection connection;
    if (connection && window != 0)
        connection.Iconify(static_cast<Window>(window));
}

void Activate(WindowId window) {
    const Connection connection;
    // Source 2: the user asked for it, as from a task bar, which window managers do not refuse.
    if (connection && window != 0)
        connection.SendToRoot(static_cast<Window>(window), "_NET_ACTIVE_WINDOW", 2);
}

} // namespace os::x11
