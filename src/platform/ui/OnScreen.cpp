#include "platform/ui/OnScreen.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLibrary>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>

namespace ui {

namespace {

// The calls of the X protocol library the wait needs, taken from the library
// the X platform has loaded: the program itself does not link it.
struct XcbCalls {
    decltype(&xcb_get_window_attributes) getAttributes = nullptr;
    decltype(&xcb_flush) flush = nullptr;
    decltype(&xcb_poll_for_reply) pollForReply = nullptr;
    decltype(&xcb_discard_reply) discardReply = nullptr;

    bool Complete() const { return getAttributes && flush && pollForReply && discardReply; }
};

const XcbCalls &xcbCalls()
{
    static const XcbCalls calls = [] {
        QLibrary library(QStringLiteral("xcb"), 1);
        XcbCalls c;
        c.getAttributes = reinterpret_cast<decltype(c.getAttributes)>(library.resolve("xcb_get_window_attributes"));
        c.flush = reinterpret_cast<decltype(c.flush)>(library.resolve("xcb_flush"));
        c.pollForReply = reinterpret_cast<decltype(c.pollForReply)>(library.resolve("xcb_poll_for_reply"));
        c.discardReply = reinterpret_cast<decltype(c.discardReply)>(library.resolve("xcb_discard_reply"));
        return c;
    }();
    return calls;
}

// The display server's connection, when the program shows its windows on an X server.
xcb_connection_t *xConnection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && xcbCalls().Complete() ? x11->connection() : nullptr;
}

// Whether the server shows the window (it and every window it lies in are
// mapped); false when it has not answered by the deadline. The question and
// its answer travel beside the event stream: no event is taken from it.
bool viewable(xcb_connection_t *connection, xcb_window_t window, const QDeadlineTimer &deadline)
{
    const XcbCalls &x = xcbCalls();
    const unsigned int request = x.getAttributes(connection, window).sequence;
    x.flush(connection);
    for (;;) {
        void *reply = nullptr;
        xcb_generic_error_t *error = nullptr;
        if (x.pollForReply(connection, request, &reply, &error)) {
            const auto *attributes = static_cast<const xcb_get_window_attributes_reply_t *>(reply);
            const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(reply);
            std::free(error);
            return shown;
        }
        if (deadline.hasExpired()) {
            x.discardReply(connection, request);
            return false;
        }
        QThread::usleep(200);
    }
}

}  // namespace

void PaintOnScreen(QWidget *w, std::chrono::milliseconds maxWait)
{
    if (!w || !w->isVisible())
        return;
    if (xcb_connection_t *connection = xConnection()) {
        const QDeadlineTimer deadline(maxWait);
        const auto window = xcb_window_t(w->winId());
        bool shown = viewable(connection, window, deadline);
        while (!shown && !deadline.hasExpired()) {
            QThread::usleep(500);
            shown = viewable(connection, window, deadline);
        }
        if (!shown)
            return;
        // The window system has shown the window; the toolkit learns it from
        // the event that reports it, which waits in the event stream until
        // the work is done. Until then it would not paint a window it counts
        // as not on the screen.
        w->setAttribute(Qt::WA_Mapped);
    }
    w->repaint();
}

}  // namespace ui
