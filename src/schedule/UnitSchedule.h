#pragma once
// The schedule entry form.
#include "platform/ui/Family.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

class TFormSchedule : public ui::TForm {
    Q_OBJECT
public:
    TFormSchedule();
    // Day panels of the start month (Pnl1..Pnl31) and the end month (Pl1..Pl31);
    // a day outside 1..31 throws.
    ui::TPanel *Pnl(int day) const { return pnl_.at(day); }
    ui::TPanel *Pl(int day) const { return pl_.at(day); }

    static constexpr quint32 PlainDayColor = 0x00EAEAEA;

private:
    ui::TFamily<ui::TPanel> pnl_{QStringLiteral("Pnl"), 1, 31, 1};
    ui::TFamily<ui::TPanel> pl_{QStringLiteral("Pl"), 1, 31, 2};
};

extern TFormSchedule *FormSchedule;
