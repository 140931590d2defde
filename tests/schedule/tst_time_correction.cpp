// The correction of single days of a stored schedule as the user makes it:
// the creation form's menu command and its refusals, the correction form's
// memo and day boxes, a correction of a day inside, at the edges of and
// outside the stored period, each stored with its totals and the showing's
// one history record, the creation form let go of when the form is closed,
// and what a real SQLite failure leaves behind.
#include <QGroupBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>

#include "TestMain.h"
#include "platform/host/Clock.h"
#include "master/UnitSetDay.h"
#include "platform/ui/SelectCombo.h"
#include "schedule/TimeCorrectionRules.h"
#include "schedule/UnitTimeChg.h"
#include "tst_registration_fixture.h"

using namespace fixture;

namespace {

const QString kFailed = QStringLiteral("▼ 勤務時間帯修正時実行エラー．．．開発元にご連絡ください．");
const QString kOutside = QStringLiteral("▼ 修正対象日は登録済みの勤務期間外です．．．修正拒否！");
const QString kChooseDay = QStringLiteral("▽ 修正日を選択してください．．．");
const QString kPattern = QStringLiteral("08:00 - 17:00");
const QString kDifferentMonths = QStringLiteral("◆ スケジュールの開始・終了 【月】 は異なる月と決定．");
constexpr int S = TFormTimeChg::StartMonth;
constexpr int E = TFormTimeChg::EndMonth;

// 山田 太郎's schedule of 28 April to 20 May 2024, 23 days of 9:0 - 18:0
// (break 60, 1,000 an hour), stored with its totals; the work period set from
// the 26th to the 25th of the next month; the creation form opened anew with
// him chosen.
class Correcting : public Registering {
public:
    Correcting()
    {
        FormSetDay->TakeValues({QStringLiteral("26"), QStringLiteral("25"), QStringLiteral("オン")});
        GoFor(0, {"2024", "4", "28", "2024", "5", "20"});
        Finish();
        FormTarget->TimerWorkChgTimer();
        TRIGGER(FormTarget, "N4");
        OPEN_CREATION_FORM();
        ChooseEmployee(0);
        app.ClearShown();
    }

    // The menu command, the month question answered.
    void Open(ui::ModalResult answer = ui::mrNo)
    {
        ui::Dialogs::Instance().QueueAnswer(answer);
        TRIGGER(FormTarget, "N10");
        app.ClearShown();
    }

    QStringList Bands() const { return FileRow(app, QStringLiteral("kovsystemdb22"), QStringLiteral("A000001")).mid(1); }
    QStringList Summary() const { return FileRow(app, QStringLiteral("vuvadovudor20"), QStringLiteral("A000001")); }
    int HistoryCount() const
    {
        return FileRowCount(TableFile(app, QStringLiteral("vuvadovudor20b")), QStringLiteral("vuvadovudor20b"));
    }
};

// A day ticked, a band picked, the button pressed.
void correct(int month, int day, const QString &band)
{
    ClickTick(FormTimeChg->DayBox(month, day));
    PICK(FormTimeChg, "ComboBox1", band);
    CLICK(FormTimeChg, "SpeedButtonGo");
}

QString disabled(int month)
{
    QStringList out;
    for (int d = 1; d <= 31; ++d)
        if (!FormTimeChg->DayBox(month, d)->isEnabled())
            out << QString::number(d);
    return out.join(QLatin1Char(','));
}

QString hidden(int month)
{
    QStringList out;
    for (int d = 1; d <= 31; ++d)
        if (FormTimeChg->DayBox(month, d)->isHidden())
            out << QString::number(d);
    return out.join(QLatin1Char(','));
}

// A line of the memo lies wholly inside the memo's visible area.
bool memoLineInView(int line)
{
    ui::TMemo *memo = FormTimeChg->Memo1;
    const QTextCursor at(memo->document()->findBlockByNumber(line));
    return memo->viewport()->rect().contains(memo->cursorRect(at));
}

QString range(int a, int b)
{
    QStringList out;
    for (int d = a; d <= b; ++d)
        out << QString::number(d);
    return out.join(QLatin1Char(','));
}

}  // namespace

class TestTimeCorrection : public QObject {
    Q_OBJECT
private slots:
    void openingRefusals_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("busy") << "busy" << "■ 処理中！．．．．．．．";
        QTest::newRow("no work period set") << "no period"
                                            << "【初期設定必要】\r\n\r\n当該機能を実行するには，ｽｹｼﾞｭｰﾙ関連初期設定の「勤務開始・終了日設定」項目で，"
                                               "スケジュール開始日・終了日の初期設定が必要です．\r\n\r\n初期設定完了後，再度実行してください．"
                                               "\r\n\r\n機能起動拒否！";
        QTest::newRow("nobody chosen") << "nobody" << "▽ スケジュールング対象の従業員を選択してください．．．";
    }

    void openingRefusals()
    {
        QFETCH(QString, state);
        QFETCH(QString, message);
        Registering r;
        FormSetDay->TakeValues({QStringLiteral("26"), QStringLiteral("25"), QStringLiteral("オン")});
        if (state != QLatin1String("nobody"))
            ChooseEmployee(0);
        if (state == QLatin1String("busy"))
            FormTarget->Busy = 1;
        if (state == QLatin1String("no period"))
            FormSetDay->TakeValues({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
        r.app.ClearShown();
        TRIGGER(FormTarget, "N10");
        QCOMPARE(r.app.ShownTexts(), QStringList{message});
        QVERIFY(!FormTimeChg->isVisible());
        QCOMPARE(FormTarget->WriteMode, quint8(0));
        QVERIFY(FormTarget->SpeedButtonGo->isEnabled());
    }

    // The memo lists the stored days and counts; the boxes follow the
    // configured period and the lengths of the stored period's months
    // (April, 30 days, and May, 31 days).
    void showLaysOutTheForm()
    {
        Correcting c;
        ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
        TRIGGER(FormTarget, "N10");
        QCOMPARE(c.app.ShownTexts().mid(1), QStringList{kDifferentMonths});
        QVERIFY(FormTimeChg->isVisible());
        QCOMPARE(FormTimeChg->Caption(), QStringLiteral("指定日個別時間帯修正．．．【A000001】 山田 太郎"));
        QCOMPARE(FormTimeChg->GroupBoxMsg->title(), QStringLiteral("⇒ 【山田 太郎】 勤務時間帯修正完了情報"));
        QCOMPARE(FormTimeChg->size(), QSize(707, 636));
        QCOMPARE(FormTimeChg->SameMonth, quint8(0));
        QCOMPARE(FormTarget->WriteMode, quint8(1));
        QVERIFY(!FormTarget->ListBox1->isEnabled() && !FormTarget->SpeedButtonGo->isEnabled());
        const QStringList memo = FormTimeChg->Memo1->Lines();
        QCOMPARE(memo.first(), QStringLiteral("【現在の勤務時間帯】"));
        QCOMPARE(memo.value(1), QStringLiteral(" 28日＝9:0 - 18:0"));
        QCOMPARE(memo.value(23), QStringLiteral(" 20日＝9:0 - 18:0"));
        QCOMPARE(memo.mid(24), QStringList({"", " ◎勤務数 ⇒ 23  ○公休日 ⇒ 0  ○休み ⇒ 0", QString(45, '-')}));
        QCOMPARE(disabled(S), range(1, 25));
        QCOMPARE(disabled(E), range(26, 31));
        QCOMPARE(hidden(S), QStringLiteral("31"));
        QCOMPARE(hidden(E), QString());
        QVERIFY(FormTimeChg->GroupBoxEnd->isVisible());
        QCOMPARE(FormTimeChg->ComboBox1->Items(),
                 QStringList({"08:00 - 17:00", "09:00 - 18:00", "休み", "公休日"}));
        QCOMPARE(FormData->StringGridDay->Row(0).mid(0, 5), QStringList({"A000001", "28", "29", "30", "1"}));
        QCOMPARE(FormData->StringGridWeek->Row(0).join(QString()), QString());

        // Same-month mode with the start after the end offers no day.
        FormTimeChg->close();
        c.Open(ui::mrYes);
        QCOMPARE(FormTimeChg->SameMonth, quint8(1));
        QCOMPARE(disabled(S), range(1, 31));
        QVERIFY(!FormTimeChg->GroupBoxEnd->isVisible());
        // Closed without a correction: nothing for the timer, the creation form free again.
        FormTimeChg->close();
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());
        QVERIFY(FormTarget->ListBox1->isEnabled() && FormTarget->SpeedButtonGo->isEnabled());
    }

    void choosingDayAndBand()
    {
        Correcting c;
        c.Open();
        PICK(FormTimeChg, "ComboBox1", kPattern);
        QCOMPARE(c.app.ShownTexts(), QStringList{kChooseDay});
        QVERIFY(FormTimeChg->PnlWorkTime->Caption().isEmpty());
        c.app.ClearShown();
        CLICK(FormTimeChg, "SpeedButtonGo");
        QCOMPARE(c.app.ShownTexts(), QStringList{kChooseDay});

        ClickTick(FormTimeChg->CheckBox(29));
        QCOMPARE(FormTimeChg->Memo1->Lines().last(), QStringLiteral("□ 開始月（当月） 【29日】 を選択しました．"));
        QVERIFY(!FormTimeChg->GroupBoxFnt->isEnabled() && !FormTimeChg->GroupBoxEnd->isEnabled());
        c.app.ClearShown();
        CLICK(FormTimeChg, "SpeedButtonGo");
        QCOMPARE(c.app.ShownTexts(), QStringList{QStringLiteral("▽ 勤務時間帯を選択してください．．．")});
        for (const char *band : {"休み", "公休日", "08:00 - 17:00"})
            PICK(FormTimeChg, "ComboBox1", QString::fromUtf8(band));
        QCOMPARE(FormTimeChg->PnlWorkTime->Caption(), kPattern);
    }

    // The memo opens on its heading, not on its last lines; a line that a
    // day choice or a correction adds comes into view as it is added.
    void memoFollowsItsLines()
    {
        Correcting c;
        c.Open();
        ui::TMemo *memo = FormTimeChg->Memo1;
        QCOMPARE(memo->Lines().first(), QStringLiteral("【現在の勤務時間帯】"));
        // More lines than the memo shows at once.
        QVERIFY(memo->verticalScrollBar()->maximum() > 0);
        QVERIFY(memoLineInView(0));
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        QVERIFY(!memoLineInView(memo->LineCount() - 1));

        ClickTick(FormTimeChg->CheckBox(28));
        QVERIFY(memoLineInView(memo->LineCount() - 1));
        PICK(FormTimeChg, "ComboBox1", QStringLiteral("休み"));
        CLICK(FormTimeChg, "SpeedButtonGo");
        QCOMPARE(memo->Lines().value(memo->LineCount() - 3),
                 sched::CorrectionMemoLine(true, 28, kBand, QStringLiteral("休み")));
        QVERIFY(memoLineInView(memo->LineCount() - 1));
        QVERIFY(memoLineInView(memo->LineCount() - 3));

        // The next showing opens on its heading again.
        FormTimeChg->close();
        c.Open();
        QVERIFY(memoLineInView(0));
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
    }

    // A correction of a day inside or at the edges of the stored period
    // stores its slot; a day the stored period lacks is refused, nothing
    // written or logged, and can be chosen again.
    void correctingADay_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("slot");  // 1 to 31, 0 when refused
        QTest::addColumn<bool>("countsChange");
        QTest::newRow("first day of the stored period") << S << 28 << "休み" << 1 << true;
        QTest::newRow("inside, start month") << S << 30 << "08:00 - 17:00" << 3 << false;
        QTest::newRow("first day of the end month") << E << 1 << "公休日" << 4 << true;
        QTest::newRow("last day of the stored period") << E << 20 << "08:00 - 17:00" << 23 << false;
        QTest::newRow("the day before the stored period") << S << 27 << "休み" << 0 << false;
        QTest::newRow("the configured first day, outside") << S << 26 << "休み" << 0 << false;
        QTest::newRow("the day after the stored period") << E << 21 << "休み" << 0 << false;
        QTest::newRow("the configured last day, outside") << E << 25 << "08:00 - 17:00" << 0 << false;
    }

    void correctingADay()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, band);
        QFETCH(int, slot);
        QFETCH(bool, countsChange);
        Correcting c;
        c.Open();
        const QStringList before = c.Bands();
        const int logged = FormLog->Lines().size();
        const int memo = FormTimeChg->Memo1->LineCount();
        correct(month, day, band);
        const bool start = month == S;
        if (slot == 0) {
            QCOMPARE(c.app.ShownTexts(), QStringList{kOutside});
            QCOMPARE(c.Bands(), before);
            QCOMPARE(FormLog->Lines().size(), logged);
            QCOMPARE(FormTimeChg->Memo1->LineCount(), memo + 1);  // the day chosen, nothing more
            QVERIFY(!FormTimeChg->DayBox(month, day)->isChecked());
            QVERIFY(FormTimeChg->DayBox(month, day)->isEnabled());
            QVERIFY(FormTimeChg->GroupBoxFnt->isEnabled() && FormTimeChg->GroupBoxEnd->isEnabled());
            QCOMPARE(FormTimeChg->Corrected, quint8(0));
            FormTimeChg->close();
            QVERIFY(!FormTarget->TimerWorkChg->Enabled());
            return;
        }
        QCOMPARE(c.app.ShownTexts(), QStringList{sched::CorrectionDoneMessage(start, day)});
        QStringList after = before;
        after[slot - 1] = band;
        QCOMPARE(c.Bands(), after);
        QCOMPARE(FormData->StringGridTime->Cells(slot, 0), band);
        const QStringList memoAdded = FormTimeChg->Memo1->Lines().mid(memo + 1);
        QCOMPARE(memoAdded.first(), sched::CorrectionMemoLine(start, day, kBand, band));
        QCOMPARE(memoAdded.size(), countsChange ? 3 : 1);
        QStringList logAdded = FormLog->Lines().mid(logged);
        QCOMPARE(logAdded.first(),
                 sched::CorrectionLogLine(start, day, kBand, band, QStringLiteral("A000001"), QStringLiteral("山田 太郎")));
        QCOMPARE(logAdded.size(), countsChange ? 2 : 1);
        // Ready for the next day; the corrected day stays ticked and closed.
        QVERIFY(FormTimeChg->GroupBoxFnt->isEnabled() && FormTimeChg->SpeedButtonGo->isEnabled());
        QVERIFY(FormTimeChg->PnlWorkTime->Caption().isEmpty());
        QCOMPARE(FormTimeChg->ComboBox1->currentText(), QStringLiteral("勤務時間帯選択"));
        QVERIFY(FormTimeChg->DayBox(month, day)->isChecked() && !FormTimeChg->DayBox(month, day)->isEnabled());
        QCOMPARE(FormTimeChg->Corrected, quint8(1));
    }

    // A ticked day is the slot of the stored period holding that day number,
    // whatever month today is; the day boxes follow the stored period's
    // months. Corrected to a day off, the totals lose that day's 8 hours.
    void correctionFollowsTheStoredPeriod_data()
    {
        QTest::addColumn<QStringList>("period");
        QTest::addColumn<QDate>("today");  // of the correction; the schedule was made on 1 April 2024
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("hiddenStart");
        QTest::addColumn<QString>("hiddenEnd");
        QTest::addColumn<QStringList>("totals");  // 実労時間, 勤務日数, 公休日数, 私的休数 after it
        const QStringList aprilMay{"2024", "4", "26", "2024", "5", "25"};
        const QStringList mayJune{"2024", "5", "26", "2024", "6", "25"};
        const QStringList janFeb{"2025", "1", "26", "2025", "2", "25"};
        const QDate may3(2024, 5, 3);
        QTest::newRow("second month of the period, start box") << aprilMay << may3 << S << 28 << 3 << "31" << ""
                                                               << QStringList{"232.0", "29", "0", "1"};
        QTest::newRow("second month of the period, end box") << aprilMay << may3 << E << 10 << 15 << "31" << ""
                                                             << QStringList{"232.0", "29", "0", "1"};
        QTest::newRow("period starting next month, start box") << mayJune << TestApp::Today() << S << 26 << 1 << ""
                                                               << "31" << QStringList{"240.0", "30", "0", "1"};
        QTest::newRow("period starting next month, end box") << mayJune << TestApp::Today() << E << 10 << 16 << ""
                                                             << "31" << QStringList{"240.0", "30", "0", "1"};
        QTest::newRow("31 January corrected in February") << janFeb << QDate(2025, 2, 3) << S << 31 << 6 << ""
                                                          << "29,30,31" << QStringList{"240.0", "30", "0", "1"};
    }

    void correctionFollowsTheStoredPeriod()
    {
        QFETCH(QStringList, period);
        QFETCH(QDate, today);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, slot);
        QFETCH(QString, hiddenStart);
        QFETCH(QString, hiddenEnd);
        QFETCH(QStringList, totals);
        const QStringList workPeriod{QStringLiteral("26"), QStringLiteral("25"), QStringLiteral("0")};
        Registering r;
        FormSetDay->TakeValues(workPeriod);
        GoFor(0, period);
        Finish();
        FormTarget->TimerWorkChgTimer();
        TRIGGER(FormTarget, "N4");
        if (today != TestApp::Today()) {
            // The program started again on the day of the correction.
            r.app.Stop();
            host::SetNow(QDateTime(today, TestApp::Now().time()));
            r.app.Start();
            MainWindow()->Show();
            r.app.Connect();
            FormSetDay->TakeValues(workPeriod);
        }
        OPEN_CREATION_FORM();
        ChooseEmployee(0);
        ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
        TRIGGER(FormTarget, "N10");
        QCOMPARE(hidden(S), hiddenStart);
        QCOMPARE(hidden(E), hiddenEnd);
        const QString id = QStringLiteral("A000001");
        QStringList bands = FileRow(r.app, QStringLiteral("kovsystemdb22"), id).mid(1);
        r.app.ClearShown();
        correct(month, day, QStringLiteral("休み"));
        QCOMPARE(r.app.ShownTexts(), QStringList{sched::CorrectionDoneMessage(month == S, day)});
        bands[slot - 1] = QStringLiteral("休み");
        QCOMPARE(FileRow(r.app, QStringLiteral("kovsystemdb22"), id).mid(1), bands);
        FormTimeChg->close();
        FormTarget->TimerWorkChgTimer();
        QCOMPARE(FileRow(r.app, QStringLiteral("vuvadovudor20"), id).mid(7, 4), totals);
    }

    // The correction command while a schedule is being made is refused; the
    // schedule then stores its own period, counts and hours.
    void correctionCommandWhileTheEntryFormIsOpen()
    {
        Registering r;
        FormSetDay->TakeValues({QStringLiteral("26"), QStringLiteral("25"), QStringLiteral("オン")});
        GoFor(0, {"2024", "4", "28", "2024", "5", "20"});
        r.app.ClearShown();
        TRIGGER(FormTarget, "N10");
        QCOMPARE(r.app.ShownTexts(), QStringList{QStringLiteral("■ 処理中！．．．．．．．")});
        QVERIFY(!FormTimeChg->isVisible());
        QCOMPARE(FormTarget->WriteMode, quint8(0));
        QVERIFY(!FormTarget->ListBox1->isEnabled() && !FormTarget->PanelA->isEnabled());
        Finish();
        FormTarget->TimerWorkChgTimer();
        // 23 days of 8 hours at 1,000 an hour.
        QCOMPARE(FileRow(r.app, QStringLiteral("vuvadovudor20"), QStringLiteral("A000001")),
                 QStringList({"A000001", "2024", "4", "28", "2024", "5", "20", "184.0", "23", "0", "0", "9", "0", "18", "0",
                              "184000.0"}));
    }

    // After corrections the employee stays chosen until the creation form's
    // timer lets go of him: a click on another employee in that second
    // changes nothing, and leaving the creation form lets go of him at once.
    // His totals went with the corrections.
    void correctedEmployeeKeptUntilReleased_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("another employee clicked") << false;
        QTest::newRow("creation form left and another chosen") << true;
    }

    void correctedEmployeeKeptUntilReleased()
    {
        QFETCH(bool, leave);
        Correcting c;
        c.Open();
        correct(S, 30, kPattern);
        correct(E, 10, QStringLiteral("休み"));
        const QStringList other = FileRow(c.app, QStringLiteral("vuvadovudor20"), QStringLiteral("A000002"));
        FormTimeChg->close();
        QVERIFY(FormTarget->TimerWorkChg->Enabled());
        for (QWidget *w : QList<QWidget *>{FormTarget->ListBox1, FormTarget->ListBox2, FormTarget->SpeedButtonGo})
            QVERIFY(!w->isEnabled());
        c.app.ClearShown();
        TRIGGER(FormTarget, "N10");
        QCOMPARE(c.app.ShownTexts(), QStringList{QStringLiteral("■ 処理中！．．．．．．．")});
        if (leave) {
            TRIGGER(FormTarget, "N4");
            QVERIFY(!FormTarget->TimerWorkChg->Enabled());
            OPEN_CREATION_FORM();
            ChooseEmployee(1);
        } else {
            ClickRow(FormTarget->ListBox2, 1);
            FormTarget->TimerWorkChgTimer();
            QCOMPARE(FormTarget->TargetId, QStringLiteral("A000001"));
            for (QWidget *w : QList<QWidget *>{FormTarget->ListBox1, FormTarget->ListBox2, FormTarget->SpeedButtonGo})
                QVERIFY(w->isEnabled());
        }
        QCOMPARE(c.app.ShownTexts().mid(1), QStringList{});
        // 22 days of 8 hours (the pattern also spans 9 hours) at 1,000 an hour.
        QCOMPARE(c.Summary(), QStringList({"A000001", "2024", "4", "28", "2024", "5", "20", "176.0", "22", "0", "1", "9",
                                           "0", "18", "0", "176000.0"}));
        QCOMPARE(c.HistoryCount(), 2);
        QCOMPARE(FileRow(c.app, QStringLiteral("vuvadovudor20"), QStringLiteral("A000002")), other);
    }

    // Two days corrected (a band, and a working day to "休み"): each is
    // stored with its totals, which keep the stored period and main work
    // time; the showing leaves one history record, set again by the second.
    // Closed, the form hands the employee back a second later, writing
    // nothing more.
    void correctionsStoredWithTheirTotals()
    {
        Correcting c;
        c.Open();
        correct(S, 30, kPattern);
        // 23 days of 8 hours (the pattern also spans 9 hours) at 1,000 an hour.
        QStringList summary{"A000001", "2024", "4", "28", "2024", "5", "20", "184.0", "23", "0", "0",
                            "9", "0", "18", "0", "184000.0"};
        QCOMPARE(c.Summary(), summary);
        QCOMPARE(c.HistoryCount(), 2);
        QCOMPARE(FileRows(TableFile(c.app, "vuvadovudor20b"), "vuvadovudor20b").last(), QStringList{"2"} + summary);
        correct(E, 10, QStringLiteral("休み"));
        QCOMPARE(FormTimeChg->Memo1->Lines().mid(FormTimeChg->Memo1->LineCount() - 2),
                 QStringList({" ◎勤務数 ⇒ 22  ○公休日 ⇒ 0  ○休み ⇒ 1", QString(45, '-')}));
        QCOMPARE(FormLog->Lines().last(),
                 QStringLiteral("【指定日個別時間帯修正】 ．．．A000001：山田 太郎 ■ 勤務修正後．．．◎勤務数 ⇒ 22  ○公休日 ⇒ 0  ○休み ⇒ 1"));
        // 22 days of 8 hours.
        summary = QStringList{"A000001", "2024", "4", "28", "2024", "5", "20", "176.0", "22", "0", "1",
                              "9", "0", "18", "0", "176000.0"};
        QCOMPARE(c.Summary(), summary);
        QCOMPARE(c.HistoryCount(), 2);
        QCOMPARE(FileRows(TableFile(c.app, "vuvadovudor20b"), "vuvadovudor20b").last(), QStringList{"2"} + summary);
        QCOMPARE(FormData->StringGridWeek->Row(0).mid(0, 10),
                 QStringList({"2024", "4", "28", "2024", "5", "20", "9", "0", "18", "0"}));
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());

        const QMap<QString, QString> stored = c.Files();
        FormTimeChg->close();
        QVERIFY(!FormTimeChg->isVisible());
        QVERIFY(FormTarget->TimerWorkChg->Enabled());
        c.app.ClearShown();
        FormTarget->TimerWorkChgTimer();
        QCOMPARE(c.app.ShownTexts(), QStringList{});
        QCOMPARE(c.Files(), stored);
        QCOMPARE(FormTarget->TargetId, QStringLiteral("A000001"));
        QVERIFY(FormTarget->ListBox1->isEnabled() && FormTarget->SpeedButtonGo->isEnabled());

        // The next showing has a history record of its own.
        c.Open();
        correct(E, 13, QStringLiteral("休み"));
        QCOMPARE(c.HistoryCount(), 3);
    }

    // Leaving the creation form takes the correction form with it: what it
    // shows is the schedule of the employee chosen there, and the corrections
    // it stored get their totals on the way out.
    void leavingTheCreationFormEndsTheCorrection()
    {
        Correcting c;
        c.Open();
        correct(S, 30, kPattern);
        correct(E, 10, QStringLiteral("休み"));
        const QStringList otherBands = FileRow(c.app, QStringLiteral("kovsystemdb22"), QStringLiteral("A000002"));
        c.app.ClearShown();
        TRIGGER(FormTarget, "N4");
        QVERIFY(!FormTimeChg->isVisible());
        QCOMPARE(c.app.ShownTexts(), QStringList{});
        QCOMPARE(c.Summary(), QStringList({"A000001", "2024", "4", "28", "2024", "5", "20", "176.0", "22", "0", "1",
                                           "9", "0", "18", "0", "176000.0"}));
        QCOMPARE(c.HistoryCount(), 2);
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());

        // Another employee chosen on the form opened again has nothing
        // corrected with the first one's days.
        OPEN_CREATION_FORM();
        ChooseEmployee(1);
        QVERIFY(!FormTimeChg->isVisible());
        QCOMPARE(FileRow(c.app, QStringLiteral("kovsystemdb22"), QStringLiteral("A000002")), otherBands);
    }

    // Leaving after a correction writes nothing more and shows nothing: the
    // totals went with the correction.
    void leavingAfterACorrectionWritesNothing()
    {
        Correcting c;
        c.Open();
        correct(S, 30, kPattern);
        const QMap<QString, QString> stored = c.Files();
        c.Refuse(QStringLiteral("vuvadovudor20"), "UPDATE");
        c.Refuse(QStringLiteral("vuvadovudor20b"), "INSERT");
        c.app.ClearShown();
        TRIGGER(FormTarget, "N4");
        QVERIFY(!FormTimeChg->isVisible());
        QCOMPARE(c.app.ShownTexts(), QStringList{});
        QCOMPARE(c.Files(), stored);
        QCOMPARE(c.Summary().value(7), QStringLiteral("184.0"));
        QVERIFY(MainWindow()->isVisible());
    }

    // A failed correction, in its band or its totals, puts its grid cell
    // back and stores nothing of itself: bands, summary and history stay as
    // the corrections stored before it left them.
    void failedCorrection_data()
    {
        QTest::addColumn<bool>("oneStoredBefore");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<int>("history");
        QTest::newRow("the first correction, its band") << false << "kovsystemdb22" << "UPDATE" << "184.0" << 1;
        QTest::newRow("after a stored one, its band") << true << "kovsystemdb22" << "UPDATE" << "176.0" << 2;
        QTest::newRow("its summary") << false << "vuvadovudor20" << "UPDATE" << "184.0" << 1;
        QTest::newRow("its history record") << false << "vuvadovudor20b" << "INSERT" << "184.0" << 1;
        QTest::newRow("after a stored one, the showing's history record")
            << true << "vuvadovudor20b" << "UPDATE" << "176.0" << 2;
    }

    void failedCorrection()
    {
        QFETCH(bool, oneStoredBefore);
        QFETCH(QString, table);
        QFETCH(QString, when);
        QFETCH(QString, hours);
        QFETCH(int, history);
        Correcting c;
        c.Open();
        if (oneStoredBefore)
            correct(S, 30, QStringLiteral("休み"));
        const QStringList stored = c.Bands();
        const QList<QStringList> records = FileRows(TableFile(c.app, "vuvadovudor20b"), "vuvadovudor20b");
        c.Refuse(table, qPrintable(when));
        c.app.ClearShown();
        correct(E, 10, QStringLiteral("休み"));
        QCOMPARE(c.app.ShownTexts(), QStringList{kFailed});
        QCOMPARE(c.Bands(), stored);
        QCOMPARE(FormData->StringGridTime->Cells(13, 0), kBand);  // 10 May put back
        QCOMPARE(c.Summary().value(7), hours);
        QCOMPARE(c.HistoryCount(), history);
        QCOMPARE(FileRows(TableFile(c.app, "vuvadovudor20b"), "vuvadovudor20b"), records);
        QVERIFY(!FormTimeChg->isVisible());
        QVERIFY(FormTarget->isVisible());
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());
        QVERIFY(!DataModule1->kovsystemdb22->Active());
        QCOMPARE(int(MainState->DbConnected), 1);
    }

    // A stored band that is no time band (a file written by hand): the
    // totals cannot be worked out, and the correction is refused with the
    // schedule error, nothing stored. No table failed: they stay open, and
    // the next employee chosen in the creation form is read and registered
    // without a word.
    void correctionWithoutTotalsRefused_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("a word") << "abc";
        QTest::newRow("a band cut short") << "9:0 - 18";
    }

    void correctionWithoutTotalsRefused()
    {
        QFETCH(QString, stored);
        Correcting c;
        c.app.Stop();
        ExecSqlChecked(TableFile(c.app, QStringLiteral("kovsystemdb22")),
                       QStringLiteral("UPDATE kovsystemdb22 SET \"%1\" = '%2' WHERE \"%3\" = 'A000001';")
                           .arg(field::Time(5), stored, field::ManageId));
        c.app.Start();
        MainWindow()->Show();
        c.app.Connect();
        FormSetDay->TakeValues({QStringLiteral("26"), QStringLiteral("25"), QStringLiteral("オン")});
        OPEN_CREATION_FORM();
        ChooseEmployee(0);
        c.Open();
        const QMap<QString, QString> before = c.Files();
        correct(E, 10, QStringLiteral("休み"));
        QCOMPARE(c.app.ShownTexts(), QStringList{kWorkBrokenOff});
        QCOMPARE(c.Files(), before);
        QCOMPARE(c.Bands().value(4), stored);
        QCOMPARE(c.Bands().value(12), kBand);
        QCOMPARE(c.HistoryCount(), 1);
        QCOMPARE(FormData->StringGridTime->Cells(13, 0), kBand);
        QVERIFY(!FormTimeChg->isVisible());
        QVERIFY(FormTarget->isVisible());
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());
        QCOMPARE(int(MainState->DbConnected), 1);

        c.app.ClearShown();
        ChooseEmployee(1);
        QCOMPARE(c.app.ShownTexts(), QStringList{});
        QVERIFY(FormTarget->isVisible());
        QVERIFY(!MainWindow()->isVisible());
        QCOMPARE(FormTarget->TargetId, QStringLiteral("A000002"));
        QCOMPARE(FormTarget->PanelSHour->Caption(), QStringLiteral("22"));
        GoFor(1, {"2024", "4", "28", "2024", "5", "20"}, QStringLiteral("45"));
        Finish();
        QCOMPARE(c.app.ShownTexts().size(), 1);  // the question alone
        QCOMPARE(FileRow(c.app, QStringLiteral("kovsystemdb22"), QStringLiteral("A000002")).value(1),
                 QStringLiteral("22:0 - 6:0"));
        QCOMPARE(FileRow(c.app, QStringLiteral("vuvadovudor20"), QStringLiteral("A000002")).value(1),
                 QStringLiteral("2024"));
        QCOMPARE(c.HistoryCount(), 2);
    }

    void failedShow()
    {
        Correcting c;
        FormSetDay->PanelSday->SetCaption(QStringLiteral("x"));
        ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
        TRIGGER(FormTarget, "N10");
        QCOMPARE(c.app.ShownTexts().mid(1), QStringList({kDifferentMonths, kFailed}));
        QVERIFY(!FormTimeChg->isVisible());
        QVERIFY(FormTarget->isVisible());
        QVERIFY(!DataModule1->kovsystemdb21->Active() && !DataModule1->kovsystemdb22->Active());
        QCOMPARE(int(MainState->DbConnected), 1);
    }

    // An employee registered but never scheduled: the user is told, the form
    // stays usable.
    void noScheduleStored()
    {
        Correcting c;
        TDataModule1 *dm = DataModule1;
        dm->Database1->WriteTogether({dm->kovsystemdb21, dm->kovsystemdb22}, [&] {
            for (db::TTable *t : {dm->kovsystemdb21, dm->kovsystemdb22}) {
                QVERIFY(core::LocateEmployee(t, QStringLiteral("A000002")));
                t->Edit();
                for (int n = 1; n <= 31; ++n)
                    t == dm->kovsystemdb21 ? t->FieldByName(field::Day(n)).SetAsInteger(99)
                                           : t->FieldByName(field::Time(n)).SetAsString(QStringLiteral("-"));
                t->Post();
                t->SetFiltered(false);
            }
        });
        ChooseEmployee(1);
        ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
        c.app.ClearShown();
        TRIGGER(FormTarget, "N10");
        QCOMPARE(c.app.ShownTexts().mid(2), QStringList{sched::NoScheduleMessage(QStringLiteral("佐藤 花子"))});
        QVERIFY(FormTimeChg->isVisible());
        QCOMPARE(FormTimeChg->Memo1->Lines(),
                 QStringList({"【現在の勤務時間帯】", "", " ◎勤務数 ⇒ 0  ○公休日 ⇒ 0  ○休み ⇒ 0", QString(45, '-'),
                              "☆既存のｽｹｼﾞｭｰﾙ・ﾃﾞｰﾀがありません．．．未作成・未登録", QString(45, '-')}));
    }
};

TEST_MAIN(TestTimeCorrection)
#include "tst_time_correction.moc"
