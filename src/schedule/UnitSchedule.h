#pragma once
// The schedule entry form.
#include <QAction>
#include <QVector>

#include "ui/Form.h"
#include "ui/Panel.h"

class TFormSchedule : public ui::TForm {
    Q_OBJECT
public:
    TFormSchedule();
    // Day panels of the start month (Pnl1..Pnl31) and the end month (Pl1..Pl31).
    ui::TPanel *Pnl(int day) const { return pnl_.value(day - 1); }
    ui::TPanel *Pl(int day) const { return pl_.value(day - 1); }

    static constexpr quint32 PlainDayColor = 0x00EAEAEA;

    // その他 > 終了済リスト: whether the processed-employees list comes up
    // after the form hides; the two items are always ticked as a pair.
    QAction *N_On;   // "表示"
    QAction *N_Off;  // "非表示"
    void N_OnClick();
    void N_OffClick();
    void SetEndListPreference(bool on);
    bool EndListPreference() const { return N_On->isChecked(); }

private:
    QVector<ui::TPanel *> pnl_;
    QVector<ui::TPanel *> pl_;
};

extern TFormSchedule *FormSchedule;
