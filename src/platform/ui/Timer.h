#pragma once
// A timer switched on and off through Enabled, firing every Interval ms while on.
// One-shot hand-overs switch it off first thing in their handler.
#include <QTimer>

namespace ui {

class TTimer : public QTimer {
    Q_OBJECT
public:
    explicit TTimer(QObject *parent = nullptr, int intervalMs = 1000, bool enabled = false)
        : QTimer(parent)
    {
        setInterval(intervalMs);
        if (enabled)
            start();
    }
    bool Enabled() const { return isActive(); }
    void SetEnabled(bool on)
    {
        if (on && !isActive())
            start();
        else if (!on)
            stop();
    }
    int Interval() const { return interval(); }
    void SetInterval(int ms) { setInterval(ms); }
};

}  // namespace ui
