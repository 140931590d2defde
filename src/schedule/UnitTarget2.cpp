/*
 * A stay-on-top dialog that lists time bands and, on a click, copies the matching time pattern's
 * four cells into the creation form's start and end hour and minute panels. The click handler
 * finds the pattern by rebuilding each pattern's band text from FormData->StringGrid1 with
 * BandText and comparing it with the clicked line, so the list must hold texts built the same way.
 * Closing the dialog hides it and shows the creation form again.
 */
#include "schedule/UnitTarget2.h"

#include <QVBoxLayout>

#include "core/MainState.h"
#include "core/UnitData.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "schedule/UnitTarget.h"
#include "schedule/WorkSpanRules.h"

TFormTarget2 *FormTarget2 = nullptr;

TFormTarget2::TFormTarget2()
{
    setObjectName(QStringLiteral("FormTarget2"));
    SetCaption(QStringLiteral("ユーザ初期設定勤務時間"));
    // A dialog frame on top of the creation form: fixed size, close box only,
    // as wide as its caption needs.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetStayOnTop(true);
    SetDialogBorder(220, 300);
    ListBox1 = new ui::TListBox(this, QStringLiteral("ListBox1"), true);
    ListBox1->setToolTip(QStringLiteral("ｸﾘｯｸ選択入力"));
    QFont f = ListBox1->font();
    f.setBold(true);
    ListBox1->setFont(f);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListBox1);
    connect(ListBox1, &ui::TListBox::itemClicked, this, &TFormTarget2::ListBox1Click);
    CenterOnDesktop();
}

void TFormTarget2::ListBox1Click()
{
    const QString line = ListBox1->ItemText(ListBox1->ItemIndex());
    // The list is sorted; the row is the pattern whose band the line shows.
    const ui::TStringGrid *grid = FormData->StringGrid1;
    int row = -1;
    // The loop stops at the first row whose band text equals the clicked line. A line that matches
    // no pattern leaves row at -1, and the click then changes nothing.
    for (int r = 0; r < MainState->TimePatternCount && row < 0; ++r)
        if (sched::BandText(grid->Cells(0, r), grid->Cells(1, r), grid->Cells(2, r), grid->Cells(3, r)) == line)
            row = r;
    if (row < 0)
        return;
    const QStringList unset{QStringLiteral("勤務開始「時」未設定．．．設定拒否！"), QStringLiteral("勤務開始「分」未設定．．．設定拒否！"),
                            QStringLiteral("勤務終了「時」未設定．．．設定拒否！"), QStringLiteral("勤務終了「分」未設定．．．設定拒否！")};
    // Any empty cell refuses the whole pattern and leaves the panels as they were. The message
    // shown is for the first empty column, checked in the order start hour, start minute, end
    // hour, end minute.
    for (int c = 0; c < 4; ++c)
        if (grid->Cells(c, row).isEmpty()) {
            ui::ShowMessage(unset[c]);
            return;
        }
    FormTarget->PanelSHour->SetCaption(grid->Cells(0, row));
    FormTarget->PanelSMini->SetCaption(grid->Cells(1, row));
    FormTarget->PanelEHour->SetCaption(grid->Cells(2, row));
    FormTarget->PanelEMini->SetCaption(grid->Cells(3, row));
    Hide();
}

void TFormTarget2::FormClose()
{
    Hide();
    FormTarget->Show();
}
