#include "schedule/UnitSchedule.h"

#include "schedule/UnitEndList.h"

TFormSchedule *FormSchedule = nullptr;

TFormSchedule::TFormSchedule()
{
    setObjectName(QStringLiteral("FormSchedule"));
    SetCaption(QStringLiteral("勤務スケジュール作成"));
    auto dayPanel = [](QWidget *parent, const QString &name, int day) {
        return new ui::TPanel(parent, name, QString::number(day));
    };
    pnl_.Build(this, {}, dayPanel);
    pl_.Build(this, {}, dayPanel);
    auto item = [this](const char *name, const char *caption, void (TFormSchedule::*handler)()) {
        auto *a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, handler);
        addAction(a);
        return a;
    };
    N_On = item("N_On", "表示", &TFormSchedule::N_OnClick);
    N_Off = item("N_Off", "非表示", &TFormSchedule::N_OffClick);
    SetEndListPreference(true);
}

void TFormSchedule::SetEndListPreference(bool on)
{
    N_On->setChecked(on);
    N_Off->setChecked(!on);
}

void TFormSchedule::N_OnClick() { SetEndListPreference(true); }

void TFormSchedule::N_OffClick()
{
    SetEndListPreference(false);
    FormEndList->Hide();
}
