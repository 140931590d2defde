#pragma once
// What the chart views' commands share: the period-setting check and the
// same-month question before a day picker opens, the report of differing
// periods in the processed-employees list, and the tick of a main-menu item.
#include <QStringList>

#include "platform/ui/Dialogs.h"

class TDayPickerWindow;

namespace charts {

// The period-setting check (its refusal shown as `refusal`), then, until the
// question has been answered once, the same-month question; then the picker.
void OpenDayPicker(unsigned char &monthAsked, TDayPickerWindow *picker, ui::MsgType refusal);
// False (after the refusal box) while no work period is registered.
bool WorkPeriodSet(ui::MsgType refusal);
// The message of "開始・終了月確認ﾒｯｾｰｼﾞ有効".
void AskMonthAgain(unsigned char &monthAsked);

// The processed-employees list emptied and filled with the IDs of the check.
void ListMismatches(const QStringList &ids);
// The error box of differing periods, then the list headed and shown.
void ShowMismatches();

// Ticks a main-menu item (it stays ticked).
void TickMainItem(const QString &name);

}  // namespace charts
