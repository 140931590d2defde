/*
 * Keeps the maximum and progress as given and hands the bar a clamped copy, with a range of at
 * least 0 to 1, so a maximum of zero or below never empties the range; each colour setter rebuilds
 * the whole style sheet from both colours.
 */
#include "platform/ui/Gauge.h"

namespace ui {

TGauge::TGauge(QWidget *parent, const QString &name, int maxValue) : QProgressBar(parent), maxValue_(maxValue)
{
    setObjectName(name);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
    setRange(0, std::max(1, maxValue_));
    setValue(0);
    ApplyStyle();
}

void TGauge::SetMaxValue(int v)
{
    maxValue_ = v;
    setRange(0, std::max(1, v));
    // Reapplies the kept progress: 150 with a maximum raised from 100 to 200 shows 150, not the
    // 100 it was clamped to.
    SetProgress(progress_);
}

void TGauge::SetProgress(int v)
{
    progress_ = v;
    setValue(std::clamp(v, 0, std::max(1, maxValue_)));
}

void TGauge::SetForeColor(const QColor &c)
{
    fore_ = c;
    ApplyStyle();
}

void TGauge::SetBackColor(const QColor &c)
{
    back_ = c;
    ApplyStyle();
}

void TGauge::ApplyStyle()
{
    setStyleSheet(QStringLiteral("QProgressBar { border: none; background: %1; text-align: center; }"
                                 "QProgressBar::chunk { background: %2; }")
                      .arg(back_.name(), fore_.name()));
}

}  // namespace ui
