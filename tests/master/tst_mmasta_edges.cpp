// The employee master form at its edges, met the way a user meets them: a
// tool-bar button clicked with a field still focused, a filter switched with
// typing pending, writes in a filtered view that shows nobody, Edit Rec on a
// row that leaves its view, bad wages, long codes and names of blanks.
#include <QAction>
#include <QClipboard>
#include <QToolButton>

#include "TestMain.h"
#include "master/UnitSupport.h"
#include "tst_mmasta_fixture.h"

using namespace mt;

namespace {

// Shown when a command that would move or change the view is refused because the current record
// holds changes not yet stored.
const QString kEditMode = QStringLiteral("★ 編集モードです．編集時登録完了してください！");
// Shown when a write is refused because the view has no current record, as in a filter that shows
// nobody.
const QString kNoRow = QStringLiteral("▼ 表示中のレコードがありません．．．当該機能実行拒否！");

// A real mouse click rather than the CLICK macro: a QToolButton takes focus only by tab, so the
// edit being typed in keeps the focus and the command itself must pick up its pending text.
void click(QToolButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

// Reads the master table straight from its file, so the checks see what was stored rather than
// what the form shows.
QList<QHash<QString, QString>> masterFile(const MasterProgram &b)
{
    return FileRecords(b.file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01"));
}

// Gives one field of the first row with the given 管理ID; '<no row>' comes back when none matches,
// so a lost row fails against any real value, empty included.
QString fileField(const MasterProgram &b, const QString &id, const QString &name)
{
    for (const auto &row : masterFile(b))
        if (row.value(QStringLiteral("管理ID")) == id)
            return row.value(name);
    return QStringLiteral("<no row>");
}

// Two employees, both employed, as the registration leaves them.
QList<seed::Employee> twoEmployed()
{
    // The second of the three employees is dropped and the former third takes the ID SA000002,
    // leaving two rows.
    QList<seed::Employee> staff = ThreeEmployees();
    staff.removeAt(1);
    staff[1].id = QStringLiteral("SA000002");
    return staff;
}

}  // namespace

class TestMmastaEdges : public QObject {
    Q_OBJECT
private slots:
    // The year typed last is checked before the command reads the record.
    void toolBarClickChecksTheFocusedYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("stored");
        // A refused row expects 9999, the value the file already held, so a refused command writes
        // nothing; 1899 fails as too early and 198 as the wrong length, hence the two different
        // messages.
        QTest::newRow("a valid year goes in") << "1980" << QStringList() << "1980";
        QTest::newRow("too early: refused, nothing stored")
            << "1899" << QStringList{QStringLiteral("■ エラー．．．不正数値入力検出！！\r\n\r\n☆ 生誕年度入力が不正")}
            << "9999";
        QTest::newRow("three digits: refused, nothing stored")
            << "198" << QStringList{QStringLiteral("■ エラー．．．不正数値入力検出！！\r\n\r\n☆ 西暦：数値入力厳守！")}
            << "9999";
    }
    void toolBarClickChecksTheFocusedYear()
    {
        QFETCH(QString, year);
        QFETCH(QStringList, messages);
        QFETCH(QString, stored);
        MasterProgram b(twoEmployed());
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        // Counted before the edit so that a stored record shows as exactly one new log line.
        const int logLines = FormLog->Lines().size();
        f->MaskEditYear->setFocus();
        QTest::keyClicks(f->MaskEditYear, year);
        // Checked so that no focus change has already run the year's own check: the Edit Rec
        // command must do it.
        QVERIFY(f->MaskEditYear->hasFocus());

        click(f->SpeedBtnEditRec);

        QCOMPARE(b.shown(), messages);
        QCOMPARE(fileField(b, QStringLiteral("A000001"), QStringLiteral("誕生日年")), stored);
        // A refused year stops the command: nothing logged.
        QCOMPARE(FormLog->Lines().size(), logLines + (messages.isEmpty() ? 1 : 0));
    }

    void newRecClickChecksTheFocusedYear()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        // With the master empty the serial for prefix A is 000001, so the new row's ID is A000001,
        // the one the file check below looks for.
        choose(f->CmbBoxIdHead, QStringLiteral("A"));
        CLICK(f, "BitBtnIdTail");
        type(f->DBEditName1, QStringLiteral("山田"));
        type(f->DBEditName2, QStringLiteral("太郎"));
        f->MaskEditYear->setFocus();
        QTest::keyClicks(f->MaskEditYear, QStringLiteral("1980"));

        // The year is still only typed in its focused edit; New Rec must take it into the new row
        // and then empty the edit.
        click(f->SpeedBtnNewRec);

        QCOMPARE(fileField(b, QStringLiteral("A000001"), QStringLiteral("誕生日年")), QStringLiteral("1980"));
        QCOMPARE(f->MaskEditYear->text(), QString());
    }

    // Typing pending (or a status clicked) holds the view like a record move.
    void statusFilterRefusedInEditMode_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("statusClick");  // the change is a status click rather than typing
        QTest::newRow("employed view, typing") << "NworkOn" << false;
        QTest::newRow("departed view, typing") << "NworkOff" << false;
        QTest::newRow("whole master, typing") << "Ndefault" << false;
        QTest::newRow("employed view, status clicked") << "NworkOn" << true;
        QTest::newRow("whole master, status clicked") << "Ndefault" << true;
        QTest::newRow("search mode released, typing") << "N15" << false;
    }
    void statusFilterRefusedInEditMode()
    {
        QFETCH(QString, command);
        QFETCH(bool, statusClick);
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        QAction *action = f->findChild<QAction *>(command);
        QVERIFY(action);
        // 全件表示 and the release switch back from a narrowed view.
        const bool fromNarrowed = command == QLatin1String("Ndefault") || command == QLatin1String("N15");
        if (fromNarrowed)
            TRIGGER(f, "NworkOn");
        // Taken after the narrowing, as the filter state and record the refused command must leave
        // alone.
        const bool filtered = master()->Filtered();
        const QString id = field(QStringLiteral("管理ID"));
        // Button 1 of the status group; once stored, this click shows in the file as 退社済.
        if (statusClick)
            CLICK(f, f->DBRadioGroup1->Button(1)->objectName());
        else {
            // The reading is replaced by typing, which leaves a field change pending.
            f->DBEditKana->setFocus();
            f->DBEditKana->selectAll();
            type(f->DBEditKana, QStringLiteral("アオキ"));
        }
        // Earlier messages are dropped so that only the command's own refusal is compared.
        b.clearShown();

        TRIGGER(f, command);

        QCOMPARE(b.shown(), QStringList{kEditMode});
        // The refusal leaves the filter, the checked view action and the current record where they
        // were.
        QCOMPARE(master()->Filtered(), filtered);
        QCOMPARE(f->NworkOn->isChecked(), fromNarrowed);
        QCOMPARE(f->Ndefault->isChecked(), !fromNarrowed);
        QCOMPARE(field(QStringLiteral("管理ID")), id);
        if (!statusClick)
            QCOMPARE(f->DBEditKana->text(), QStringLiteral("アオキ"));
        // Nothing was stored behind the user's back, and Edit Rec still stores it with its log line.
        QCOMPARE(fileField(b, id, QStringLiteral("フリガナ")), QStringLiteral("Nothing"));
        // A real click, so typed text is still in the focused reading edit when Edit Rec runs; the
        // log line must start with the heading and this record's ID.
        click(f->SpeedBtnEditRec);
        QVERIFY(FormLog->Lines().last().startsWith(QStringLiteral("【従業員マスタ編集登録】 ") + id));
        // A typed change lands in フリガナ, a status click in 就業状態.
        if (!statusClick)
            QCOMPARE(fileField(b, id, QStringLiteral("フリガナ")), QStringLiteral("アオキ"));
        else
            QCOMPARE(fileField(b, id, QStringLiteral("就業状態")), QStringLiteral("退社済"));
    }

    // A filtered view that shows nobody is not an empty master: nothing can be
    // written there, and nothing is added.
    void emptyFilteredViewRefusesWrites_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("typing a name") << "typing";
        QTest::newRow("Edit Rec") << "EditRec";
        QTest::newRow("clear command") << "clear";
        QTest::newRow("phone assist SET") << "phone";
        QTest::newRow("sex choice") << "sex";
        QTest::newRow("status button") << "status";
        QTest::newRow("registration date") << "date";
        QTest::newRow("birth year") << "year";
    }
    void emptyFilteredViewRefusesWrites()
    {
        QFETCH(QString, command);
        MasterProgram b(twoEmployed());
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        // Both employees are employed, so the departed view shows no row, as 'Total 0' confirms,
        // while the master itself holds two.
        TRIGGER(f, "NworkOff");
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 0"));
        // Snapshots of the file, the log length and the messages, so that each branch can be
        // checked for changing nothing but showing the one refusal.
        const auto before = masterFile(b);
        const int logLines = FormLog->Lines().size();
        b.clearShown();

        if (command == QLatin1String("typing")) {
            type(f->DBEditName1, QStringLiteral("X"));
            // The typed letter must not stay in the edit.
            QCOMPARE(f->DBEditName1->text(), QString());
        } else if (command == QLatin1String("EditRec")) {
            click(f->SpeedBtnEditRec);
        } else if (command == QLatin1String("clear")) {
            TRIGGER(f, "N24");
        } else if (command == QLatin1String("phone")) {
            // The phone assist is opened, filled in its three parts, applied with its button and
            // hidden again.
            QTest::mouseClick(f->BitBtnSupprt, Qt::LeftButton);
            QVERIFY(FormSupport->isVisible());
            FormSupport->MaskEditTel1->setText(QStringLiteral("012"));
            FormSupport->MaskEditTel2->setText(QStringLiteral("345"));
            FormSupport->MaskEditTel3->setText(QStringLiteral("6789"));
            QTest::mouseClick(FormSupport->BitBtnTel, Qt::LeftButton);
            FormSupport->Hide();
        } else if (command == QLatin1String("sex")) {
            choose(f->ComboBoxSex, QStringLiteral("男♂"));
        } else if (command == QLatin1String("status")) {
            CLICK(f, f->DBRadioGroup1->Button(1)->objectName());
            // No status button stays selected after the refused click.
            QCOMPARE(f->DBRadioGroup1->ItemIndex(), -1);
        } else if (command == QLatin1String("date")) {
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        } else {
            f->MaskEditYear->setFocus();
            QTest::keyClicks(f->MaskEditYear, QStringLiteral("1980"));
            // Focus leaves the year edit by mouse, so the edit's own leaving, not a command, must
            // meet the empty view.
            f->DBEditKana->setFocus(Qt::MouseFocusReason);
        }

        // Whatever the command: one refusal, the table still in Browse, two rows unfiltered so
        // nothing was added, the log and file unchanged, and no edit mode.
        QCOMPARE(b.shown(), QStringList{kNoRow});
        QCOMPARE(master()->GetState(), db::TTable::State::Browse);
        QCOMPARE(master()->UnfilteredRecordCount(), 2);
        QCOMPARE(FormLog->Lines().size(), logLines);
        QCOMPARE(masterFile(b), before);
        QVERIFY(!f->EditMode());

        // The whole master comes back without a word.
        b.clearShown();
        // Switching back to the whole master from the empty view shows no message, clears the
        // filter and unchecks NworkOff, so both rows come back.
        TRIGGER(f, "Ndefault");
        QCOMPARE(b.shown(), QStringList());
        QVERIFY(!master()->Filtered());
        QVERIFY(f->Ndefault->isChecked() && !f->NworkOff->isChecked());
        QCOMPARE(master()->RecordCount(), 2);
    }

    // The log line, caption and status show the row that was stored, also when
    // it leaves the filtered or searched view.
    void editRecShowsTheStoredRow_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("status");
        // A000001 is set to departed in the employed view, so storing it takes it out of that
        // view; the log, caption and status must still name it.
        QTest::newRow("employed view, set to departed")
            << "employed" << "A000001" << QStringLiteral("青木 一郎") << QStringLiteral("退社済");
        QTest::newRow("surname search, surname changed")
            << "surname" << "SA000003" << QStringLiteral("斎藤 三郎") << QStringLiteral("就業中");
    }
    void editRecShowsTheStoredRow()
    {
        QFETCH(QString, view);
        QFETCH(QString, id);
        QFETCH(QString, names);
        QFETCH(QString, status);
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        if (view == QLatin1String("employed")) {
            TRIGGER(f, "NworkOn");
            CLICK(f, f->DBRadioGroup1->Button(1)->objectName());
        } else {
            // The queued input answers the prompt of N2; searching 佐藤 lands on SA000003, whose
            // surname is then changed so that the row no longer matches.
            ui::Dialogs::Instance().QueueInput(QStringLiteral("佐藤"));
            TRIGGER(f, "N2");
            QCOMPARE(field(QStringLiteral("管理ID")), id);
            f->DBEditName1->setFocus();
            f->DBEditName1->selectAll();
            CommitText(f->DBEditName1, QStringLiteral("斎藤"));
        }
        b.clearShown();

        click(f->SpeedBtnEditRec);

        QCOMPARE(b.shown(), QStringList());
        // Heading, ID, full-width colon, then surname and given name joined by one blank, as
        // LogLine builds them.
        QCOMPARE(FormLog->Lines().last(), QStringLiteral("【従業員マスタ編集登録】 ") + id + QStringLiteral("：") + names);
        QCOMPARE(f->Caption(), QStringLiteral("従業員マスタ登録 ．．．．．⇒ ") + names);
        QCOMPARE(f->PanelStatus->Caption(), status);
        QCOMPARE(fileField(b, id, QStringLiteral("就業状態")), status);
        // The surname is the part of names before the blank.
        QCOMPARE(fileField(b, id, QStringLiteral("苗字")), names.section(QLatin1Char(' '), 0, 0));
    }

    void hourlyWage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // what the file holds afterwards
        // The stored column holds what the file must contain afterwards: 0 where the wage is
        // refused and the file keeps its earlier value.
        QTest::newRow("nan") << "nan" << "0";
        QTest::newRow("inf") << "inf" << "0";
        QTest::newRow("-inf") << "-inf" << "0";
        QTest::newRow("letters") << "abc" << "0";
        QTest::newRow("a wage") << "1250.5" << "1250.5";
    }
    void hourlyWage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        MasterProgram b(twoEmployed());
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        f->DBEditBase->setFocus();
        f->DBEditBase->selectAll();
        QTest::keyClicks(f->DBEditBase, typed);

        click(f->SpeedBtnEditRec);

        // Only the row whose stored text equals its typed text, 1250.5, is accepted.
        const bool refused = stored != typed;
        // A refusal shows the same message mmasta::WageRefusal builds, once, as an error.
        QCOMPARE(b.shown(), refused ? QStringList{mmasta::WageRefusal(typed)} : QStringList());
        if (refused) {
            QCOMPARE(ui::Dialogs::Instance().Shown().first().type, ui::MsgType::Error);
            // The edit keeps the text for the user to mend.
            QCOMPARE(f->DBEditBase->text(), typed);
            QVERIFY(f->DBEditBase->hasFocus());
        }
        // Compared as numbers, so the file's text form of the value need not match the typed text.
        QCOMPARE(fileField(b, QStringLiteral("A000001"), QStringLiteral("基本給")).toDouble(), stored.toDouble());
    }

    // The codes hold 12 bytes of code page 932: 12 half-width or 6 full-width characters.
    void codeLimitsCountBytes_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");  // one character at a time, as the input method commits them
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("field");
        // Seven full-width letters would need 14 bytes, so the seventh is dropped at 12; the
        // full-width digits stop at six the same way.
        QTest::newRow("store code, full-width") << "DBEditStoreID" << QStringLiteral("ＡＢＣＤＥＦＧ")
                                                << QStringLiteral("ＡＢＣＤＥＦ") << QStringLiteral("店舗コード");
        QTest::newRow("employee code, full-width") << "DBEditCodeID" << QStringLiteral("１２３４５６７８９０１")
                                                   << QStringLiteral("１２３４５６") << QStringLiteral("従業員コード");
        // Half-width letters take one byte each, so fourteen stop at the twelfth.
        QTest::newRow("employee code, half-width") << "DBEditCodeID" << QStringLiteral("ABCDEFGHIJKLMN")
                                                   << QStringLiteral("ABCDEFGHIJKL") << QStringLiteral("従業員コード");
        // Eleven half-width digits take 11 bytes; the full-width Ｋ would make 13 and is dropped;
        // the last 9 brings it to exactly 12 and stays, giving 123456789019.
        QTest::newRow("store code, mixed") << "DBEditStoreID" << QStringLiteral("12345678901Ｋ9")
                                           << QStringLiteral("123456789019") << QStringLiteral("店舗コード");
    }
    void codeLimitsCountBytes()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, field);
        MasterProgram b(twoEmployed());
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        auto *e = f->findChild<ui::TDBEdit *>(edit);
        QVERIFY(e);
        e->setFocus();
        e->selectAll();
        // Each character is committed alone, as an input method commits them, so the limit applies
        // to every commit and a later, narrower character can still fit.
        for (const QChar c : typed)
            CommitText(e, QString(c));
        QCOMPARE(e->text(), shown);
        click(f->SpeedBtnEditRec);
        // The file holds exactly what the edit shows after the cut.
        QCOMPARE(fileField(b, QStringLiteral("A000001"), field), shown);
    }

    void blankNames_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("surname of full-width blanks") << QStringLiteral("　　") << QStringLiteral("太郎")
                                                      << QStringLiteral("■ - 姓 - 入力は必須項目！");
        QTest::newRow("given name of half-width blanks") << QStringLiteral("山田") << QStringLiteral("   ")
                                                         << QStringLiteral("■ - 名 - 入力は必須項目！");
    }
    void blankNames()
    {
        QFETCH(QString, surname);
        QFETCH(QString, given);
        QFETCH(QString, refusal);
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        choose(f->CmbBoxIdHead, QStringLiteral("A"));
        CLICK(f, "BitBtnIdTail");
        f->DBEditName1->setFocus();
        CommitText(f->DBEditName1, surname);
        f->DBEditName2->setFocus();
        CommitText(f->DBEditName2, given);
        CLICK(f, f->DBRadioGroup1->Button(0)->objectName());
        b.clearShown();

        click(f->SpeedBtnNewRec);

        // New Rec refuses with the message for the blank part, stays enabled for another try, and
        // writes no row to the empty master.
        QCOMPARE(b.shown(), QStringList{refusal});
        QVERIFY(f->SpeedBtnNewRec->isEnabled());
        QCOMPARE(masterFile(b).size(), 0);
    }

    // The fields are single lines shown as typed: a paste that brings a
    // control character, a line or paragraph separator or a direction
    // control is taken back whole, as typing past a field's limit is, also
    // where it replaces a value stored before that held one, and the field's
    // refusal is shown once the paste is over; nothing reaches the record.
    // Line breaks round a paste (a cell copied from a spreadsheet) are
    // dropped and the rest goes in.
    void pastedControlCharacters_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("held");  // stored in the field before the start; empty: as seeded
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("refused");
        QTest::newRow("surname, line break") << "DBEditName1" << QStringLiteral("苗字") << QString()
                                             << QStringLiteral("山\n田") << true;
        QTest::newRow("given name, tab") << "DBEditName2" << QStringLiteral("名前") << QString()
                                         << QStringLiteral("太\t郎") << true;
        QTest::newRow("reading, carriage return at the end")
            << "DBEditKana" << QStringLiteral("フリガナ") << QString() << QStringLiteral("ヤマダ\r") << false;
        QTest::newRow("reading, carriage return inside")
            << "DBEditKana" << QStringLiteral("フリガナ") << QString() << QStringLiteral("ヤマ\rダ") << true;
        QTest::newRow("postal code, NUL") << "DBEditZip1" << QStringLiteral("郵便1") << QString()
                                          << QStringLiteral("1") + QChar(0) + "0" << true;
        QTest::newRow("postal code, line break at the end")
            << "DBEditZip2" << QStringLiteral("郵便2") << QString() << QStringLiteral("0001\n") << false;
        QTest::newRow("address, line break")
            << "DBEditStay1" << QStringLiteral("住所1") << QString() << QStringLiteral("東京都\n港区") << true;
        QTest::newRow("building, tab") << "DBEditStay2" << QStringLiteral("住所2") << QString()
                                       << QStringLiteral("第一ビル\t101") << true;
        QTest::newRow("store code, return and line break at the end")
            << "DBEditStoreID" << QStringLiteral("店舗コード") << QString() << QStringLiteral("S01\r\n") << false;
        // Only line breaks at the ends are dropped: this cell loses its leading and trailing
        // breaks and stores 山田, while a carriage return inside, as in the ヤマ/ダ row, is refused.
        QTest::newRow("surname, a cell from a spreadsheet")
            << "DBEditName1" << QStringLiteral("苗字") << QString() << QStringLiteral("\n山田\r\n") << false;
        QTest::newRow("surname, line separator")
            << "DBEditName1" << QStringLiteral("苗字") << QString() << QStringLiteral("山\u2028田") << true;
        QTest::newRow("given name, right-to-left override")
            << "DBEditName2" << QStringLiteral("名前") << QString() << QStringLiteral("\u202E太郎") << true;
        QTest::newRow("reading, paragraph separator")
            << "DBEditKana" << QStringLiteral("フリガナ") << QString() << QStringLiteral("ヤマダ\u2029") << true;
        QTest::newRow("address, next line (C1)")
            << "DBEditStay1" << QStringLiteral("住所1") << QString() << QStringLiteral("東京都\u0085港区") << true;
        QTest::newRow("building, isolate") << "DBEditStay2" << QStringLiteral("住所2") << QString()
                                           << QStringLiteral("\u2067ビル\u2069") << true;
        QTest::newRow("employee code, embedding")
            << "DBEditCodeID" << QStringLiteral("従業員コード") << QString() << QStringLiteral("\u202AC01") << true;
        QTest::newRow("wage, line separator")
            << "DBEditBase" << QStringLiteral("基本給") << QString() << QStringLiteral("1200\u2028") << true;
        // The field already holds a line break; the refused paste must bring back that held text,
        // not an empty edit.
        QTest::newRow("address stored with a line break, replaced by another")
            << "DBEditStay1" << QStringLiteral("住所1") << QStringLiteral("東京都\n港区") << QStringLiteral("大阪\n北区")
            << true;
        QTest::newRow("address, a plain paste goes in")
            << "DBEditStay1" << QStringLiteral("住所1") << QString() << QStringLiteral("東京都港区") << false;
        QTest::newRow("reading, a plain paste goes in")
            << "DBEditKana" << QStringLiteral("フリガナ") << QString() << QStringLiteral("ヤマダ") << false;
    }
    void pastedControlCharacters()
    {
        QFETCH(QString, edit);
        QFETCH(QString, field);
        QFETCH(QString, held);
        QFETCH(QString, pasted);
        QFETCH(bool, refused);
        MasterProgram b(twoEmployed());
        if (!held.isEmpty()) {
            // A row written before such text was refused.
            b.app.Stop();
            // With the program stopped, the row is written into its file by SQL, past the form's
            // checks, and the restart makes the form show it.
            const QString sql = QStringLiteral("UPDATE kovsystemdb01 SET %1 = '%2' WHERE 管理ID = 'A000001';");
            ExecSqlChecked(b.file(QStringLiteral("kovsystemdb01")), sql.arg(field, held));
            b.start();
        }
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        auto *e = f->findChild<ui::TDBEdit *>(edit);
        QVERIFY(e);
        // What a refused paste must leave in place: the edit's text and the file's value.
        const QString before = e->text();
        const QString stored = fileField(b, QStringLiteral("A000001"), field);
        if (!held.isEmpty())
            QCOMPARE(before, held);
        QGuiApplication::clipboard()->setText(pasted);
        e->setFocus();
        e->selectAll();

        // Ctrl+V pastes the clipboard over the selected text, as a user would.
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);

        // What a paste keeps: the line breaks at its ends dropped.
        QString kept = pasted;
        // Follows the paste's trimming: carriage returns and line feeds at either end are removed
        // and nothing else, so S01 followed by CR LF keeps S01.
        while (kept.startsWith(QLatin1Char('\r')) || kept.startsWith(QLatin1Char('\n')))
            kept.remove(0, 1);
        while (kept.endsWith(QLatin1Char('\r')) || kept.endsWith(QLatin1Char('\n')))
            kept.chop(1);
        // A refused paste leaves the edit as it was and the table in Browse; an accepted one
        // leaves the trimmed text and puts the table in Edit.
        QCOMPARE(e->text(), refused ? before : kept);
        QCOMPARE(master()->GetState(), refused ? db::TTable::State::Browse : db::TTable::State::Edit);
        // No message may appear during the paste; processing events lets the refusal appear now
        // that the paste is over.
        QVERIFY(b.shown().isEmpty());  // not from inside the paste
        QCoreApplication::processEvents();
        // The message quotes the whole pasted text, trimmed ends included, and names the field.
        const QStringList refusal{db::UnstorableTextRefusal(pasted, field)};
        QCOMPARE(b.shown(), refused ? refusal : QStringList());
        // Focus stays in the edit after the refusal, so the user can mend the text there.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(e));
        click(f->SpeedBtnEditRec);
        // The shown list is not cleared, so an unchanged list means Edit Rec adds no second
        // message.
        QCOMPARE(b.shown(), refused ? refusal : QStringList());
        // A refused field keeps the file's earlier value; an accepted one stores the trimmed
        // paste.
        QCOMPARE(fileField(b, QStringLiteral("A000001"), field), refused ? stored : kept);
    }

    void editRecStoresABlankNameAsNothing()
    {
        MasterProgram b(twoEmployed());
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        f->DBEditName2->setFocus();
        f->DBEditName2->selectAll();
        // A single full-width blank makes the given name missing.
        CommitText(f->DBEditName2, QStringLiteral("　"));

        click(f->SpeedBtnEditRec);

        // Edit Rec stores such a given name as the text Nothing, and the log line shows it the
        // same way after the surname.
        QCOMPARE(fileField(b, QStringLiteral("A000001"), QStringLiteral("名前")), QStringLiteral("Nothing"));
        QCOMPARE(FormLog->Lines().last(), QStringLiteral("【従業員マスタ編集登録】 A000001：青木 Nothing"));
    }
};

TEST_MAIN(TestMmastaEdges)
#include "tst_mmasta_edges.moc"
