#pragma once
// A panel: a raised box with a centred caption that other windows read and set.
#include <QColor>
#include <QLabel>

namespace ui {

class TPanel : public QLabel {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr, const QString &name = QString(), const QString &caption = QString());
    QString Caption() const { return text(); }
    void SetCaption(const QString &c) { setText(c); }
    QColor Color() const { return color_; }
    void SetColor(const QColor &c);
    void SetColor(quint32 bgr);
    void SetFontColor(const QColor &c);
    QColor FontColor() const { return fontColor_; }
    enum class Bevel { None, Raised, Lowered };
    void SetBevel(Bevel b);

signals:
    // A click with the left button (pressed and released on the panel).
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void ApplyStyle();
    QColor color_;
    QColor fontColor_;
    bool pressed_ = false;
};

}  // namespace ui
