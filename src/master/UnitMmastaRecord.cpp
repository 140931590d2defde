// Writing master records: new-record mode, the management ID, registration
// with the schedule row set, Edit Rec, and the clear command.
#include "master/UnitMmasta.h"

#include <QDate>
#include <stdexcept>

#include "platform/host/Clock.h"
#include "core/EmployeeTables.h"
#include "core/RegistrationRows.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "core/UnitLog.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/Dialogs.h"

void TFormMmasta::WriteMarkers(Markers which, const QDate &today)
{
    const QList<ui::TDBEdit *> edits{DBEditName1, DBEditName2, DBEditKana,    DBEditSex,     DBEditYear,   DBEditMonth,
                                     DBEditDay,   DBEditTrafic, DBEditZip1,   DBEditZip2,    DBEditStay1,  DBEditStay2,
                                     DBEditTel,   DBEditFax,   DBEditHandy,   DBEditEnter,   DBEditStoreID, DBEditCodeID,
                                     DBEditSect,  DBEditKind,  DBEditBase};
    // The edit that shows a field, found by its binding.
    auto editOf = [&](const QString &f) {
        for (ui::TDBEdit *e : edits)
            if (e->DataField() == f)
                return e;
        throw std::logic_error("no edit of the master field " + f.toStdString());
    };
    db::TTable *t = Master();
    for (const QString &f : tables::MarkedMasterFields()) {
        ui::TDBEdit *edit = editOf(f);
        const bool name = edit == DBEditName1 || edit == DBEditName2;
        // Registration requires the names and never marks them.
        if (which == Markers::Registration && name)
            continue;
        // Emptiness is judged on what the field's edit shows; a name of blanks is no name.
        const bool empty = name ? mmasta::NameMissing(edit->text()) : edit->text().isEmpty();
        if (which != Markers::ClearAll && !empty)
            continue;
        tables::SetValues(t, {{f, tables::MasterMarker(f, today)}});
    }
}

// ---------------------------------------------------------------------------
// New-record mode and the management ID

void TFormMmasta::SpeedBtnClearClick()
{
    if (RefusedInEditMode(mmasta::EditModeTest::UnlessJustRegistered))
        return;
    StepProgress(ProgressBar1);
    db::TTable *t = Master();
    if (!core::RunTableWork([&] {
            t->SetActive(false);
            t->SetActive(true);
            SpeedBtnClear->setEnabled(false);
            core::SwitchFiltersOff({t});
            PanelStatus->SetCaption(QStringLiteral(" "));
            CmbBoxIdHead->setEnabled(true);
            t->Append();
        }, ConnectionFailure(QStringLiteral("SDBN-CLS"), true, SpeedBtnClear)))
        return;
    SetBrowseCommands(false);
    for (QWidget *g : InputGroups())
        g->setEnabled(false);
    SpeedBtnNewRec->setEnabled(true);
    SetCaption(QStringLiteral("紹介者マスタ登録 ．．．⇒ 新規登録モード．．．"));
    SetStatusPanel(1, QStringLiteral("New!"));
    SetStatusPanel(2, QStringLiteral("Total ") + QString::number(t->RecordCount()));
    ProgressBar1->setValue(0);
}

void TFormMmasta::CmbBoxIdHeadChange()
{
    const int i = CmbBoxIdHead->currentIndex();
    if (i < 0) {
        ui::ShowMessage(QStringLiteral("接頭コード未設定"));
        return;
    }
    DBEditID->clear();
    DBEditID->setText(CmbBoxIdHead->itemText(i));
    BitBtnIdTail->setEnabled(true);
}

void TFormMmasta::BitBtnIdTailClick()
{
    if (!FlushEdits())
        return;
    const int i = CmbBoxIdHead->currentIndex();
    if (i < 0) {
        ui::ShowMessage(QStringLiteral("接頭コード未設定"));
        return;
    }
    const QString prefix = CmbBoxIdHead->itemText(i);
    const bool done = Try([&] {
        db::TTable *t = Master();
        t->Open();
        // Counted with the filter off: a filter left on must not give an ID
        // that is already taken.
        const QString serial = mmasta::IdSerial(t->UnfilteredRecordCount());
        const QString shown = DBEditID->text() + serial;
        DBEditID->setText(shown);
        PutRecordInEdit();
        SetField(field::ManageId, prefix + serial);
    });
    if (!done)
        return;
    CmbBoxIdHead->setEnabled(false);
    BitBtnIdTail->setEnabled(false);
    for (QWidget *g : InputGroups())
        g->setEnabled(true);
    DBEditName1->setFocus();
    CmbBoxIdHead->setCurrentIndex(-1);
}

// ---------------------------------------------------------------------------
// Registration

void TFormMmasta::SpeedBtnNewRecClick()
{
    if (!FlushEdits())
        return;
    if (DBEditID->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("■ [ 管理コード(ID) ] は必須入力項目！\r\n\r\n★ 同一コードは無効."));
        if (CmbBoxIdHead->isEnabled())
            CmbBoxIdHead->setFocus();
        return;
    }
    if (BitBtnIdTail->isEnabled()) {
        ui::ShowMessage(QStringLiteral("■ [ ID末尾 ] は必須入力！\r\n\r\n★ 同一コードは無効."));
        BitBtnIdTail->setFocus();
        return;
    }
    if (mmasta::NameMissing(DBEditName1->text())) {
        ui::ShowMessage(QStringLiteral("■ - 姓 - 入力は必須項目！"));
        DBEditName1->setFocus();
        return;
    }
    if (mmasta::NameMissing(DBEditName2->text())) {
        ui::ShowMessage(QStringLiteral("■ - 名 - 入力は必須項目！"));
        DBEditName2->setFocus();
        return;
    }
    if (DBRadioGroup1->ItemIndex() < 0)
        ui::ShowMessage(QStringLiteral("□ 就業状態が未設定です．．．\r\n\r\n■ 就業状態を「就業中」に設定します．．．"));

    SpeedBtnNewRec->setEnabled(false);
    const QString id = DBEditID->text();
    if (!core::RunTableWork([&] {
            PutRecordInEdit();
            // The entry date is the real day of the registration, not the program's start date.
            WriteMarkers(Markers::Registration, host::Today());
            if (DBRadioGroup1->ItemIndex() < 0)
                DBRadioGroup1->SetItemIndex(0);
            ShowStatus(DBRadioGroup1->ItemIndex() == 1 ? status::Left : status::Employed);
            // The master row and the six rows of the schedule row set are stored
            // together or not at all: no employee exists without his rows.
            DataModule1->CommitNewEmployee(id);
        }, ConnectionFailure(QStringLiteral("SDBN-NR"), true)))
        return;
    FormLog->AddLine(mmasta::LogLine(QStringLiteral("【従業員マスタ新規追加】 "), FieldText(field::ManageId),
                                     FieldText(field::Surname), FieldText(field::GivenName)));
    SetBrowseCommands(true);
    SpeedBtnNewRec->setEnabled(false);
    ShowNumberAndTotal();
    ResetAddressCombos();
    // The status the form set is stored with the row: nothing is left unsaved.
    StatusTouched = false;
    if (!JustRegistered)
        ui::ShowMessage(QStringLiteral("【注意】\r\n\r\n以後，[Edit Rec] のブリンク機能を解除します．\r\n\r\n"
                                       "編集登録時は，必ず [Edit Rec] ボタンで登録完了してください．"));
    JustRegistered = true;
}

// ---------------------------------------------------------------------------
// Edit Rec

void TFormMmasta::SpeedBtnEditRecClick()
{
    if (!FlushEdits() || NoRowShown())
        return;
    if (JustRegistered) {
        Timer1->SetEnabled(false);
        Timer2->SetEnabled(false);
        PaintEditRec(QColor(0x00, 0x00, 0xFF));
        ui::ShowMessage(QStringLiteral(
            "【新規登録モード中】\r\n\r\n新規登録モード中．．．の編集登録は全て無効です．\r\n\r\n"
            "編集内容がデータベースに反映されません．ご注意ください．．．\r\n\r\n\r\n\r\n【注意】\r\n\r\n"
            "以後，[Edit Rec] のブリンク機能を解除しました．\r\n\r\n編集登録時は，必ず [Edit Rec] ボタンで登録完了してください．"));
        return;
    }
    PaintEditRec(QColor(0x00, 0x00, 0xFF));
    SpeedBtnEditRec->setEnabled(false);
    db::TTable *t = Master();
    // The stored row is read before the post: under a filter or search it may
    // leave the view, and the current row is then another employee or none.
    QString id, surname, given, status;
    if (!core::RunTableWork([&] {
            PutRecordInEdit();
            WriteMarkers(Markers::EditRec, host::Today());
            id = FieldText(field::ManageId);
            surname = FieldText(field::Surname);
            given = FieldText(field::GivenName);
            status = FieldText(field::Status);
            t->Post();
            t->CommitUpdates();
        }, ConnectionFailure(QStringLiteral("SDBN-ER"), true, SpeedBtnEditRec)))
        return;
    FormLog->AddLine(mmasta::LogLine(QStringLiteral("【従業員マスタ編集登録】 "), id, surname, given));
    SetCaption(EmployeeCaption(surname, given));
    ShowNumberAndTotal();
    SpeedBtnEditRec->setEnabled(true);
    ShowStatus(status);
    ResetAddressCombos();
    StatusTouched = false;
}

// ---------------------------------------------------------------------------
// Clear command and its notice

void TFormMmasta::N24Click()
{
    if (!FlushEdits() || NoRowShown())
        return;
    const int answer = ui::MessageDlg(
        QStringLiteral("▼ 管理ID【 ") + DBEditID->text()
            + QStringLiteral(" 】\r\n\r\n■ 登録内容をクリア（消去）してもよろしいですか？（回復不可）\r\n\r\n□ 本当によろしいですか？"),
        ui::MsgType::Information, ui::mbOK | ui::mbCancel);
    if (answer != ui::mrOk) {
        ui::ShowMessage(QStringLiteral("▽ クリーン・アップ実行キャンセル．．．"));
        return;
    }
    SpeedBtnClear->setEnabled(false);
    // The log names the employee as he was before the clear.
    const QString logLine = mmasta::LogLine(QStringLiteral("【従業員マスタ内容消去】 "), FieldText(field::ManageId),
                                            FieldText(field::Surname), FieldText(field::GivenName));
    db::TTable *t = Master();
    const QString id = FieldText(field::ManageId);
    const int recNo = t->RecNo();
    const bool stored = core::RunTableWork([&] {
        PutRecordInEdit();
        WriteMarkers(Markers::ClearAll, host::Today());
        DBRadioGroup1->SetItemIndex(1);
        ShowStatus(status::Left);
        t->Post();
        t->CommitUpdates();
    }, [&](const db::EDatabaseError &) {
        ProgressBar1->setValue(0);
        SpeedBtnClear->setEnabled(true);
        // The markers that could not be stored are not kept, posted or not:
        // the next commit of any row would store them after all. The rows are
        // read back and the same employee shown; a table that cannot even do
        // that is left to the next connection.
        core::RunTableWork([&] {
            t->Cancel();
            t->CancelUpdates();
            if (!t->LocateKey(id))
                t->MoveTo(recNo);
        }, [](const db::EDatabaseError &) {});
        StatusTouched = false;
        RefreshStatusDisplay();
        ui::ShowMessage(QStringLiteral("編集登録失敗！\r\n\r\n開発者対応．"));
    });
    if (!stored)
        return;
    // Logged once the clear is stored, so that a failed one is not logged as done.
    FormLog->AddLine(logLine);
    // The status set by the clear is stored: the record has no unsaved change.
    StatusTouched = false;
    SetCaption(QStringLiteral("従業員マスタ登録．．．表示１レコード・クリア"));
    SpeedBtnClear->setEnabled(true);
    SpeedBtnEditRec->setEnabled(true);
    SpeedBtnNewRec->setEnabled(false);
    ProgressBar1->setValue(0);
}

void TFormMmasta::N26Click()
{
    ui::MessageDlg(QStringLiteral("【管理ID】\r\n\r\n◇ 一度登録された管理IDを消去（削除）することはできません．\r\n\r\n"
                                  "◇ 当該管理IDの保持者を変更することにより，空き管理IDを有効利用してください．\r\n\r\n"
                                  "- Marlune -\r\n勤務スケジュール支援ソフトウェア Dienvo Ver.1.0"),
                   ui::MsgType::Information, ui::mbOK);
}
