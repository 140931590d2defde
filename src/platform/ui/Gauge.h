#pragma once
// A horizontal gauge: a count shown as a share of its maximum, full at or above it.
#include <QProgressBar>

namespace ui {

class TGauge : public QProgressBar {
    Q_OBJECT
public:
    TGauge(QWidget *parent, const QString &name, int maxValue = 100);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int v);
    int Progress() const { return progress_; }
    void SetProgress(int v);
    void SetForeColor(const QColor &c);
    void SetBackColor(const QColor &c);

private:
    void ApplyStyle();
    int maxValue_;
    int progress_ = 0;
    QColor fore_{Qt::black};
    QColor back_{Qt::white};
};

}  // namespace ui
