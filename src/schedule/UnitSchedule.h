#pragma once
// The schedule entry form.
#include <QVector>

#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

class TFormSchedule : public ui::TForm {
    Q_OBJECT
public:
    TFormSchedule();
    // Day panels of the start month (Pnl1..Pnl31) and the end month (Pl1..Pl31).
    ui::TPanel *Pnl(int day) const { return pnl_.value(day - 1); }
    ui::TPanel *Pl(int day) const { return pl_.value(day - 1); }

    static constexpr quint32 PlainDayColor = 0x00EAEAEA;

private:
    QVector<ui::TPanel *> pnl_;
    QVector<ui::TPanel *> pl_;
};

extern TFormSchedule *FormSchedule;
