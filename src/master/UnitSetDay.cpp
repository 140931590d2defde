/*
 * Edits the work period: a start day and an end day of the month, plus a flag for showing the
 * period as starting next month. The three values live in the hidden grid's cells, which are
 * loaded from and stored to the settings file. Choosing a day copies it into a read-only edit and
 * empties the choice. Register copies the edits into the panels and cells and disables itself,
 * which is what Registered() tests. Remove sets everything back to kNone. Other commands call
 * WorkPeriodSet, which reads the panels, before they work over the period.
 */
#include "master/UnitSetDay.h"

#include "core/SettingsFile.h"
#include "core/UnitLog.h"
#include "core/MainState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Typing.h"

TFormSetDay *FormSetDay = nullptr;

namespace {

// The third cell holds kOn only while the next-month flag is set. kNone marks an unset day in the
// cells and the panels, and FormShow and WorkPeriodSet compare the panel captions with it.
const QString kOn = QStringLiteral("オン");
const QString kNone = QStringLiteral("0");
const QString kDayPrompt = QStringLiteral("日");

}  // namespace

TFormSetDay::TFormSetDay()
{
    setObjectName(QStringLiteral("FormSetDay"));
    SetCaption(QStringLiteral("勤務期間，開始・終了日初期設定"));
    SetStayOnTop(true);
    SetClientSize(400, 280);

    // One row with three columns: start day, end day and the flag. Every cell starts at kNone, so
    // a file that yields no values leaves the period unset.
    StringGrid1 = new ui::TStringGrid(this, QStringLiteral("StringGrid1"), 3, 1);
    StringGrid1->hide();
    for (int c = 0; c < 3; ++c)
        StringGrid1->SetCell(c, 0, kNone);

    const ui::TBuilder b(this);
    GroupBox1 = b.GroupBox(QStringLiteral("GroupBox1"), QStringLiteral("勤務スケジュール期間，開始・終了日初期設定 【日付限定】"),
                           QRect(8, 8, 384, 264));

    Panel00 = b.In(GroupBox1).Panel(QStringLiteral("Panel00"), QString(), QRect(10, 26, 364, 228));
    Panel00->SetBevel(ui::TPanel::Bevel::Lowered);
    const ui::TBuilder in(Panel00);
    const ui::TLook shownDay = ui::TLook().Align(Qt::AlignCenter);

    Panel13 = in.Panel(QStringLiteral("Panel13"), QStringLiteral("勤務開始月の日付設定"), QRect(8, 8, 196, 26),
                       ui::TLook().Hint(QStringLiteral("開始日付限定初期設定")));
    ComBoxSday = MakeDayChoice(QStringLiteral("ComBoxSday"), QStringLiteral("勤務開始日付選択入力"),
                               &TFormSetDay::ComBoxSdayChange);
    ComBoxSday->setGeometry(212, 8, 70, 26);
    EditSday = in.Edit(QStringLiteral("EditSday"), QRect(290, 8, 64, 26), shownDay);
    EditSday->setReadOnly(true);

    Panel1 = in.Panel(QStringLiteral("Panel1"), QStringLiteral("勤務終了月の日付設定"), QRect(8, 40, 196, 26),
                      ui::TLook().Hint(QStringLiteral("終了日付限定初期設定")));
    ComBoxEday = MakeDayChoice(QStringLiteral("ComBoxEday"), QStringLiteral("勤務終了日付選択入力"),
                               &TFormSetDay::ComBoxEdayChange);
    ComBoxEday->setGeometry(212, 40, 70, 26);
    EditEday = in.Edit(QStringLiteral("EditEday"), QRect(290, 40, 64, 26), shownDay);
    EditEday->setReadOnly(true);

    const ui::TLook value = ui::TLook().Bold().Back(Qt::white);
    PanelS = in.Panel(QStringLiteral("PanelS"), QStringLiteral("▼ 毎月"), QRect(8, 80, 140, 26));
    PanelSday = in.Panel(QStringLiteral("PanelSday"), kNone, QRect(154, 80, 60, 26), value);
    Panel5 = in.Panel(QStringLiteral("Panel5"), QStringLiteral("日から"), QRect(220, 80, 134, 26));
    PanelE = in.Panel(QStringLiteral("PanelE"), QStringLiteral("▲ 次月"), QRect(8, 110, 140, 26));
    PanelEday = in.Panel(QStringLiteral("PanelEday"), kNone, QRect(154, 110, 60, 26), value);
    PanelE2 = in.Panel(QStringLiteral("PanelE2"), QStringLiteral("日まで"), QRect(220, 110, 134, 26));
    for (ui::TPanel *p : {PanelSday, PanelEday})
        p->SetBevel(ui::TPanel::Bevel::Lowered);

    CheckBox1 = in.CheckBox(QStringLiteral("CheckBox1"), QStringLiteral("常に来月開始で表示する．（次月開始設定）"),
                            QRect(8, 146, 346, 22), ui::TLook().Hint(QStringLiteral("次月の「月」を常に表示する設定")));

    BitBtnAdd = in.Button(QStringLiteral("BitBtnAdd"), QStringLiteral("登録"), QRect(8, 178, 169, 40),
                          ui::TLook().Hint(QStringLiteral("登録実行ボタン")));
    connect(BitBtnAdd, &QPushButton::clicked, this, &TFormSetDay::BitBtnAddClick);

    BitBtnDele = in.DangerButton(QStringLiteral("BitBtnDele"), QStringLiteral("解除"), QRect(185, 178, 169, 40),
                                 ui::TLook().Hint(QStringLiteral("解除実行ボタン")));
    connect(BitBtnDele, &QPushButton::clicked, this, &TFormSetDay::BitBtnDeleClick);

    setTabOrder(ComBoxSday, ComBoxEday);
    setTabOrder(ComBoxEday, CheckBox1);
    setTabOrder(CheckBox1, BitBtnAdd);
    setTabOrder(BitBtnAdd, BitBtnDele);

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

QComboBox *TFormSetDay::MakeDayChoice(const QString &name, const QString &hint, void (TFormSetDay::*handler)(int))
{
    QStringList days;
    // The list holds days 1 to 31, so item i holds day i + 1, and item 0 is "1".
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    // Editable so that it can show its prompt and an emptied text, as a picker does.
    QComboBox *combo = ui::NewTypableChoice(Panel00, name, days, kDayPrompt, 10);
    combo->setToolTip(hint);
    ui::DropLineBreaks(combo->lineEdit(), {2});
    connect(combo, &QComboBox::activated, this, handler);
    // Typed text is no choice: the handler runs without an item and empties it.
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, handler] { (this->*handler)(-1); });
    return combo;
}

void TFormSetDay::ResetChoice(QComboBox *combo, const QString &text)
{
    // The index is cleared before the text is put in, so the shown text (empty or the prompt)
    // matches no item.
    combo->setCurrentIndex(-1);
    ui::PutText(combo->lineEdit(), text);
}

QStringList TFormSetDay::CellValues() const
{
    return {StringGrid1->Cells(0, 0), StringGrid1->Cells(1, 0), StringGrid1->Cells(2, 0)};
}

void TFormSetDay::TakeValues(const QStringList &values)
{
    // At most three values are taken, and cells past the end of a shorter list keep their old
    // values. The flag can only switch the check box on here, never off.
    for (int c = 0; c < 3 && c < values.size(); ++c)
        StringGrid1->SetCell(c, 0, values[c]);
    if (StringGrid1->Cells(2, 0) == kOn)
        CheckBox1->setChecked(true);
    PanelSday->SetCaption(StringGrid1->Cells(0, 0));
    PanelEday->SetCaption(StringGrid1->Cells(1, 0));
}

void TFormSetDay::FormCreate()
{
    PanelSday->SetCaption(kNone);
    PanelEday->SetCaption(kNone);
    TakeValues(settings::Load(MainState->StartDir, settings::WorkPeriodFile(), [this] { return CellValues(); }, true));
}

bool TFormSetDay::WorkPeriodSet(ui::MsgType refusal) const
{
    // True only when both panels differ from kNone. A panel still at kNone means no day was
    // registered or loaded.
    if (PanelSday->Caption() != kNone && PanelEday->Caption() != kNone)
        return true;
    ui::MessageDlg(QStringLiteral("【初期設定必要】\r\n\r\n当該機能を実行するには，ｽｹｼﾞｭｰﾙ関連初期設定の「勤務開始・終了日設定」"
                                  "項目で，スケジュール開始日・終了日の初期設定が必要です．\r\n\r\n初期設定完了後，再度実行"
                                  "してください．\r\n\r\n機能起動拒否！"),
                   refusal, ui::mbOK);
    return false;
}

void TFormSetDay::FormShow()
{
    // The form counts as unset only when both days are kNone. Any other state is shown as
    // registered: Register is disabled and Remove is enabled. For example, start 1 and end 1 also
    // switch to the whole-month display.
    if (PanelSday->Caption() == kNone && PanelEday->Caption() == kNone) {
        BitBtnAdd->setEnabled(true);
        BitBtnDele->setEnabled(false);
        CheckBox1->setEnabled(true);
        ui::ShowMessage(QStringLiteral("▼ 現在，勤務期間における開始・終了日の初期設定が未設定です．．．"));
    } else {
        BitBtnAdd->setEnabled(false);
        BitBtnDele->setEnabled(true);
        CheckBox1->setEnabled(false);
        if (StringGrid1->Cells(2, 0) == kOn)
            CheckBox1->setChecked(true);
        if (PanelSday->Caption() == QStringLiteral("1") && PanelEday->Caption() == QStringLiteral("1"))
            SetWholeMonthDisplay(true);
    }
    Panel00->setFocus();
}

void TFormSetDay::FormClose()
{
    // The cells are written out, and the list Store returns goes back through TakeValues, so the
    // cells and panels show what the file now holds.
    TakeValues(settings::Store(MainState->StartDir, settings::WorkPeriodFile(), CellValues()));
    CheckBox1->setEnabled(true);
    BackToMain();
}

void TFormSetDay::SetWholeMonthDisplay(bool on)
{
    // In the whole-month display the end choice and the end panel are hidden, and
    // WholeMonthDisplay reads that hidden state back.
    PanelS->SetCaption(on ? QStringLiteral("▼ 当該月") : QStringLiteral("▼ 毎月"));
    PanelE->SetCaption(on ? QStringLiteral("▲ 当該月") : QStringLiteral("▲ 次月"));
    PanelE2->SetCaption(on ? QStringLiteral("末日まで") : QStringLiteral("日まで"));
    ComBoxEday->setHidden(on);
    PanelEday->setHidden(on);
}

// The end-day choice is hidden in the whole-month display; the focus cannot
// rest on a hidden control, so it goes to the panel that holds the choices.
void TFormSetDay::FocusEndChoice()
{
    if (ComBoxEday->isHidden())
        Panel00->setFocus();
    else
        ComBoxEday->setFocus();
}

void TFormSetDay::RefuseWhileRegistered()
{
    ui::ShowMessage(QStringLiteral("登録を削除してから，再度初期設定してください．．．"));
}

void TFormSetDay::ComBoxSdayChange(int index)
{
    // Registered means Register is disabled, either after a registration or because FormShow found
    // a stored period. Changes are refused until it is removed.
    if (Registered()) {
        // A typed text is no choice, so it does not stay either.
        if (index < 0)
            ResetChoice(ComBoxSday, QString());
        RefuseWhileRegistered();
        return;
    }
    // The chosen item's text moves into the read-only edit, and the choice itself is emptied right
    // after, so only the edit keeps the day.
    EditSday->setText(index >= 0 ? ComBoxSday->itemText(index) : QString());
    ResetChoice(ComBoxSday, QString());
    // A start day other than 1 needs no question, so the focus moves on to the end day.
    if (EditSday->text() != QStringLiteral("1")) {
        FocusEndChoice();
        return;
    }
    if (ui::MessageDlg(QStringLiteral("★ 毎月１日開始で，月末が終了日なら，終了日を１日に設定してください．\r\n\r\n"
                                      "☆ 一旦，強制設定しますがよろしいですか？"),
                       ui::MsgType::Information, ui::mbOK | ui::mbCancel)
        != ui::mrOk) {
        // On Cancel the start day stays 1 and the end day is left as it was.
        ui::ShowMessage(QStringLiteral("▼ 毎月のスケジューリングは，３１日間以内が厳守です．．．"));
        return;
    }
    // Item 0 is day 1, so the end day becomes 1 as well. The panels show 1 and 1 at once, before
    // Register is pressed.
    EditEday->setText(ComBoxSday->itemText(0));
    SetWholeMonthDisplay(true);
    PanelSday->SetCaption(QStringLiteral("1"));
    PanelEday->SetCaption(QStringLiteral("1"));
    BitBtnAdd->setFocus();
}

void TFormSetDay::ComBoxEdayChange(int index)
{
    if (Registered()) {
        if (index < 0)
            ResetChoice(ComBoxEday, QString());
        RefuseWhileRegistered();
        return;
    }
    EditEday->setText(index >= 0 ? ComBoxEday->itemText(index) : QString());
    ResetChoice(ComBoxEday, QString());
    // Start 1 with end 1 means a whole calendar month. For example, start 1 with end 15 keeps the
    // next-month display.
    if (EditSday->text() == QStringLiteral("1") && EditEday->text() == QStringLiteral("1")) {
        SetWholeMonthDisplay(true);
        PanelSday->SetCaption(QStringLiteral("1"));
        PanelEday->SetCaption(QStringLiteral("1"));
    }
    BitBtnAdd->setFocus();
}

void TFormSetDay::BitBtnAddClick()
{
    if (EditSday->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("開始月の日付が未設定です．．．設定時必須！"));
        ComBoxSday->setFocus();
        return;
    }
    if (EditEday->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("終了月の日付が未設定です．．．設定時必須！"));
        FocusEndChoice();
        return;
    }
    // The panels and all three cells go back to kNone first, so a flag left from an earlier
    // registration is cleared. The third cell gets kOn only when the box is checked now.
    PanelSday->SetCaption(kNone);
    PanelEday->SetCaption(kNone);
    for (int c = 0; c < 3; ++c)
        StringGrid1->SetCell(c, 0, kNone);
    PanelSday->SetCaption(EditSday->text());
    StringGrid1->SetCell(0, 0, EditSday->text());
    PanelEday->SetCaption(EditEday->text());
    StringGrid1->SetCell(1, 0, EditEday->text());
    if (CheckBox1->isChecked())
        StringGrid1->SetCell(2, 0, kOn);
    // Disabling Register makes Registered() true, which locks both day choices until Remove is
    // used.
    CheckBox1->setEnabled(false);
    FormLog->AddLine(QStringLiteral("【勤務開始・終了日付設定】 開始日付〔") + PanelSday->Caption()
                     + QStringLiteral("日〕，次月（又は当月）の終了日付〔") + PanelEday->Caption()
                     + QStringLiteral("日〕で，スケジュール期間の日付を設定．"));
    BitBtnDele->setEnabled(true);
    BitBtnAdd->setEnabled(false);
    ui::ShowMessage(QStringLiteral("■ 勤務期間，開始・終了日付初期設定登録完了．\r\n\r\n□ スケジューリング時，データ反映されます．"));
    Panel00->setFocus();
}

void TFormSetDay::BitBtnDeleClick()
{
    // The log line is built before the panels are cleared, so it names the days being removed.
    SetWholeMonthDisplay(false);
    FormLog->AddLine(QStringLiteral("【勤務開始・終了日付解除】 開始日付〔") + PanelSday->Caption()
                     + QStringLiteral("日〕，次月（又は当月）の終了日付〔") + PanelEday->Caption()
                     + QStringLiteral("日〕で，スケジュール期間の日付を解除．（以後手動設定）"));
    ui::PutText(EditSday, QString());
    ui::PutText(EditEday, QString());
    PanelSday->SetCaption(kNone);
    PanelEday->SetCaption(kNone);
    for (int c = 0; c < 3; ++c)
        StringGrid1->SetCell(c, 0, kNone);
    CheckBox1->setChecked(false);
    // The choices show the day prompt again, as they do before any choice is made.
    ResetChoice(ComBoxSday, kDayPrompt);
    ResetChoice(ComBoxEday, kDayPrompt);
    BitBtnDele->setEnabled(false);
    BitBtnAdd->setEnabled(true);
    // After removal the state matches FormShow's unset case: Register and the check box are
    // enabled again, and Remove is disabled.
    CheckBox1->setEnabled(true);
    ui::ShowMessage(QStringLiteral("▼ 勤務期間，開始・終了日付初期設定登録解除．．．\r\n\r\n▽ 初期設定解除！"));
    Panel00->setFocus();
}
