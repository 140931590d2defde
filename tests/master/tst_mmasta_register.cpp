// Registration, editing and clearing on the employee master form: the
// management ID, the checks and markers of New Rec, the schedule row set
// stored with the master row as one unit, Edit Rec, the clear command, and a
// whole working session that survives a restart.
#include <QFile>
#include <QTemporaryDir>

#include "TestMain.h"
#include "platform/host/Clock.h"
#include "master/UnitSupport.h"
#include "platform/ui/Calendar.h"
#include "tst_mmasta_fixture.h"

using namespace mt;

namespace {

const QString kNotice = QStringLiteral("【注意】\r\n\r\n以後，[Edit Rec] のブリンク機能を解除します．\r\n\r\n"
                                       "編集登録時は，必ず [Edit Rec] ボタンで登録完了してください．");
const QString kStatusInfo = QStringLiteral("□ 就業状態が未設定です．．．\r\n\r\n■ 就業状態を「就業中」に設定します．．．");
const QString kEditMode = QStringLiteral("★ 編集モードです．編集時登録完了してください！");

int fileCount(const MasterProgram &b, const QString &table) { return FileRecords(b.file(table), table).size(); }

// The rows of the master, the schedule row set and the history as the seeder
// writes them for the employee, read from a folder of their own.
QMap<QString, QList<QHash<QString, QString>>> seededRows(const seed::Employee &e)
{
    // The temporary directory is deleted when it goes out of scope, so the rows are copied into
    // plain maps before the function returns.
    QTemporaryDir dir;
    // The folder is opened with the program's own call before the seeder adds the one employee to
    // it.
    TDataModule1().OpenNewFolder(dir.path());
    seed::FolderTables(dir.path()).Add({e});
    QMap<QString, QList<QHash<QString, QString>>> rows;
    // Reads the master, the history table vuvadovudor20b and each schedule table from the file
    // named after the table plus ".db", keyed by table name.
    for (const QString &t : QStringList{QStringLiteral("kovsystemdb01"), QStringLiteral("vuvadovudor20b")} + kScheduleTables)
        rows[t] = FileRecords(QDir(dir.path()).filePath(t + QStringLiteral(".db")), t);
    return rows;
}

}  // namespace

// Each slot builds its own MasterProgram and drives the global form FormMmasta, so every test
// starts from an empty master; that is why the first registration in each test gets serial 000001.
class TestMmastaRegister : public QObject {
    Q_OBJECT
private slots:
    // The management ID is built in two steps: a prefix chosen in the combo box, then the tail
    // button, which appends a six-digit serial.
    void firstEmployeeOnAnEmptyMaster()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        // An empty master opens in new-record mode without a Clear.
        QVERIFY(f->SpeedBtnNewRec->isEnabled());
        QVERIFY(f->CmbBoxIdHead->isEnabled());
        QVERIFY(!f->SpeedBtnClear->isEnabled());
        // Even with no records the position panel reads "No. 1", while the total reads 0.
        QCOMPARE(f->StatusPanel(1), QStringLiteral("No. 1"));
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 0"));

        choose(f->CmbBoxIdHead, QStringLiteral("A"));
        QCOMPARE(f->DBEditID->text(), QStringLiteral("A"));
        QVERIFY(f->BitBtnIdTail->isEnabled());
        // With no stored rows the serial is 1, padded to six digits, so prefix A gives A000001.
        CLICK(f, "BitBtnIdTail");
        QCOMPARE(f->DBEditID->text(), QStringLiteral("A000001"));
        QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("A000001"));
        // Once the tail is set, both prefix controls are locked and the combo is emptied to index
        // -1, so the ID cannot be built a second time.
        QVERIFY(!f->CmbBoxIdHead->isEnabled());
        QVERIFY(!f->BitBtnIdTail->isEnabled());
        QCOMPARE(f->CmbBoxIdHead->currentIndex(), -1);
    }

    void phoneSetFirstOnAnEmptyMasterIsRegistered()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        // The phone assist before anything else: it starts the new row.
        CLICK(f, "BitBtnSupprt");
        FormSupport->MaskEditTel1->setText(QStringLiteral("011"));
        FormSupport->MaskEditTel2->setText(QStringLiteral("222"));
        FormSupport->MaskEditTel3->setText(QStringLiteral("3333"));
        CLICK(FormSupport, "BitBtnTel");
        CLICK(FormSupport, "BitBtnExit");
        QCOMPARE(f->DBEditTel->text(), QStringLiteral("011-222-3333"));
        // The assist raises no message.
        QVERIFY(b.shown().isEmpty());

        // The phone number typed before the ID was built is kept through the registration and
        // stored with the row.
        const QString id = b.registerEmployee(QStringLiteral("A"), QStringLiteral("山田"), QStringLiteral("太郎"));
        QCOMPARE(id, QStringLiteral("A000001"));
        const auto rows = FileRecords(b.file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(QStringLiteral("電話番号")), QStringLiteral("011-222-3333"));
        QCOMPARE(rows.first().value(QStringLiteral("管理ID")), id);
    }

    // The serial runs across all prefixes: A, KA and NN registered in turn get 1, 2 and 3.
    void serialCountsEveryPrefixAndIgnoresAFilter()
    {
        MasterProgram b;
        QCOMPARE(b.registerEmployee(QStringLiteral("A"), QStringLiteral("山田"), QStringLiteral("太郎")),
                 QStringLiteral("A000001"));
        QCOMPARE(b.registerEmployee(QStringLiteral("KA"), QStringLiteral("鈴木"), QStringLiteral("花子"), 1),
                 QStringLiteral("KA000002"));
        QCOMPARE(b.registerEmployee(QStringLiteral("NN"), QStringLiteral("佐藤"), QStringLiteral("次郎")),
                 QStringLiteral("NN000003"));

        // A status filter left on shows one employee; the serial still counts all three.
        FormMmasta->Hide();
        FormMmasta->Show();
        TRIGGER(FormMmasta, "NworkOff");
        // Only one row is visible under the filter, yet the next ID below is SA000004, so the
        // serial follows the three stored rows and not the filtered view.
        QCOMPARE(master()->RecordCount(), 1);
        // In browse mode the prefix combo is not enabled, so the test enables it to build an ID
        // directly.
        FormMmasta->CmbBoxIdHead->setEnabled(true);
        choose(FormMmasta->CmbBoxIdHead, QStringLiteral("SA"));
        CLICK(FormMmasta, "BitBtnIdTail");
        QCOMPARE(FormMmasta->DBEditID->text(), QStringLiteral("SA000004"));
        // Cancel drops the half-built new row so SA000004 is never stored.
        master()->Cancel();
    }

    // Each stage fills one more required input, so the expected message is the first check that
    // still fails; the checks run prefix, tail, surname, given name.
    void newRecChecksInOrder_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("message");
        QTest::newRow("no prefix") << 0 << "■ [ 管理コード(ID) ] は必須入力項目！\r\n\r\n★ 同一コードは無効.";
        QTest::newRow("prefix without tail") << 1 << "■ [ ID末尾 ] は必須入力！\r\n\r\n★ 同一コードは無効.";
        QTest::newRow("no surname") << 2 << "■ - 姓 - 入力は必須項目！";
        QTest::newRow("no given name") << 3 << "■ - 名 - 入力は必須項目！";
    }
    void newRecChecksInOrder()
    {
        QFETCH(int, stage);
        QFETCH(QString, message);
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        // The stages add up: stage 3 has a prefix, a tail and a surname, and lacks only the given
        // name.
        if (stage >= 1)
            choose(f->CmbBoxIdHead, QStringLiteral("TA"));
        if (stage >= 2)
            CLICK(f, "BitBtnIdTail");
        if (stage >= 3)
            type(f->DBEditName1, QStringLiteral("田中"));
        // Earlier messages are cleared so only the refusal from New Rec is compared.
        b.clearShown();
        CLICK(f, "SpeedBtnNewRec");
        QCOMPARE(b.shown(), QStringList{message});
        // Refused: nothing stored, still in new-record mode.
        QVERIFY(f->SpeedBtnNewRec->isEnabled());
        // A refused New Rec writes neither the master nor vuvadovudor20, and logs nothing.
        QCOMPARE(fileCount(b, QStringLiteral("kovsystemdb01")), 0);
        QCOMPARE(fileCount(b, QStringLiteral("vuvadovudor20")), 0);
        QVERIFY(FormLog->Lines().isEmpty());
    }

    void markersFillTheEmptyFields()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        // The run passes midnight after the start.
        host::SetNow(TestApp::Now().addDays(1));
        // A status argument of -1 leaves the status unset, which brings up kStatusInfo before the
        // notice.
        const QString id = b.registerEmployee(QStringLiteral("A"), QStringLiteral("山田"), QStringLiteral("太郎"), -1);
        QCOMPARE(id, QStringLiteral("A000001"));
        // The status was left unset: the information message, then the notice.
        QCOMPARE(b.shown(), (QStringList{kStatusInfo, kNotice}));

        // Field by field the rows the seeder writes for him, whose entry date
        // is the day the clock reads under test: the registration's is today
        // by the clock, while the calendar keeps the start date.
        seed::Employee same;
        // The seeder's employee gets the same ID and an entry date one day past Today, matching
        // the moved clock.
        same.id = id;
        same.With(QStringLiteral("入社日"), TestApp::Today().addDays(1));
        const QMap<QString, QList<QHash<QString, QString>>> seeded = seededRows(same);
        // Only the fields the seeder writes are compared, so fields it leaves out may hold
        // anything in the registered row.
        for (const QString &t : seeded.keys()) {
            const auto rows = FileRecords(b.file(t), t);
            // One row in the master and each table of his set; no history record.
            QCOMPARE(rows.size(), t == QStringLiteral("vuvadovudor20b") ? 0 : 1);
            QCOMPARE(rows.size(), seeded[t].size());
            for (int r = 0; r < rows.size(); ++r)
                for (const QString &name : seeded[t][r].keys())
                    QVERIFY2(rows[r].value(name) == seeded[t][r].value(name),
                             qPrintable(QStringLiteral("%1.%2: %3, seeded %4")
                                            .arg(t, name, rows[r].value(name), seeded[t][r].value(name))));
        }
        QCOMPARE(seeded[QStringLiteral("kovsystemdb01")].first().value(QStringLiteral("入社日")), QStringLiteral("2024-04-02"));
        QCOMPARE(MainState->CCalendar1->Date(), TestApp::Today());

        // The log line: one blank after the title, a full-width colon, one blank between the names.
        QCOMPARE(FormLog->Lines(), QStringList{QStringLiteral("【従業員マスタ新規追加】 A000001：山田 太郎")});
        // Back in browse mode, the row shown with its number.
        QVERIFY(!f->SpeedBtnNewRec->isEnabled());
        QVERIFY(f->SpeedBtnClear->isEnabled() && f->SpeedBtnEditRec->isEnabled() && f->ToolBtnSearch->isEnabled());
        QCOMPARE(f->StatusPanel(1), QStringLiteral("No. 1"));
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 1"));
        QCOMPARE(f->PanelStatus->Caption(), QStringLiteral("就業中"));
        // The just-registered flag stays set after New Rec; editRecStoresMarkersAndLogs relies on
        // it to turn away an Edit Rec made at once.
        QVERIFY(f->JustRegisteredFlag());
        // The status the form set is stored with the row: browsing goes on at once.
        QVERIFY(!f->StatusTouchedFlag());
        QVERIFY(!f->EditMode());
        b.clearShown();
        // Next on the only row gives the end-of-records message, which shows the form is browsing
        // rather than still editing.
        CLICK(f, "SpeedBtnNext");
        QCOMPARE(b.shown(), QStringList{QStringLiteral("⇔ DATA RECORD END．．．")});
    }

    void enteredFieldsAreKeptAndTheChosenStatusShown()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        // The callback fills further fields before the helper stores the row; a status argument of
        // 1 stores 退社済.
        b.registerEmployee(QStringLiteral("HA"), QStringLiteral("高橋"), QStringLiteral("一郎"), 1, [f] {
            type(f->DBEditKana, QStringLiteral("タカハシイチロウ"));
            choose(f->ComboBoxSex, QStringLiteral("男♂"));
            choose(f->ComboBoxTrafic, QStringLiteral("電車＋バス"));
            choose(f->ComBoxKind, QStringLiteral("パート"));
            type(f->DBEditBase, QStringLiteral("1050"));
            // TYPE_AND_LEAVE also leaves the field, so any handler that runs on leaving the year
            // box runs as it would for a user.
            TYPE_AND_LEAVE(f, "MaskEditYear", QStringLiteral("1980"));
            choose(f->ComboBoxMonth, QStringLiteral("2"));
        });
        const auto r = FileRecords(b.file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01")).first();
        QCOMPARE(r.value(QStringLiteral("管理ID")), QStringLiteral("HA000001"));
        QCOMPARE(r.value(QStringLiteral("フリガナ")), QStringLiteral("タカハシイチロウ"));
        QCOMPARE(r.value(QStringLiteral("性別")), QStringLiteral("男♂"));
        QCOMPARE(r.value(QStringLiteral("通勤手段")), QStringLiteral("電車＋バス"));
        QCOMPARE(r.value(QStringLiteral("従業員種別")), QStringLiteral("パート"));
        // The base pay is compared as a number, so a stored 1050 and 1050.0 both pass.
        QCOMPARE(r.value(QStringLiteral("基本給")).toDouble(), 1050.0);
        QCOMPARE(r.value(QStringLiteral("誕生日年")), QStringLiteral("1980"));
        QCOMPARE(r.value(QStringLiteral("誕生日月")), QStringLiteral("2"));
        // The day was never chosen, so the stored day is the marker 99.
        QCOMPARE(r.value(QStringLiteral("誕生日日")), QStringLiteral("99"));
        QCOMPARE(r.value(QStringLiteral("就業状態")), QStringLiteral("退社済"));
        // The status actually stored is displayed, in red.
        QCOMPARE(f->PanelStatus->Caption(), QStringLiteral("退社済"));
        // The departed status is drawn in red, and kStatusInfo is not shown because a status was
        // chosen.
        QCOMPARE(f->PanelStatus->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(!b.shown().contains(kStatusInfo));
    }

    void noticeOnlyOncePerVisit()
    {
        MasterProgram b;
        // Two registrations in one showing of the form bring up the notice only once between them.
        b.registerEmployee(QStringLiteral("A"), QStringLiteral("一"), QStringLiteral("花"));
        b.registerEmployee(QStringLiteral("A"), QStringLiteral("二"), QStringLiteral("花"));
        QCOMPARE(b.shown().count(kNotice), 1);
        // A new show clears the flag: the next registration notices again.
        FormMmasta->Hide();
        FormMmasta->Show();
        b.clearShown();
        b.registerEmployee(QStringLiteral("A"), QStringLiteral("三"), QStringLiteral("花"));
        QCOMPARE(b.shown().count(kNotice), 1);
        // All three registrations are stored, including the one after the reshow.
        QCOMPARE(fileCount(b, QStringLiteral("kovsystemdb01")), 3);
    }

    void failedRowSetLeavesNoEmployee()
    {
        MasterProgram b;
        // The app is stopped so the trigger can be added to the closed file; after the restart
        // every insert into kovsystemdb24, one table of the row set, aborts.
        b.app.Stop();
        QVERIFY(ExecSql(b.file(QStringLiteral("kovsystemdb24")),
                        QStringLiteral("CREATE TRIGGER t BEFORE INSERT ON kovsystemdb24 BEGIN SELECT RAISE(ABORT,'x'); END;")));
        b.start();
        // The master row and the schedule rows are stored as one unit, so the failure on
        // kovsystemdb24 must leave no master row either.
        b.registerEmployee(QStringLiteral("A"), QStringLiteral("山田"), QStringLiteral("太郎"));
        QCOMPARE(b.shown(), QStringList{QStringLiteral(
                                "＜ERROR-CONNECT OUT＞KOVデータベース接続エラー\r\n\r\n開発者に連絡！\r\n\r\nError-Code:SDBN-NR")});
        // The recovery: tables closed, connection dropped, the main window back.
        QVERIFY(!FormMmasta->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(int(MainState->DbConnected), 0);
        QVERIFY(!master()->Active());
        QVERIFY(!DataModule1->DataSource1->Enabled());
        QVERIFY(DataModule1->kovsystemini1->Active());  // not a table of the row set
        QVERIFY(!FormMmasta->SpeedBtnNewRec->isEnabled());
        QVERIFY(FormLog->Lines().isEmpty());

        // After a restart the tables are read again from their files: zero rows in the master and
        // in every schedule table show that nothing of the unit was kept.
        b.restart();
        QCOMPARE(master()->RecordCount(), 0);
        QCOMPARE(fileCount(b, QStringLiteral("kovsystemdb01")), 0);
        for (const QString &t : kScheduleTables)
            QCOMPARE(fileCount(b, t), 0);
    }

    // The master file is deleted under a form that is showing, so the clear fails to reach its
    // table and reports code CLS.
    void failedClearRecovers()
    {
        MasterProgram b;
        b.registerEmployee(QStringLiteral("A"), QStringLiteral("山田"), QStringLiteral("太郎"));
        FormMmasta->Hide();
        FormMmasta->Show();
        // QVERIFY makes sure the file is really gone, so the error comes from its absence.
        QVERIFY(QFile::remove(b.file(QStringLiteral("kovsystemdb01"))));
        b.clearShown();
        CLICK(FormMmasta, "SpeedBtnClear");
        QCOMPARE(b.shown(), QStringList{QStringLiteral(
                                "＜ERROR-CONNECT OUT＞KOVデータベース接続エラー\r\n\r\n開発者に連絡！\r\n\r\nError-Code:SDBN-CLS")});
        // After the failure the form is hidden, New Rec stays off, Clear stays enabled and the
        // progress bar is back at 0.
        QVERIFY(FormMmasta->SpeedBtnClear->isEnabled());
        QVERIFY(!FormMmasta->SpeedBtnNewRec->isEnabled());
        QVERIFY(!FormMmasta->isVisible());
        QCOMPARE(FormMmasta->ProgressBar1->value(), 0);
    }

    void editRecStoresMarkersAndLogs()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        // The callback types the building line so it is filled before the row is first stored.
        b.registerEmployee(QStringLiteral("A"), QStringLiteral("山田"), QStringLiteral("太郎"), 0,
                           [f] { type(f->DBEditStay2, QStringLiteral("ハイツ101")); });
        // Directly after New Rec, Edit Rec writes nothing.
        b.clearShown();
        CLICK(f, "SpeedBtnEditRec");
        // Right after New Rec, Edit Rec shows one new-record-mode message, keeps the
        // just-registered flag and leaves the button blue.
        QCOMPARE(b.shown().size(), 1);
        QVERIFY(b.shown().first().startsWith(QStringLiteral("【新規登録モード中】\r\n\r\n")));
        QVERIFY(f->JustRegisteredFlag());
        QCOMPARE(f->EditRecColor(), QColor(Qt::blue));

        // After the form is shown again, Edit Rec stores instead of refusing.
        f->Hide();
        f->Show();
        // Empty the building line and change the given name, then Edit Rec.
        f->DBEditStay2->setFocus();
        f->DBEditStay2->selectAll();
        // Backspace on the selected text empties the building line; the empty field is stored as
        // the marker "Nothing".
        QTest::keyClick(f->DBEditStay2, Qt::Key_Backspace);
        f->DBEditName2->selectAll();
        type(f->DBEditName2, QStringLiteral("次郎"));
        b.clearShown();
        CLICK(f, "SpeedBtnEditRec");
        // A successful Edit Rec shows no message; it logs a line and puts the current names in the
        // caption.
        QVERIFY(b.shown().isEmpty());
        const auto r = FileRecords(b.file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01")).first();
        QCOMPARE(r.value(QStringLiteral("住所2")), QStringLiteral("Nothing"));
        QCOMPARE(r.value(QStringLiteral("名前")), QStringLiteral("次郎"));
        QCOMPARE(FormLog->Lines().last(), QStringLiteral("【従業員マスタ編集登録】 A000001：山田 次郎"));
        QCOMPARE(f->Caption(), QStringLiteral("従業員マスタ登録 ．．．．．⇒ 山田 次郎"));
        QCOMPARE(f->StatusPanel(1), QStringLiteral("No. 1"));
        QVERIFY(f->SpeedBtnEditRec->isEnabled());
        QVERIFY(!f->EditMode());
    }

    // An emptied surname is stored as "Nothing", and the log line shows that marker in place of
    // the name.
    void editRecOnAnEmptiedNameStoresNothingMarker()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        b.registerEmployee(QStringLiteral("A"), QStringLiteral("山田"), QStringLiteral("太郎"));
        f->Hide();
        f->Show();
        f->DBEditName1->setFocus();
        f->DBEditName1->selectAll();
        QTest::keyClick(f->DBEditName1, Qt::Key_Backspace);
        CLICK(f, "SpeedBtnEditRec");
        QCOMPARE(field(QStringLiteral("苗字")), QStringLiteral("Nothing"));
        QCOMPARE(FormLog->Lines().last(), QStringLiteral("【従業員マスタ編集登録】 A000001：Nothing 太郎"));
    }

    void clearCommandKeepsOnlyTheId()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        b.registerEmployee(QStringLiteral("KA"), QStringLiteral("鈴木"), QStringLiteral("花子"), 0, [f] {
            choose(f->ComboBoxSex, QStringLiteral("女♀"));
            TYPE_AND_LEAVE(f, "MaskEditYear", QStringLiteral("1990"));
        });
        f->Hide();
        f->Show();
        // The log size is taken after the registration so that the cancelled clear below can be
        // shown to add no line.
        const int logLines = FormLog->Lines().size();

        // Cancel leaves record and log untouched.
        b.clearShown();
        // Both the fixture's list and the app's list of shown messages are emptied, so only the
        // clear's messages remain.
        b.app.ClearShown();
        // The queued answer is taken by the next dialog, here the clear confirmation, which is
        // answered with Cancel.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        TRIGGER(f, "N24");
        QCOMPARE(b.shown(), (QStringList{
                                QStringLiteral("▼ 管理ID【 KA000001 】\r\n\r\n■ 登録内容をクリア（消去）してもよろしいですか？（回復不可）"
                                               "\r\n\r\n□ 本当によろしいですか？"),
                                QStringLiteral("▽ クリーン・アップ実行キャンセル．．．")}));
        // The confirmation is shown as an Information dialog.
        QCOMPARE(ui::Dialogs::Instance().Shown().first().type, ui::MsgType::Information);
        QCOMPARE(FormLog->Lines().size(), logLines);
        QCOMPARE(field(QStringLiteral("苗字")), QStringLiteral("鈴木"));

        // With OK queued, the same command stores the cleared record.
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        TRIGGER(f, "N24");
        const auto r = FileRecords(b.file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01")).first();
        QCOMPARE(r.value(QStringLiteral("管理ID")), QStringLiteral("KA000001"));
        // Every listed text field is reset to "Nothing"; sex, postal code, birth year and month
        // get their own markers, the entry date becomes today in ISO form and the status becomes
        // 退社済.
        for (const char *name : {"苗字", "名前", "フリガナ", "通勤手段", "住所1", "住所2", "電話番号", "FAX番号", "携帯番号",
                                 "店舗コード", "従業員コード", "所属部門", "従業員種別"})
            QCOMPARE(r.value(QString::fromUtf8(name)), QStringLiteral("Nothing"));
        QCOMPARE(r.value(QStringLiteral("性別")), QStringLiteral("×"));
        QCOMPARE(r.value(QStringLiteral("郵便1")), QStringLiteral("Non"));
        QCOMPARE(r.value(QStringLiteral("誕生日年")), QStringLiteral("9999"));
        QCOMPARE(r.value(QStringLiteral("誕生日月")), QStringLiteral("99"));
        QCOMPARE(r.value(QStringLiteral("入社日")), TestApp::Today().toString(Qt::ISODate));
        QCOMPARE(r.value(QStringLiteral("就業状態")), QStringLiteral("退社済"));
        // Logged after the store, with the names it had.
        QCOMPARE(FormLog->Lines().last(), QStringLiteral("【従業員マスタ内容消去】 KA000001：鈴木 花子"));
        QCOMPARE(f->Caption(), QStringLiteral("従業員マスタ登録．．．表示１レコード・クリア"));
        QCOMPARE(f->PanelStatus->Caption(), QStringLiteral("退社済"));
        QVERIFY(f->SpeedBtnClear->isEnabled() && f->SpeedBtnEditRec->isEnabled());
        // The cleared record is stored: browsing goes on at once.
        QVERIFY(!f->StatusTouchedFlag());
        QVERIFY(!f->EditMode());
        b.clearShown();
        // Head on the first row gives the begin-of-records message, so the form is browsing after
        // the clear.
        CLICK(f, "SpeedBtnHead");
        QCOMPARE(b.shown(), QStringList{QStringLiteral("↑ DATA RECORD BEGIN．．．")});
        // The schedule rows are not touched.
        for (const QString &t : kScheduleTables)
            QCOMPARE(fileCount(b, t), 1);
    }

    void failedClearIsNotLogged()
    {
        MasterProgram b;
        b.registerEmployee(QStringLiteral("A"), QStringLiteral("山田"), QStringLiteral("太郎"));
        FormMmasta->Hide();
        FormMmasta->Show();
        // The trigger aborts every update on the master, and the clear is an update of the
        // existing row.
        QVERIFY(ExecSql(b.file(QStringLiteral("kovsystemdb01")),
                        QStringLiteral("CREATE TRIGGER t BEFORE UPDATE ON kovsystemdb01 BEGIN SELECT RAISE(ABORT,'x'); END;")));
        const QStringList logBefore = FormLog->Lines();
        b.clearShown();
        TRIGGER(FormMmasta, "N24");
        // lastShown compares only the final message, the failure report that follows the
        // confirmation.
        QCOMPARE(b.lastShown(), QStringLiteral("編集登録失敗！\r\n\r\n開発者対応．"));
        QCOMPARE(FormLog->Lines(), logBefore);
        QVERIFY(FormMmasta->isVisible());
        QVERIFY(FormMmasta->SpeedBtnClear->isEnabled());
        QCOMPARE(FormMmasta->ProgressBar1->value(), 0);
        // The stored surname is unchanged, and no log line was added for the failed clear.
        QCOMPARE(FileRecords(b.file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01")).first().value(
                     QStringLiteral("苗字")),
                 QStringLiteral("山田"));
        // The failed clear is not kept for a later store: the form shows the
        // stored employee, and the next Edit Rec, once the table takes writes
        // again, stores him as he was.
        QCOMPARE(FormMmasta->DBEditName1->text(), QStringLiteral("山田"));
        QCOMPARE(FormMmasta->PanelStatus->Caption(), QStringLiteral("就業中"));
        QVERIFY(!FormMmasta->StatusTouchedFlag());
        // With the trigger dropped the table takes writes again; the following Edit Rec stores the
        // employee's earlier surname and status.
        QVERIFY(ExecSql(b.file(QStringLiteral("kovsystemdb01")), QStringLiteral("DROP TRIGGER t;")));
        CLICK(FormMmasta, "SpeedBtnEditRec");
        const auto row = FileRecords(b.file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01")).first();
        QCOMPARE(row.value(QStringLiteral("苗字")), QStringLiteral("山田"));
        QCOMPARE(row.value(QStringLiteral("就業状態")), QStringLiteral("就業中"));
    }

    void failedEditRecRecovers()
    {
        MasterProgram b;
        b.registerEmployee(QStringLiteral("A"), QStringLiteral("山田"), QStringLiteral("太郎"));
        FormMmasta->Hide();
        FormMmasta->Show();
        // The same update-aborting trigger makes Edit Rec fail with code ER.
        QVERIFY(ExecSql(b.file(QStringLiteral("kovsystemdb01")),
                        QStringLiteral("CREATE TRIGGER t BEFORE UPDATE ON kovsystemdb01 BEGIN SELECT RAISE(ABORT,'x'); END;")));
        b.clearShown();
        CLICK(FormMmasta, "SpeedBtnEditRec");
        QCOMPARE(b.shown(), QStringList{QStringLiteral(
                                "＜ERROR-CONNECT OUT＞KOVデータベース接続エラー\r\n\r\n開発者に連絡！\r\n\r\nError-Code:SDBN-ER")});
        QVERIFY(FormMmasta->SpeedBtnEditRec->isEnabled());
        // After the failure the form's tables vuvadovudor20 and kovsystemdb25 are closed, and the
        // main window's timer, found by object name, is enabled.
        QVERIFY(!DataModule1->vuvadovudor20->Active());
        QVERIFY(!DataModule1->kovsystemdb25->Active());
        QVERIFY(MainWindow()->findChild<ui::TTimer *>(QStringLiteral("TimerDBcon"))->Enabled());
        // The main window's show connects again.
        b.app.Connect();
        QCOMPARE(int(MainState->DbConnected), 1);
        QVERIFY(master()->Active() && DataModule1->DataSource1->Enabled());
    }

    void wholeSessionSurvivesARestart()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        // The serial follows the order of registration across prefixes: NA000001, A000002,
        // HA000003; the statuses passed are 0, 1 and 0.
        b.registerEmployee(QStringLiteral("NA"), QStringLiteral("中村"), QStringLiteral("一郎"), 0);
        b.registerEmployee(QStringLiteral("A"), QStringLiteral("青木"), QStringLiteral("花子"), 1);
        b.registerEmployee(QStringLiteral("HA"), QStringLiteral("林"), QStringLiteral("三郎"), 0);
        f->Hide();
        f->Show();

        // Browse in key order: A... before HA... before NA...
        QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("A000002"));
        CLICK(f, "SpeedBtnNext");
        QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("HA000003"));
        QCOMPARE(f->StatusPanel(1), QStringLiteral("2"));
        QCOMPARE(f->Caption(), QStringLiteral("従業員マスタ登録 ．．．．．⇒ 林 三郎"));

        // Edit one: phone numbers as the phone assist writes them, then Edit Rec.
        writeField(QStringLiteral("電話番号"), QStringLiteral("012-345-6789"));
        writeField(QStringLiteral("携帯番号"), QStringLiteral("090-1234-5678"));
        QCOMPARE(f->DBEditTel->text(), QStringLiteral("012-345-6789"));
        CLICK(f, "SpeedBtnEditRec");

        // Clear one (the first, already departed).
        CLICK(f, "SpeedBtnHead");
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        TRIGGER(f, "N24");
        CLICK(f, "SpeedBtnEditRec");

        // Searches.
        b.clearShown();
        // QueueInput supplies the text for the next input dialog; the ID search narrows the view
        // to one row.
        ui::Dialogs::Instance().QueueInput(QStringLiteral("NA000001"));
        TRIGGER(f, "ID1");
        QCOMPARE(field(QStringLiteral("苗字")), QStringLiteral("中村"));
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 1"));
        // The name search asks twice, first for the surname and then for the given name.
        ui::Dialogs::Instance().QueueInput(QStringLiteral("林"));
        ui::Dialogs::Instance().QueueInput(QStringLiteral("三郎"));
        TRIGGER(f, "N1");
        QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("HA000003"));
        // The phone and mobile searches both find HA000003 with the numbers stored by the edit
        // above.
        ui::Dialogs::Instance().QueueInput(QStringLiteral("012-345-6789"));
        TRIGGER(f, "N7");
        QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("HA000003"));
        ui::Dialogs::Instance().QueueInput(QStringLiteral("090-1234-5678"));
        TRIGGER(f, "N8");
        QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("HA000003"));
        QCOMPARE(f->Caption(), QStringLiteral("従業員マスタ登録．．．検索機能アクティブ．．．"));

        // Status filters: two employed, one departed (the cleared one).
        TRIGGER(f, "NworkOn");
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 2"));
        TRIGGER(f, "NworkOff");
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 1"));
        QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("A000002"));
        TRIGGER(f, "Ndefault");
        QCOMPARE(master()->RecordCount(), 3);

        // The restart reloads from the files, and the rows are mapped by ID so the checks do not
        // depend on the order of the stored rows.
        b.restart();
        QCOMPARE(master()->RecordCount(), 3);
        const auto rows = FileRecords(b.file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01"));
        QHash<QString, QHash<QString, QString>> byId;
        for (const auto &r : rows)
            byId.insert(r.value(QStringLiteral("管理ID")), r);
        QCOMPARE(byId.value(QStringLiteral("A000002")).value(QStringLiteral("苗字")), QStringLiteral("Nothing"));
        QCOMPARE(byId.value(QStringLiteral("A000002")).value(QStringLiteral("就業状態")), QStringLiteral("退社済"));
        QCOMPARE(byId.value(QStringLiteral("HA000003")).value(QStringLiteral("電話番号")), QStringLiteral("012-345-6789"));
        QCOMPARE(byId.value(QStringLiteral("HA000003")).value(QStringLiteral("携帯番号")), QStringLiteral("090-1234-5678"));
        QCOMPARE(byId.value(QStringLiteral("NA000001")).value(QStringLiteral("名前")), QStringLiteral("一郎"));
        // Each schedule table holds one row per employee; the IDs are sorted before the compare so
        // storage order does not matter.
        for (const QString &t : kScheduleTables) {
            QStringList ids;
            for (const auto &r : FileRecords(b.file(t), t))
                ids << r.value(QStringLiteral("管理ID"));
            ids.sort();
            QCOMPARE(ids, (QStringList{QStringLiteral("A000002"), QStringLiteral("HA000003"), QStringLiteral("NA000001")}));
        }
    }
};

// TEST_MAIN builds the test entry point for this class.
TEST_MAIN(TestMmastaRegister)
#include "tst_mmasta_register.moc"
