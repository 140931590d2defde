// The one trap for a handler's table work, and the field names of the
// period slots. No window is built.
#include <QtTest>
#include <stdexcept>

#include "core/Recovery.h"
#include "core/Tables.h"
#include "platform/db/Table.h"
#include "platform/ui/DBEdit.h"

class TestTableWork : public QObject {
    Q_OBJECT
private slots:
    void failurePath_data()
    {
        QTest::addColumn<int>("thrown");  // 0 nothing, 1 table error, 2 no row in view, 3 programming error
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("failure");  // what the failure path was told; "-" when it did not run
        QTest::newRow("work ends normally") << 0 << true << "-";
        QTest::newRow("table error takes the path") << 1 << false << "書込み失敗";
        QTest::newRow("a table error of the controls too") << 2 << false << ui::ENoRowInView::Text();
    }
    void failurePath()
    {
        QFETCH(int, thrown);
        QFETCH(bool, done);
        QFETCH(QString, failure);
        QString told = QStringLiteral("-");
        bool after = false;
        const bool result = core::RunTableWork(
            [&] {
                if (thrown == 1)
                    throw db::EDatabaseError(QStringLiteral("書込み失敗"));
                if (thrown == 2)
                    throw ui::ENoRowInView();
                after = true;
            },
            [&](const db::EDatabaseError &e) { told = e.message(); });
        QCOMPARE(result, done);
        QCOMPARE(after, done);
        QCOMPARE(told, failure);
    }

    // Anything but the table layer's error is a programming error: it is not
    // taken for a failed table and goes on to the application's error display.
    void programmingErrorGoesOn()
    {
        bool failed = false;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, core::RunTableWork([] { throw std::logic_error("bug"); },
                                                                      [&](const db::EDatabaseError &) { failed = true; }));
        QVERIFY(!failed);
    }

    void slotFieldNames_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("names");  // day, time, rest, week; empty: no such slot
        QTest::newRow("first") << 1 << QStringList{"1day", "1time", "1rest", "1week"};
        QTest::newRow("last") << 31 << QStringList{"31day", "31time", "31rest", "31week"};
        QTest::newRow("none before") << 0 << QStringList{};
        QTest::newRow("none after") << 32 << QStringList{};
    }
    void slotFieldNames()
    {
        QFETCH(int, n);
        QFETCH(QStringList, names);
        if (names.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, field::Day(n));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, field::Week(n));
            return;
        }
        QCOMPARE((QStringList{field::Day(n), field::Time(n), field::Rest(n), field::Week(n)}), names);
    }
};

QTEST_GUILESS_MAIN(TestTableWork)
#include "tst_table_work.moc"
