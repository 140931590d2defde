/*
 * Builds the schedule-by-ID search window on the general search base and adds an ID edit and an ID
 * template combo to the base's group box. Choosing a template in the combo fills the edit through
 * search::IdTemplateChange. The request is built from the edit's text each time the base asks for
 * it.
 */
#include "search/UnitSearch2.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "platform/ui/Typing.h"
#include "search/IdTemplateCombo.h"

TFormSearch2 *FormSearch2 = nullptr;

TFormSearch2::TFormSearch2()
    : TSearchWindowBase({QStringLiteral("FormSearch2"), QStringLiteral("Work Schedule Search TypeⅡ"), QSize(311, 106), false,
                     QStringLiteral("SpeedBtnCancel"), QStringLiteral("SpeedBtnSearch"), QStringLiteral("姓名検索実行"),
                     QRect(24, 8, 263, 58), QStringLiteral("Set Target ID ↓"), QRect(180, 72, 100, 22), 86})
{
    EditGetID = AddInput(QStringLiteral("EditGetID"), QRect(10, 24, 110, 22));
    EditGetID->setToolTip(QStringLiteral("紹介者IDｺｰﾄﾞ入力"));
    // The combo is parented to the base's group box, so its geometry set below is measured inside
    // that box.
    CmbBoxIdHead = search::NewIdTemplateCombo(GrpBoxSeachString);
    ui::OnUserChange(CmbBoxIdHead, this, &TFormSearch2::CmbBoxIdHeadChange);
    CmbBoxIdHead->setGeometry(130, 24, 120, 22);
    CmbBoxIdHead->setToolTip(QStringLiteral("ID入力設定補助"));
    SpeedBtnCancel = CancelButton;
    SpeedBtnSearch = SearchButton;
    // The bar shows while a search runs; each run hides it again at its end.
    SetBarOnlyWhileRunning();
}

void TFormSearch2::CmbBoxIdHeadChange() { search::IdTemplateChange(CmbBoxIdHead, EditGetID); }

// The edit is read when the search runs, so whatever ID it holds at that moment is searched,
// including one filled in from a template.
search::TSearchRequest TFormSearch2::Request() const { return search::ScheduleSearchById(EditGetID->text()); }
