// The registration of a schedule as the user makes it: the creation form's Go,
// day rows chosen on the entry form, the finish step's confirmation, the
// slots, default hours, summary and history records it stores as one unit in
// the table files, the creation form's lists, counters and memo, the processed
// list, and what a real SQLite failure in any step leaves behind.
#include <QAction>

#include "TestMain.h"
#include "schedule/UnitTarget2.h"
#include "schedule/UnitTimeChg.h"
#include "tst_registration_fixture.h"

using namespace fixture;

namespace {

const QString kConfirmTail = QStringLiteral("＞ \r\n\r\n□ 勤務シフト・スケジュールを作成登録処理を完了します．\r\n\r\n▼ 本当によろしいですか？");
const QString kHyphens = QString(69, QLatin1Char('-'));

QString file(const TestApp &app, const QString &table) { return TableFile(app, table); }
QStringList row(const TestApp &app, const QString &table, const QString &id) { return FileRow(app, table, id); }

// The next closing of the table fails with the table layer's error, as a
// table step of a handler may fail (the table is closed by then).
void FailNextClose(db::TTable *table)
{
    auto failed = std::make_shared<bool>(false);
    QObject::connect(table, &db::TTable::activeChanged, table, [failed](bool active) {
        if (active || *failed)
            return;
        *failed = true;
        throw db::EDatabaseError(QStringLiteral("closing failed"));
    });
}

}  // namespace

class TestRegistration : public QObject {
    Q_OBJECT
private slots:
    // April 2024 for 山田 太郎 (9:0 - 18:0, break 60, 1,000 an hour): the 3rd
    // a day off, the 10th on the first pattern; the weekends marked from the
    // calendar (today the 1st, a Monday).
    void registersAMonth()
    {
        Registering r;
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        ClickTick(FormSchedule->CheckBox(3));
        PICK(FormSchedule, "ComboBox10", "08:00 - 17:00");
        r.app.ClearShown();
        const int pending = FormEndList->Memo1->LineCount();
        Finish();
        QCOMPARE(r.app.ShownTexts(), QStringList{QStringLiteral("★ 修正・変更等がなければ，\r\n\r\n ☆ ＜A000001：山田 太郎") + kConfirmTail});

        const QString id = QStringLiteral("A000001");
        QStringList days, times, rests, weeks;
        const QString names = QStringLiteral("月火水木金土日");
        for (int d = 1; d <= 31; ++d) {
            days << (d <= 30 ? QString::number(d) : QStringLiteral("99"));
            times << (d == 3 ? QStringLiteral("休み") : d == 10 ? QStringLiteral("08:00 - 17:00") : d <= 30 ? kBand : "-");
            rests << (d == 3 ? QStringLiteral("休み") : d <= 30 ? QString::number(d) : QStringLiteral("space"));
            weeks << (d <= 30 ? QString(names.at(QDate(2024, 4, d).dayOfWeek() - 1)) : QStringLiteral("-"));
        }
        QCOMPARE(row(r.app, "kovsystemdb21", id).mid(1), days);
        QCOMPARE(row(r.app, "kovsystemdb22", id).mid(1), times);
        QCOMPARE(row(r.app, "kovsystemdb23", id).mid(1), rests);
        QCOMPARE(row(r.app, "kovsystemdb24", id).mid(1), weeks);
        QCOMPARE(row(r.app, "kovsystemdb25", id), QStringList({id, "9", "0", "18", "0", "60"}));

        // What the finish step leaves in the working grids, and the creation form.
        QCOMPARE(FormData->StringGridWeek->Row(0).mid(0, 14),
                 QStringList({"2024", "4", "1", "2024", "4", "30", "29", "0", "1", "9", "0", "18", "0", ""}));
        QCOMPARE(FormData->StringGridTime->Row(0), QStringList{id} + times);
        QVERIFY(!FormSchedule->isVisible());
        QCOMPARE(FormSchedule->Registered, quint8(1));
        QCOMPARE(FormEndList->Memo1->Lines().mid(pending), QStringList{QStringLiteral("A000001：山田 太郎")});
        QVERIFY(FormEndList->isVisible());
        QCOMPARE(FormTarget->ListBox1->Items(), QStringList({"A000002", "SA000004"}));
        QCOMPARE(FormTarget->ListBox2->Count(), 2);
        QCOMPARE(FormTarget->ListBox1->ItemIndex(), -1);
        QCOMPARE(FormTarget->ListBox2->SelectedRows().size(), 0);
        QCOMPARE(FormTarget->PnlCnt->Caption(), QStringLiteral("3"));
        QCOMPARE(FormTarget->PnlEndCnt->Caption(), QStringLiteral("1"));
        QVERIFY(!FormTarget->Timer1->Enabled());
        QCOMPARE(FormTarget->Memo1->Lines(), QStringList({"", "", "", kHyphens, QStringLiteral("■ 引き続き，従業員を選択して下さい．．．"),
                                                          kHyphens, "", ""}));
        QVERIFY(FormTarget->TargetName.isEmpty());
        QCOMPARE(FormTarget->GroupBoxTarget->title(), QStringLiteral("実行ターゲット⇒"));
        QVERIFY(!FormTarget->HoursConfirmed);
        QVERIFY(!FormTarget->ListBox1->isEnabled());

        // The totals are stored with the slots: 29 days of 8 hours.
        const QStringList summary{id, "2024", "4", "1", "2024", "4", "30", "232.0", "29", "0", "1", "9", "0", "18", "0", "232000.0"};
        QCOMPARE(row(r.app, "vuvadovudor20", id), summary);
        QCOMPARE(FileRows(file(r.app, "vuvadovudor20b"), "vuvadovudor20b"), QList<QStringList>{QStringList{"1"} + summary});

        // One second later the creation form lets go of him.
        QVERIFY(FormTarget->TimerWorkChg->Enabled());
        const QMap<QString, QString> stored = r.Files();
        FormTarget->TimerWorkChgTimer();
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());
        QCOMPARE(r.Files(), stored);
        QVERIFY(FormTarget->ListBox1->isEnabled() && FormTarget->ListBox2->isEnabled());
        QVERIFY(FormTarget->TargetId.isEmpty());
        QCOMPARE(FormTarget->Busy, quint8(0));
        QCOMPARE(FormTarget->RestMinutes, 60.0);
        QCOMPARE(r.app.ShownTexts().size(), 1);

        // Leaving the creation form hands the processed list to the log.
        const int logged = FormLog->Lines().size();
        TRIGGER(FormTarget, "N4");
        QCOMPARE(FormLog->Lines().mid(logged), (QStringList{QString(39, '-'), "【ｽｹｼﾞｭｰﾙ作成済】", "A000001：山田 太郎", QString(39, '-')}));
    }

    // History records deleted by the maintenance leave the record count plus
    // one taken: the new record takes the number after the highest, and the
    // registration is stored.
    void historyNumberedOnAfterRecordsWereDeleted()
    {
        QList<seed::Employee> staff = Staff();
        staff[1].history = {{{field::HistoryNumber, 2}}, {{field::HistoryNumber, 3}}};
        Registering r(staff);
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        r.app.ClearShown();
        Finish();
        QCOMPARE(r.app.ShownTexts().size(), 1);  // the confirmation alone
        QCOMPARE(row(r.app, "vuvadovudor20", QStringLiteral("A000001")).value(7), QStringLiteral("240.0"));
        QStringList numbers;
        for (const QStringList &record : FileRows(file(r.app, "vuvadovudor20b"), "vuvadovudor20b"))
            numbers << record.value(0) + QLatin1Char(':') + record.value(1);
        QCOMPARE(numbers, QStringList({"2:A000002", "3:A000002", "4:A000001"}));
    }

    // A day off whose choice was refused the separator stays a day off: its
    // slot, rest word and counts agree with the hours the totals count.
    void refusedSeparatorKeepsTheDayOff()
    {
        Registering r;
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        ClickTick(FormSchedule->CheckBox(3));
        PICK(FormSchedule, "ComboBox3", QStringLiteral("------------"));
        QVERIFY(FormSchedule->CheckBox(3)->isChecked());
        QCOMPARE(FormSchedule->ComboBox(3)->currentText(), QStringLiteral("休み"));
        Finish();
        FormTarget->TimerWorkChgTimer();
        const QString id = QStringLiteral("A000001");
        QCOMPARE(row(r.app, "kovsystemdb22", id).value(3), QStringLiteral("休み"));
        QCOMPARE(row(r.app, "kovsystemdb23", id).value(3), QStringLiteral("休み"));
        QCOMPARE(row(r.app, "vuvadovudor20", id).mid(7, 4), QStringList({"232.0", "29", "0", "1"}));
    }

    // The employee clicked in either list is the one chosen in both, and
    // the one both lists lose when his schedule is registered.
    void registeredEmployeeLeavesBothLists_data()
    {
        QTest::addColumn<bool>("fromNames");
        QTest::newRow("ID list") << false;
        QTest::newRow("name list") << true;
    }
    void registeredEmployeeLeavesBothLists()
    {
        QFETCH(bool, fromNames);
        Registering r;
        QVERIFY(ActivateWindow(FormTarget));
        ClickRow(fromNames ? FormTarget->ListBox2 : FormTarget->ListBox1, 1);
        QCOMPARE(FormTarget->TargetId, QStringLiteral("A000002"));
        QCOMPARE(FormTarget->ListBox1->ItemIndex(), 1);
        QCOMPARE(FormTarget->ListBox2->ItemIndex(), 1);
        FormTarget->TimerWorkTimer();
        PICK(FormTarget, "ComboBoxRest", "45");
        SetPeriodPanels({"2024", "4", "1", "2024", "4", "30"});
        CLICK(FormTarget, "SpeedButtonGo");
        Finish();
        QCOMPARE(FormTarget->ListBox1->Items(), QStringList({"A000001", "SA000004"}));
        QCOMPARE(FormTarget->ListBox2->Items(), QStringList({"山田太郎", "田中美咲"}));
        QCOMPARE(row(r.app, "kovsystemdb22", "A000002").value(1), QStringLiteral("22:0 - 6:0"));
    }

    // While the entry form is open, Go, the pattern button and its menu item
    // are locked (the pattern picker goes): a second click on Go builds
    // nothing again, and the day off stays a day off. Left, the form frees them.
    void goLockedWhileTheEntryFormIsOpen()
    {
        Registering r;
        CLICK(FormTarget, "SpeedButton2");
        QVERIFY(FormTarget2->isVisible());
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        QVERIFY(!FormTarget2->isVisible());
        QVERIFY(!FormTarget->SpeedButtonGo->isEnabled());
        QVERIFY(!FormTarget->SpeedButton2->isEnabled());
        QVERIFY(!FormTarget->N6->isEnabled());
        ClickTick(FormSchedule->CheckBox(3));
        QTest::mouseClick(FormTarget->SpeedButtonGo, Qt::LeftButton);
        QCOMPARE(Items(FormSchedule->ComboBox(5)).size(), 5);
        QVERIFY(FormSchedule->CheckBox(3)->isChecked());
        QCOMPARE(FormSchedule->DayText(kStart, 3), QStringLiteral("休み"));
        Finish();
        QVERIFY(FormTarget->SpeedButtonGo->isEnabled());
        QVERIFY(FormTarget->SpeedButton2->isEnabled());
        QVERIFY(FormTarget->N6->isEnabled());
        FormTarget->TimerWorkChgTimer();
        // 29 days of 8 hours, one day off.
        QCOMPARE(row(r.app, "vuvadovudor20", "A000001").mid(7, 4), QStringList({"232.0", "29", "0", "1"}));
        QCOMPARE(row(r.app, "kovsystemdb22", "A000001").value(3), QStringLiteral("休み"));
    }

    // Text that reached a day row by a way other than a pick is no choice:
    // the finish step refuses it before anything is written, puts the row
    // back and keeps the form open; finished again, the row's own entry is stored.
    void dayTextThatIsNoChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("words inside a band") << "9:00 いたずら- 18:00" << false;
        QTest::newRow("5,000 digits") << QString(5000, QLatin1Char('9')) << false;
        QTest::newRow("NUL") << QString(QChar(0)) << false;
        QTest::newRow("separator") << kSeparator << false;
        QTest::newRow("hours past the day on a day off") << "25:00 - 26:00" << true;
    }
    void dayTextThatIsNoChoice()
    {
        QFETCH(QString, text);
        QFETCH(bool, ticked);
        Registering r;
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        if (ticked)
            ClickTick(FormSchedule->CheckBox(3));
        FormSchedule->ComboBox(3)->setEditText(text);
        const QMap<QString, QString> before = r.Files();
        r.app.ClearShown();
        CLICK(FormSchedule, "SpeedBtnFin");
        QCOMPARE(r.app.ShownTexts(), QStringList{QStringLiteral("▼ 不正設定．．．選択入力拒否！")});
        QVERIFY(FormSchedule->isVisible());
        QCOMPARE(FormSchedule->DayText(kStart, 3), ticked ? QStringLiteral("休み") : kBand);
        QCOMPARE(FormSchedule->CheckBox(3)->isChecked(), ticked);
        QCOMPARE(r.Files(), before);
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());

        Finish();
        FormTarget->TimerWorkChgTimer();
        const QString id = QStringLiteral("A000001");
        QCOMPARE(row(r.app, "kovsystemdb22", id).value(3), ticked ? QStringLiteral("休み") : kBand);
        QCOMPARE(row(r.app, "vuvadovudor20", id).mid(7, 4),
                 ticked ? QStringList({"232.0", "29", "0", "1"}) : QStringList({"240.0", "30", "0", "0"}));
    }

    // A band whose hours cannot be read, picked on a day (no stored pattern
    // gives one: the patterns' working grid is set as a fault elsewhere would
    // leave it): the totals cannot be worked out, and the finish step refuses
    // the registration with the schedule error before anything is written.
    // No table failed, so they stay open, and the entry form stays with
    // every day as set; changed and finished again, the days are stored as
    // they stand then.
    void registrationWithoutTotalsRefused()
    {
        Registering r;
        FormData->StringGrid1->SetCell(0, 0, QStringLiteral("ab"));
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        ClickTick(FormSchedule->CheckBox(3));
        PICK(FormSchedule, "ComboBox10", "ab:00 - 17:00");
        const QMap<QString, QString> before = r.Files();
        r.app.ClearShown();
        Finish();
        QCOMPARE(r.app.ShownTexts().mid(1), QStringList{kWorkBrokenOff});
        QCOMPARE(r.Files(), before);
        QVERIFY(FormSchedule->isVisible());
        QVERIFY(FormTarget->isVisible());
        QVERIFY(!MainWindow()->isVisible());
        QCOMPARE(int(MainState->DbConnected), 1);
        for (db::TTable *t : core::TEmployeeTables::Current().All() + QList<db::TTable *>{DataModule1->vuvadovudor20b})
            QVERIFY2(t->Active(), qPrintable(t->TableName()));
        QCOMPARE(FormSchedule->Registered, quint8(0));
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());
        QCOMPARE(FormSchedule->DayText(kStart, 10), QStringLiteral("ab:00 - 17:00"));
        QVERIFY(FormSchedule->CheckBox(3)->isChecked());

        // The 3rd a working day again, the 10th on his own band.
        ClickTick(FormSchedule->CheckBox(3));
        PICK(FormSchedule, "ComboBox10", kBand);
        r.app.ClearShown();
        Finish();
        QCOMPARE(r.app.ShownTexts().size(), 1);  // the question alone
        FormTarget->TimerWorkChgTimer();
        const QString id = QStringLiteral("A000001");
        QCOMPARE(row(r.app, "kovsystemdb22", id).mid(1, 30), QStringList(30, kBand));
        QCOMPARE(row(r.app, "kovsystemdb23", id).value(3), QStringLiteral("3"));
        // 30 days of 8 hours.
        QCOMPARE(row(r.app, "vuvadovudor20", id).mid(7, 4), QStringList({"240.0", "30", "0", "0"}));
    }

    // 26 April to 25 May for 佐藤 花子 (22:0 - 6:0 past midnight, break 45):
    // the 28th a company holiday, 3 May a day off, the spare slot 31.
    void registersOverAMonthEnd()
    {
        Registering r;
        FormSchedule->CheckBox(28)->setEnabled(false);
        FormSchedule->ComboBox(28)->setEnabled(false);
        FormTarget->HolidaysSet = 1;
        GoFor(0 + 1, {"2024", "4", "26", "2024", "5", "25"}, QStringLiteral("45"));
        ClickTick(FormSchedule->CkBox(3));
        Finish();
        FormTarget->TimerWorkChgTimer();
        const QString id = QStringLiteral("A000002");
        const QStringList days = row(r.app, "kovsystemdb21", id).mid(1);
        QCOMPARE(days.mid(0, 6), QStringList({"26", "27", "28", "29", "30", "1"}));
        QCOMPARE(days.mid(29), QStringList({"25", "99"}));
        const QStringList times = row(r.app, "kovsystemdb22", id).mid(1);
        QCOMPARE(times.mid(0, 4), QStringList({"22:0 - 6:0", "22:0 - 6:0", "公休日", "22:0 - 6:0"}));
        QCOMPARE(times.value(7), QStringLiteral("休み"));
        QCOMPARE(times.value(30), QStringLiteral("-"));
        QCOMPARE(row(r.app, "kovsystemdb23", id).value(31), QStringLiteral("space"));
        QCOMPARE(row(r.app, "kovsystemdb25", id), QStringList({id, "22", "0", "6", "0", "45"}));
        // 28 working days of 8 hours less 45 minutes at 1,000 an hour.
        QCOMPARE(row(r.app, "vuvadovudor20", id),
                 QStringList({id, "2024", "4", "26", "2024", "5", "25", "203.0", "28", "1", "1", "22", "0", "6", "0", "203000.0"}));
    }

    void cancelChangesNothing()
    {
        Registering r;
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        const QMap<QString, QString> before = r.Files();
        const QStringList grid = FormData->StringGridMT->Row(0);
        r.app.ClearShown();
        Finish(ui::mrCancel);
        QCOMPARE(r.app.ShownTexts().last(), QStringLiteral("▽ 作成完了キャンセル．．．"));
        QVERIFY(FormSchedule->isVisible());
        QCOMPARE(FormSchedule->Registered, quint8(0));
        QCOMPARE(r.Files(), before);
        QCOMPARE(FormData->StringGridMT->Row(0), grid);
        QCOMPARE(FormTarget->ListBox1->Count(), 3);
        QCOMPARE(FormTarget->TargetName, QStringLiteral("山田 太郎"));
        QCOMPARE(FormEndList->Memo1->LineCount(), 0);
    }

    void refusedWhileTheLayoutRuns()
    {
        Registering r;
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        r.app.ClearShown();
        FormSchedule->ShowBusy = 1;
        CLICK(FormSchedule, "SpeedBtnFin");
        QCOMPARE(r.app.ShownTexts(), QStringList{QStringLiteral("■ 処理中！．．．．．．．")});
        QVERIFY(FormSchedule->isVisible());
    }

    // A real SQLite failure in any of the seven writes, the slots or their
    // totals: the employee's previous schedule, summary and history stay
    // whole in all seven files, the finish step's message, the main window
    // back and reconnecting.
    void failedRegistrationKeepsThePreviousSchedule_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("when");
        for (const char *t : {"kovsystemdb21", "kovsystemdb22", "kovsystemdb23", "kovsystemdb24", "kovsystemdb25",
                              "vuvadovudor20"})
            QTest::newRow(t) << QString::fromLatin1(t) << "UPDATE";
        QTest::newRow("vuvadovudor20b") << "vuvadovudor20b" << "INSERT";
    }

    void failedRegistrationKeepsThePreviousSchedule()
    {
        QFETCH(QString, table);
        QFETCH(QString, when);
        Registering r;
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        r.Refuse(table, qPrintable(when));
        const QMap<QString, QString> before = r.Files();
        r.app.ClearShown();
        Finish();
        QCOMPARE(r.app.ShownTexts().mid(1), QStringList{kFinishFailed});
        QCOMPARE(r.Files(), before);
        QVERIFY(!FormSchedule->isVisible());
        QVERIFY(!FormTarget->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QVERIFY(!FormTarget->HoursConfirmed);
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());
        QCOMPARE(FormEndList->Memo1->LineCount(), 0);
        // The main window's show reconnects.
        r.app.Connect();
        QCOMPARE(int(MainState->DbConnected), 1);
    }

    // An employee without schedule rows is refused whole, none written.
    void missingRowsRefused()
    {
        Registering r;
        DropScheduleRows(QStringLiteral("SA000004"));
        ClickRow(FormTarget->ListBox2, 2);  // 田中 美咲
        PICK(FormTarget, "ComboBoxSHour", "9");
        PICK(FormTarget, "ComboBoxSMini", "00");
        PICK(FormTarget, "ComboBoxEHour", "18");
        PICK(FormTarget, "ComboBoxEMini", "00");
        PICK(FormTarget, "ComboBoxRest", "60");
        SetPeriodPanels({"2024", "4", "1", "2024", "4", "30"});
        CLICK(FormTarget, "SpeedButtonGo");
        const QMap<QString, QString> before = r.Files();
        r.app.ClearShown();
        Finish();
        QCOMPARE(r.app.ShownTexts().mid(1), QStringList{kFinishFailed});
        QCOMPARE(r.Files(), before);
    }

    // The last employee of the list: the counters turn red and blink, the
    // memo tells that every employee is done.
    void lastEmployee()
    {
        Registering r({Staff().first()});
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        Finish();
        QCOMPARE(FormTarget->PnlCnt->Caption(), QStringLiteral("1"));
        QCOMPARE(FormTarget->PnlEndCnt->Caption(), QStringLiteral("1"));
        QCOMPARE(FormTarget->PnlCnt->Color(), QColor(Qt::red));
        QCOMPARE(FormTarget->PnlEndCnt->Color(), QColor(Qt::red));
        QVERIFY(FormTarget->Timer1->Enabled());
        QCOMPARE(FormTarget->Memo1->Lines(),
                 QStringList({"", "", "", kHyphens, QStringLiteral("▽ 全従業員（勤務中）のスケジュール作成完了！"),
                              QStringLiteral("全対象データ数⇒ 1"), QStringLiteral("作成完データ数⇒ 1"), kHyphens}));
    }

    // The counters blink, one second apart, until the creation form is left;
    // leaving it restores the design colours.
    void blinkUntilTheFormIsLeft()
    {
        Registering r({Staff().first()});
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        Finish();
        auto fonts = [] {
            return QList<QColor>{FormTarget->PnlCnt->FontColor(), FormTarget->PnlEndCnt->FontColor(),
                                 ui::TextColor(FormTarget->Memo1)};
        };
        QVERIFY(FormTarget->Timer1->Enabled());
        QTRY_VERIFY_WITH_TIMEOUT(FormTarget->Timer2->Enabled(), 3000);
        QVERIFY(!FormTarget->Timer1->Enabled());
        QCOMPARE(fonts(), (QList<QColor>{Qt::white, Qt::white, QColor(0, 227, 0)}));
        QTRY_VERIFY_WITH_TIMEOUT(FormTarget->Timer1->Enabled(), 3000);
        QVERIFY(!FormTarget->Timer2->Enabled());
        QCOMPARE(fonts(), (QList<QColor>{Qt::black, Qt::black, QColor(128, 0, 255)}));

        TRIGGER(FormTarget, "N4");
        QVERIFY(!FormTarget->Timer1->Enabled() && !FormTarget->Timer2->Enabled());
        QCOMPARE(fonts(), (QList<QColor>{Qt::blue, Qt::blue, Qt::blue}));
        QCOMPARE(FormTarget->PnlCnt->Color(), QColor(0, 198, 0));
        QCOMPARE(FormTarget->PnlEndCnt->Color(), QColor(0, 198, 0));
    }

    // A wage stored before the master form refused it, one that no total can
    // hold, is refused at Go and at the correction's start, before a slot is
    // stored: the connection stays and no file changes. The largest wage is
    // registered and totalled exactly.
    void wageATotalCannotHold_data()
    {
        QTest::addColumn<QString>("command");  // Go or the correction
        QTest::addColumn<double>("wage");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Go, 1e308") << "Go" << 1e308 << true;
        QTest::newRow("Go, one less than the lowest") << "Go" << -100000000.0 << true;
        QTest::newRow("correction, 1e308") << "correction" << 1e308 << true;
        QTest::newRow("correction, just over the largest") << "correction" << 99999999.5 << true;
        QTest::newRow("Go, the largest") << "Go" << 99999999.0 << false;
    }
    void wageATotalCannotHold()
    {
        QFETCH(QString, command);
        QFETCH(double, wage);
        QFETCH(bool, refused);
        QList<seed::Employee> staff = Staff();
        staff[0].With(field::Wage, wage);
        Registering r(staff);
        FormSetDay->TakeValues({QStringLiteral("26"), QStringLiteral("25"), QStringLiteral("オン")});
        ChooseEmployee(0);
        PICK(FormTarget, "ComboBoxRest", "60");
        SetPeriodPanels({"2024", "4", "1", "2024", "4", "30"});
        const QMap<QString, QString> files = r.Files();
        r.app.ClearShown();
        if (command == QLatin1String("Go"))
            CLICK(FormTarget, "SpeedButtonGo");
        else
            TRIGGER(FormTarget, "N10");
        if (!refused) {
            QVERIFY(FormSchedule->isVisible());
            Finish();
            FormTarget->TimerWorkChgTimer();
            // 30 days of 8 hours.
            QCOMPARE(row(r.app, "vuvadovudor20", "A000001").value(15), QStringLiteral("23999999760.0"));
            return;
        }
        QCOMPARE(r.app.ShownTexts(), QStringList{kWorkBrokenOff});
        QVERIFY(!FormSchedule->isVisible());
        QVERIFY(!FormTimeChg->isVisible());
        QVERIFY(FormTarget->isVisible());
        QCOMPARE(FormTarget->WriteMode, quint8(0));
        QCOMPARE(FormTarget->TargetId, QStringLiteral("A000001"));
        for (QWidget *w : QList<QWidget *>{FormTarget->ListBox1, FormTarget->ListBox2, FormTarget->SpeedButtonGo,
                                           FormTarget->PanelA, FormTarget->PanelB})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(int(MainState->DbConnected), 1);
        QCOMPARE(r.Files(), files);
    }

    // A table failure while the entry form refreshes its tables after the
    // registration was stored: the slots keep their totals, the finish
    // step's message, the main window back.
    void failedHideAfterTheRegistrationWasStored()
    {
        Registering r;
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        // The master file gone: the refresh cannot open it again.
        QVERIFY(QFile::rename(file(r.app, "kovsystemdb01"), file(r.app, "kovsystemdb01") + ".away"));
        r.app.ClearShown();
        Finish();
        QCOMPARE(r.app.ShownTexts().mid(1), QStringList{kFinishFailed});
        QCOMPARE(row(r.app, "kovsystemdb22", "A000001").value(1), kBand);
        QCOMPARE(row(r.app, "vuvadovudor20", "A000001").value(7), QStringLiteral("240.0"));
        QCOMPARE(FileRowCount(file(r.app, "vuvadovudor20b"), "vuvadovudor20b"), 1);
        QVERIFY(!FormTarget->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(int(MainState->DbConnected), 0);
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());
        QVERIFY(FormTarget->TargetId.isEmpty());
    }

    // Either failure path of the entry form's hide (the protection recovery
    // on the way back, the finish step's own once the slots are stored),
    // whether its tables fail as they are closed or as they are opened
    // again, leaves the creation form usable once the program is connected
    // again: Go, the pattern button and its menu item, the period and hours.
    void creationFormUsableAfterAFailedHide_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<bool>("closing");
        for (bool finish : {false, true})
            for (bool closing : {true, false})
                QTest::addRow("%s, %s", finish ? "finish" : "back", closing ? "closing fails" : "reopening fails")
                    << finish << closing;
    }
    void creationFormUsableAfterAFailedHide()
    {
        QFETCH(bool, finish);
        QFETCH(bool, closing);
        Registering r;
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        const QString master = file(r.app, "kovsystemdb01");
        if (closing)
            FailNextClose(DataModule1->kovsystemdb01);
        else
            QVERIFY(QFile::rename(master, master + ".away"));
        r.app.ClearShown();
        if (finish)
            Finish();
        else
            TRIGGER(FormSchedule, "N4");
        QVERIFY(!r.app.ShownTexts().isEmpty());
        QCOMPARE(r.app.ShownTexts().last(), finish ? kFinishFailed : DatabaseProtectionMessage());
        QVERIFY(!FormSchedule->isVisible() && !FormTarget->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(int(MainState->DbConnected), 0);

        if (!closing)
            QVERIFY(QFile::rename(master + ".away", master));
        r.app.Connect();
        r.app.ClearShown();
        OPEN_CREATION_FORM();
        QVERIFY(FormTarget->PanelA->isEnabled() && FormTarget->PanelB->isEnabled() && FormTarget->Memo1->isEnabled());
        CLICK(FormTarget, "SpeedButton2");
        QVERIFY(FormTarget2->isVisible());
        FormTarget2->Hide();
        TRIGGER(FormTarget, "N6");
        QVERIFY(FormTarget2->isVisible());
        FormTarget2->Hide();
        GoFor(1, {"2024", "4", "1", "2024", "4", "30"});
        QVERIFY(r.app.ShownTexts().isEmpty());
        QCOMPARE(FormSchedule->Caption(), QStringLiteral("A000002：佐藤 花子"));
    }

    void finishButtonHover()
    {
        Registering r;
        GoFor(0, {"2024", "4", "1", "2024", "4", "30"});
        QTest::mouseMove(FormSchedule->SpeedBtnFin);
        QCOMPARE(FormSchedule->SpeedBtnFin->text(), QStringLiteral("【確定】 山田 太郎"));
        QTest::mouseMove(FormSchedule->GroupBoxCtrl, QPoint(4, 30));
        QCOMPARE(FormSchedule->SpeedBtnFin->text(), QStringLiteral("最終作成登録実行"));
    }
};

TEST_MAIN(TestRegistration)
#include "tst_registration.moc"
