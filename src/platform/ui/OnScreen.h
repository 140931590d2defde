#pragma once
// A window drawn on the screen in the middle of work that holds the event loop.
#include <chrono>

class QWidget;

namespace ui {

// Draws the shown top-level window w on the screen now. The window system
// shows a window some time after it is asked to (a window manager maps it
// first), and the paint the event loop would do then comes only once the
// work at hand is done. So this asks the display server, at most maxWait
// long, until the window is on the screen, then paints it once. The wait
// runs no event loop, which would run the queued calls and other posted
// events waiting in it whatever flags it were given: it delivers no input
// and runs no handler, timer, posted event or idle work. Without a display
// server to ask (the offscreen platform) it only paints.
// How long a window is waited for by default: longer than a window manager
// takes, short enough that a user sees no wait of its own.
inline constexpr std::chrono::milliseconds MaxWaitForScreen{200};
void PaintOnScreen(QWidget *w, std::chrono::milliseconds maxWait = MaxWaitForScreen);

}  // namespace ui
