// The schedule list engine on fixture tables: which employees get a band, in
// what order, the count it corrects, the cap, and its failures. Printed with
// the B4 time-band list to the recording back end.
#include <QtTest>

#include "TestMain.h"
#include "ScheduleFixture.h"
#include "TestSupport.h"
#include "core/EmployeeTables.h"
#include "core/UnitDataModule.h"
#include "platform/report/Canvas.h"
#include "print/repUnitScheB4.h"

using seed::Employee;

namespace {

const QString kPrintError = QStringLiteral("▼ 印刷実行時エラー！．．．開発元にご連絡ください．");

struct Run {
    QStringList ids;   // the bands' IDs, in print order
    QString summary;   // the count the summary printed
    bool ok = false;
};

struct Lists {
    TestApp app;
    fixture::ListChoice wizard;
    std::unique_ptr<TQRListFormScheB4> list;

    explicit Lists(const QList<Employee> &staff)
    {
        app.Start();
        app.Connect();
        app.Seed(staff);
        list = std::make_unique<TQRListFormScheB4>(nullptr, wizard);
        app.ClearShown();
    }
    Run print()
    {
        report::Recording rec;
        Run run;
        run.ok = list->QuickRepSche.PrintTo(rec).ok;
        for (const auto &page : rec.pages) {
            for (const report::TextOp *t : page.FindAll(QStringLiteral("QRLabel69")))
                run.ids << t->text;
            if (const report::TextOp *t = page.Find(QStringLiteral("QRLblRecordCnt")))
                run.summary = t->text;
        }
        return run;
    }
    QString line3() const { return wizard.lines.value(schedlist::CountLineIndex); }
};

QList<Employee> staffOf(const QStringList &ids)
{
    QList<Employee> staff;
    for (const QString &id : ids)
        staff << fixture::Scheduled(id);
    return staff;
}

void verifyRestored()
{
    for (db::TTable *t : core::TEmployeeTables::Current().WithoutRests()) {
        QVERIFY2(!t->Filtered(), qPrintable(t->TableName()));
        QVERIFY2(t->RecordCount() == 0 || t->RecNo() == 0, qPrintable(t->TableName()));
    }
}

}  // namespace

class TestScheduleListEngine : public QObject {
    Q_OBJECT

private slots:
    // The group decides who prints; the count and the list agree.
    void selection_data()
    {
        QTest::addColumn<qint8>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("all employed") << qint8(1) << QString() << QStringList{"A000001", "A000003", "HA000005", "KA000004"};
        QTest::newRow("kind") << qint8(2) << QStringLiteral("パート") << QStringList{"A000003", "HA000005"};
        QTest::newRow("department") << qint8(3) << QStringLiteral("営業") << QStringList{"A000001"};
        QTest::newRow("department with a blank") << qint8(3) << QStringLiteral("営業 ") << QStringList{"KA000004"};
        QTest::newRow("store code") << qint8(4) << QStringLiteral("S02") << QStringList{"A000003", "KA000004"};
        QTest::newRow("employee code") << qint8(5) << QStringLiteral("S02") << QStringList{"HA000005"};
        QTest::newRow("code with a trailing blank") << qint8(4) << QStringLiteral("S02 ") << QStringList{};
        QTest::newRow("nobody chosen") << qint8(2) << QString() << QStringList{};
        QTest::newRow("no target") << qint8(0) << QString() << QStringList{};
        QTest::newRow("unknown target") << qint8(6) << QString() << QStringList{};
    }
    void selection()
    {
        QFETCH(qint8, type);
        QFETCH(QString, value);
        QFETCH(QStringList, printed);
        QList<Employee> staff = staffOf({"A000001", "A000002", "A000003", "KA000004", "HA000005"});
        staff[0].With(field::Section, QStringLiteral("営業"));
        staff[1].status = QStringLiteral("退社済");  // left: never printed, whatever his fields
        staff[1].With(field::Kind, QStringLiteral("パート")).With(field::StoreCode, QStringLiteral("S02"));
        staff[2].With(field::Kind, QStringLiteral("パート")).With(field::StoreCode, QStringLiteral("S02"));
        staff[3].With(field::Section, QStringLiteral("営業 ")).With(field::StoreCode, QStringLiteral("S02"));
        staff[4].With(field::Kind, QStringLiteral("パート"))
            .With(field::Section, QStringLiteral("営業部"))
            .With(field::EmployeeCode, QStringLiteral("S02"));
        Lists t(staff);
        t.wizard.count(type, value);
        QCOMPARE(t.wizard.TargetCount, quint32(schedlist::ValidTarget(type) ? printed.size() : 0));
        const Run run = t.print();
        QVERIFY(run.ok);
        QCOMPARE(run.ids, printed);
        QCOMPARE(run.summary, QString::number(printed.size()));
        QVERIFY(t.app.ShownTexts().isEmpty());
        verifyRestored();
    }

    void bandIdAndNameAreTheBandsEmployee()
    {
        QList<Employee> staff = staffOf({"A000001", "A000002"});
        staff[1].surname = QStringLiteral("山田");
        staff[1].given = QStringLiteral("花子");
        Lists t(staff);
        t.wizard.count(1);
        report::Recording rec;
        QVERIFY(t.list->QuickRepSche.PrintTo(rec).ok);
        const auto names = rec.pages[0].FindAll(QStringLiteral("QRLabel70"));
        QCOMPARE(names.size(), 2);
        QCOMPARE(names[1]->text, QStringLiteral("山田花子"));
        QCOMPARE(t.list->Engine.CurrentId, QStringLiteral("A000002"));
        QCOMPARE(t.list->Engine.Tag, 2u);
    }

    // The third of five counted employees lacks his default hours: he is
    // passed over, the count drops to 4, and a second print does the same.
    void incompleteEmployeeIsPassedOver()
    {
        QList<Employee> staff = staffOf({"A000001", "A000002", "A000003", "A000004", "A000005"});
        staff[2].lost = {seed::Row::Hours};
        Lists t(staff);
        t.wizard.count(1);
        QCOMPARE(t.wizard.TargetCount, 5u);
        for (int print = 1; print <= 2; ++print) {
            const Run run = t.print();
            QVERIFY(run.ok);
            QCOMPARE(run.ids, (QStringList{"A000001", "A000002", "A000004", "A000005"}));
            QCOMPARE(run.summary, QStringLiteral("4"));
            QCOMPARE(t.wizard.TargetCount, 4u);
            QCOMPARE(t.line3(), QStringLiteral("【修正】 Total Data Count ⇒ 4 名"));
        }
        QVERIFY(t.app.ShownTexts().isEmpty());
        verifyRestored();
    }

    // One the count left out (no slot days) stands between counted ones:
    // every counted employee prints and the count stays.
    void uncountedEmployeeDoesNotLowerTheCount()
    {
        QList<Employee> staff = staffOf({"A000001", "A000002", "A000003"});
        staff[1].lost = {seed::Row::Days};
        Lists t(staff);
        t.wizard.count(1);
        QCOMPARE(t.wizard.TargetCount, 2u);
        const Run run = t.print();
        QCOMPARE(run.ids, (QStringList{"A000001", "A000003"}));
        QCOMPARE(run.summary, QStringLiteral("2"));
        QCOMPARE(t.line3(), QStringLiteral("■ Total Data Count ⇒ 2 名"));
    }

    // Joined the group after the count: the counted number prints.
    void capEndsTheList()
    {
        Lists t(staffOf({"A000001", "A000002", "A000003", "A000004"}));
        t.wizard.TargetType = 1;
        t.wizard.SetCounted(3);
        const Run run = t.print();
        QCOMPARE(run.ids, (QStringList{"A000001", "A000002", "A000003"}));
        QCOMPARE(run.summary, QStringLiteral("3"));
        QCOMPARE(t.list->Engine.Tag, 4u);  // the fourth was accepted, then withdrawn
        verifyRestored();
    }

    // A count of 1 whose employee lacks a row: the count never drops below 0,
    // and each print starts from the count.
    void countNeverDropsBelowZero()
    {
        QList<Employee> staff = staffOf({"A000001"});
        staff[0].lost = {seed::Row::Hours};
        Lists t(staff);
        t.wizard.count(1);
        QCOMPARE(t.wizard.TargetCount, 1u);
        for (int print = 1; print <= 3; ++print) {
            const Run run = t.print();
            QVERIFY(run.ids.isEmpty());
            QCOMPARE(run.summary, QStringLiteral("0"));
            QCOMPARE(t.wizard.TargetCount, 0u);
        }
        // Rows lost after the count: still not below 0.
        t.wizard.SetCounted(0);
        QCOMPARE(t.print().summary, QStringLiteral("0"));
    }

    // The captions mirror the rows; a slot without a day reads 99 there.
    void needDataWritesTheCaptions()
    {
        QList<Employee> staff{fixture::Scheduled(QStringLiteral("A000001"), QDate(2026, 2, 1), 28)};
        Lists t(staff);
        t.wizard.count(1);
        report::Recording rec;
        QVERIFY(t.list->QuickRepSche.PrintTo(rec).ok);
        report::Report &r = t.list->QuickRepSche;
        QCOMPARE(r.Caption(QStringLiteral("day1")), QStringLiteral("1"));
        QCOMPARE(r.Caption(QStringLiteral("day29")), QStringLiteral("99"));
        QCOMPARE(r.Caption(QStringLiteral("week1")), QStringLiteral("日"));
        QCOMPARE(r.Caption(QStringLiteral("time1")), QStringLiteral("公休日"));
        // What printed is the cell rule's text.
        QCOMPARE(rec.pages[0].Find(QStringLiteral("day29"))->text, QStringLiteral("-"));
        QCOMPARE(rec.pages[0].Find(QStringLiteral("week29"))->text, QStringLiteral("-"));
        QCOMPARE(rec.pages[0].Find(QStringLiteral("time29"))->text, QStringLiteral("-"));
    }

    // A table the list needs is closed: the message, the wizard to the front,
    // and the report still ends with its summary.
    void tableFailureIsShownAndThePrintEnds()
    {
        Lists t(staffOf({"A000001", "A000002"}));
        t.wizard.count(1);
        DataModule1->kovsystemdb25->Close();
        const Run run = t.print();
        QVERIFY(run.ok);
        QVERIFY(run.ids.isEmpty());
        QCOMPARE(run.summary, QStringLiteral("2"));
        // Before-print, the first need-data call and after-print each fail once.
        QCOMPARE(t.app.ShownTexts(), (QStringList{kPrintError, kPrintError, kPrintError}));
        QCOMPARE(t.wizard.broughtToFront, 3);
        QVERIFY(!DataModule1->kovsystemdb01->ControlsDisabled());
    }

    // Moving the master past an accepted employee fails (a row left in edit
    // that cannot be stored): his band prints once and the list ends.
    void failureWhileAdvancingEndsAfterTheBand()
    {
        Lists t(staffOf({"A000001", "A000002", "A000003"}));
        t.wizard.count(1);
        struct Breaking : fixture::ListChoice {
            bool armed = true;
            QString TargetValue(qint8 type) const override
            {
                if (armed) {
                    const_cast<Breaking *>(this)->armed = false;
                    db::TTable *m = DataModule1->kovsystemdb01;
                    m->Edit();
                    m->FieldByName(field::ManageId).SetAsString(QStringLiteral("A000002"));
                }
                return fixture::ListChoice::TargetValue(type);
            }
        } breaking;
        breaking.TargetType = 1;
        breaking.SetCounted(3);
        TQRListFormScheB4 list(nullptr, breaking);
        report::Recording rec;
        list.QuickRepSche.PrintTo(rec);
        DataModule1->kovsystemdb01->Cancel();
        QStringList ids;
        for (const report::TextOp *op : rec.pages[0].FindAll(QStringLiteral("QRLabel69")))
            ids << op->text;
        QCOMPARE(ids, QStringList{"A000002"});
        QVERIFY(!t.app.ShownTexts().isEmpty());
        QCOMPARE(t.app.ShownTexts().first(), kPrintError);
    }
};

TEST_MAIN(TestScheduleListEngine)
#include "tst_schedule_list_engine.moc"
