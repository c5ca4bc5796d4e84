/*
 * Learns over XCB how wide a frame the window manager puts round a window. One path just reads the
 * property already on the window. The other checks that the manager supports the request, deletes
 * the old answer, sends the request to the root window and polls until an answer or the deadline.
 * Both return no value without an X11 connection or a native window, so a caller needs a fallback.
 */
#include "ui/common/FrameExtents.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace sq {

namespace {

// A window manager answers within a few milliseconds; one that has not answered by then will
// not, and the window is shown with the frame we expect.
constexpr auto kAnswerWait = std::chrono::milliseconds(300);
constexpr auto kAnswerPoll = std::chrono::milliseconds(2);
// No window manager draws a border this wide; a larger figure is a frame still being built.
constexpr quint32 kWidestBorder = 200;

// Null without a QGuiApplication or on a platform other than X11; both public functions then give
// up.
xcb_connection_t* Connection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // An xcb reply belongs to the caller and comes from malloc; free() also accepts the null of a
    // failed request.
    std::free(reply);
    return atom;
}

// A native window of ours on X11, or 0.
xcb_window_t NativeWindow(const QWindow* window) {
    // handle() is tested first because winId() would create the native window if there were none.
    return window != nullptr && window->handle() != nullptr ? static_cast<xcb_window_t>(window->winId()) : 0;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    // 0 marks a failed request, for instance when the window is gone; the caller stops on it.
    const xcb_window_t root = reply ? reply->root : 0;
    std::free(reply);
    return root;
}

std::optional<QMargins> ReadFrame(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> frame;
    // Four 32-bit values make 16 bytes. A property that is not set has format 0 and ends here
    // without a frame.
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // QMargins takes left, top, right, bottom, so the values 1, 1, 24, 2 become QMargins(1,
        // 24, 1, 2).
        const auto* side = static_cast<const quint32*>(xcb_get_property_value(reply));
        // Left, right, top, bottom.
        if (side[0] <= kWidestBorder && side[1] <= kWidestBorder && side[2] <= kWidestBorder &&
            side[3] <= kWidestBorder)
            frame = QMargins(int(side[0]), int(side[2]), int(side[1]), int(side[3]));
    }
    std::free(reply);
    return frame;
}

bool WindowManagerAnswers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    // The length is counted in 32-bit units, so at most 4096 atoms are read from the root's list.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool found = false;
    if (reply != nullptr && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count && !found; ++i)
            found = atoms[i] == request;
    }
    std::free(reply);
    return found;
}

} // namespace

std::optional<QMargins> StatedFrame(const QWindow* window) {
    xcb_connection_t* connection = Connection();
    const xcb_window_t native = NativeWindow(window);
    if (connection == nullptr || native == 0)
        return std::nullopt;
    return ReadFrame(connection, native, Atom(connection, "_NET_FRAME_EXTENTS"));
}

std::optional<QMargins> AskFrameBeforeMapping(const QWindow* window) {
    xcb_connection_t* connection = Connection();
    const xcb_window_t native = NativeWindow(window);
    if (connection == nullptr || native == 0)
        return std::nullopt;
    const xcb_window_t root = RootOf(connection, native);
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Without this check, a manager that does not know the request would cost the full wait on
    // every call.
    if (root == 0 || !WindowManagerAnswers(connection, root, request))
        return std::nullopt;
    // An answer left from an earlier showing may describe another kind of window: it goes first.
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    // The server handles one connection's requests in order, so the deletion takes effect before
    // the message goes out and whatever is read later is a new answer.
    xcb_delete_property(connection, native, extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = request;
    // The two substructure masks deliver the event to the client that selected them on the root,
    // which is the window manager.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests; the flush sends the deletion and the message now.
    xcb_flush(connection);
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    // Reads at least once before looking at the clock. The calling thread blocks meanwhile, for
    // about 300 ms at worst plus the round trips.
    do {
        if (auto frame = ReadFrame(connection, native, extents))
            return frame;
        std::this_thread::sleep_for(kAnswerPoll);
    } while (std::chrono::steady_clock::now() < deadline);
    // A late answer is not lost: it stays on the window as a property, where StatedFrame can read
    // it.
    return std::nullopt;
}

} // namespace sq
