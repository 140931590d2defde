#pragma once
// A plain Qt window made after one of the program's windows: its size, and
// for every control shown in it a stock Qt control of the same kind at the
// same place, with the same texts, font, colours and picture. The baseline of
// a line that times a window drawn.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class PlainWindow {
public:
    explicit PlainWindow(const QWidget &source);
    ~PlainWindow();

    QWidget *Window() const { return window_.get(); }
    // The rows of the plain list made for the source's list of that name;
    // false when there is none.
    bool SetRows(const QString &list, const QStringList &rows) const;

private:
    std::unique_ptr<QWidget> window_;
};
