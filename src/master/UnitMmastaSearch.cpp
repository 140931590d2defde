// Searches and status filters of the employee master form. Every one sets the
// master's filter to exact field values and switches filtering on; values are
// compared as data, so any text typed matches only itself.
#include "core/Tables.h"
#include "master/UnitMmasta.h"

#include <QAction>

#include "core/UnitDataModule.h"
#include "core/Recovery.h"
#include "platform/ui/Dialogs.h"

namespace {

const QString kTitle = QStringLiteral("従業員マスタ登録");
const QString kActive = QStringLiteral("従業員マスタ登録．．．検索機能アクティブ．．．");
const QString kNameCaption = QStringLiteral("従業員姓名検索");

}  // namespace

bool TFormMmasta::SearchRefused()
{
    if (RefusedInEditMode(mmasta::EditModeTest::UnpostedFields))
        return true;
    if (SpeedBtnNewRec->isEnabled()) {
        ui::ShowMessage(QStringLiteral("[ New Rec ] ボタンが有効です．．．実行却下！"));
        return true;
    }
    return false;
}

void TFormMmasta::ShowNoMatch(const QString &notFound)
{
    ProgressBar1->setValue(0);
    SetStatusPanel(1, QStringLiteral("No. -"));
    SetStatusPanel(2, QStringLiteral("Nothing"));
    ui::ShowMessage(notFound);
    Master()->SetFiltered(false);
}

void TFormMmasta::FindFiltered(const QString &notFound)
{
    StepProgress(ProgressBar1);
    if (Master()->FindFirst()) {
        SetCaption(kActive);
    } else {
        ShowNoMatch(notFound);
        SetCaption(kTitle);
    }
    ShowNumberAndTotal();
    RefreshStatusDisplay();
    ProgressBar1->setValue(0);
}

void TFormMmasta::OneStepSearch(const QString &caption, const QString &prompt, const QString &field,
                                const QString &notFound, const QString &code, bool idPanels, bool nameCaption)
{
    if (SearchRefused())
        return;
    db::TTable *t = Master();
    core::RunTableWork([&] {
        t->SetFiltered(false);
        if (nameCaption)
            SetCaption(kTitle);
        if (t->RecordCount() > 0) {
            t->First();
            if (idPanels)
                ShowNumberAndTotal();
        }
        QString value;
        if (!ui::Dialogs::Instance().InputQuery(caption, prompt, value) || value.isEmpty()) {
            ProgressBar1->setValue(0);
            return;
        }
        t->SetFilter(field, value);
        t->SetFiltered(true);
        FindFiltered(notFound);
    }, ConnectionFailure(code, false));
}

void TFormMmasta::ID1Click()
{
    OneStepSearch(QStringLiteral("管理ID検索"), QStringLiteral("完全一致 【管理IDｺｰﾄﾞ】 検索"), field::ManageId,
                  QStringLiteral("該当する[ 管理IDｺｰﾄﾞ ]の登録データがありません．．．"), QStringLiteral("PPMU-MID"),
                  true, false);
}

void TFormMmasta::N2Click()
{
    OneStepSearch(kNameCaption, QStringLiteral("完全一致 【 姓 】 検索"), field::Surname,
                  QStringLiteral("該当する[ 姓 ]の登録データがありません．．．"), QStringLiteral("PPMU-NM"), false, true);
}

void TFormMmasta::N7Click()
{
    OneStepSearch(QStringLiteral("従業員電話番号検索"), QStringLiteral("完全一致 【電話番号 <例：012-345-6789>】 検索"),
                  field::Phone, QStringLiteral("該当する[ 電話番号 ]の登録データがありません．．．"),
                  QStringLiteral("PPMU-TLNO"), false, false);
}

void TFormMmasta::N8Click()
{
    OneStepSearch(QStringLiteral("従業員電話番号検索"), QStringLiteral("完全一致 【携帯番号 <例：090-1234-5678>】 検索"),
                  field::Mobile, QStringLiteral("該当する[ 携帯番号 ]の登録データがありません．．．"),
                  QStringLiteral("PPMU-HYNO"), false, false);
}

void TFormMmasta::N1Click()
{
    if (SearchRefused())
        return;
    ui::ShowMessage(QStringLiteral("■ 注意：「姓」を検索後，「名」で検索実行されます．．．"));
    db::TTable *t = Master();
    core::RunTableWork([&] {
        t->SetFiltered(false);
        if (t->RecordCount() > 0)
            t->First();
        QString surname;
        if (!ui::Dialogs::Instance().InputQuery(kNameCaption, QStringLiteral("完全一致 【姓（苗字）】 検索"), surname)
            || surname.isEmpty()) {
            ProgressBar1->setValue(0);
            return;
        }
        t->SetFilter(field::Surname, surname);
        t->SetFiltered(true);
        StepProgress(ProgressBar1);
        if (!t->FindFirst()) {
            ShowNoMatch(QStringLiteral("該当する[ 姓 ]の登録データがありません．．．"));
            ShowNumberAndTotal();
            SetCaption(kTitle);
            return;
        }
        t->First();
        SetCaption(kActive);
        ShowNumberAndTotal();

        QString given;
        if (!ui::Dialogs::Instance().InputQuery(kNameCaption, QStringLiteral("完全一致 【名（なまえ）】 検索"), given)
            || given.isEmpty()) {
            ProgressBar1->setValue(0);
            return;  // the view stays narrowed to the surname
        }
        // The second step narrows the surname's matches: both names must match.
        t->SetFilter({{field::Surname, surname}, {field::GivenName, given}});
        FindFiltered(QStringLiteral("該当する[ 名 ]の登録データがありません．．．"));
    }, ConnectionFailure(QStringLiteral("PPMU-FLNM"), false));
}

void TFormMmasta::N15Click()
{
    // Switching the filter off would drop the typing without a word.
    if (RefusedInEditMode(mmasta::EditModeTest::UnpostedFields))
        return;
    const bool done = SwitchFilter([this](db::TTable *t) {
        LetGoUntouchedEdit();
        if (t->Filtered())
            t->SetFiltered(false);
        else
            ui::ShowMessage(QStringLiteral("◆ 検索モード解除済．．．"));
    });
    if (done)
        RefreshStatusDisplay();
}

void TFormMmasta::SetTicks(QAction *tick)
{
    viewTick_ = tick;
    for (QAction *a : {NworkOn, NworkOff, Ndefault})
        a->setChecked(a == tick);
}

bool TFormMmasta::SwitchFilter(const std::function<void(db::TTable *)> &work)
{
    db::TTable *t = Master();
    return core::RunTableWork([&] { work(t); }, core::ProtectionRecovery(this, {t}));
}

void TFormMmasta::StatusFilter(const QString &status, QAction *tick)
{
    bool switched = false;
    const bool done = SwitchFilter([&](db::TTable *t) {
        // The whole master counts here: a view already narrowed to nobody
        // must not hide the staff that the new filter shows.
        if (t->UnfilteredRecordCount() == 0) {
            ui::ShowMessage(QStringLiteral("登録データがありません．．．表示拒否"));
            return;
        }
        // Moving would post the row being registered, and the registration
        // would then write into another employee's record; filtering would
        // drop it.
        if (SpeedBtnNewRec->isEnabled()) {
            ui::ShowMessage(QStringLiteral("[ New Rec ] ボタンが有効です．．．実行却下！"));
            return;
        }
        // Switching would drop the typing without a word.
        if (RefusedInEditMode(mmasta::EditModeTest::AnyChange))
            return;
        LetGoUntouchedEdit();
        if (t->RecordCount() > 0)
            t->First();
        ShowNumberAndTotal();
        int count = 0;
        {
            // The bound controls show the filtered view once, not each step.
            const db::TQuietWalk quiet({t});
            t->SetFilter(field::Status, status);
            t->SetFiltered(true);
            count = t->RecordCount();
            t->Last();
        }
        SetStatusPanel(1, QStringLiteral("No. ") + QString::number(t->RecNo() + 1));
        SetStatusPanel(2, QStringLiteral("Total ") + QString::number(count));
        t->First();
        switched = true;
    });
    // A choice refused keeps the ticks where they were: the menu has already
    // toggled the item chosen.
    SetTicks(done && switched ? tick : viewTick_);
    if (done && switched)
        RefreshStatusDisplay();
}

void TFormMmasta::NworkOnClick() { StatusFilter(status::Employed, NworkOn); }

void TFormMmasta::NworkOffClick() { StatusFilter(status::Left, NworkOff); }

void TFormMmasta::NdefaultClick()
{
    const bool done = !RefusedInEditMode(mmasta::EditModeTest::AnyChange) &&
                      SwitchFilter([](db::TTable *t) { t->SetFiltered(false); });
    SetTicks(done ? Ndefault : viewTick_);
    if (done)
        RefreshStatusDisplay();
}
