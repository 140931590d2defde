#pragma once
// Scales a window's controls and fonts with the window's size, relative to the
// size the window had when the helper was attached (its design size).
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVector>

class QWidget;

namespace ui {

class TResizeKit : public QObject {
    Q_OBJECT
public:
    // Attaches a helper to the form (owned by the form); call it once the form's
    // controls are laid out at their design geometry.
    static TResizeKit *Attach(QWidget *form);

    // Re-reads the design geometry (after controls were added or moved by code).
    void Capture();
    // Scales everything for the form's current size.
    void Apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TResizeKit(QWidget *form);
    struct Item {
        QPointer<QWidget> widget;
        QRect designGeometry;
        qreal designFontPixels;
        qreal designFontPoints;
    };
    QWidget *form_;
    QSize designSize_;
    QVector<Item> items_;
    bool applying_ = false;
};

}  // namespace ui
