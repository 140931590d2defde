// The gauges' ladder of maxima and the message of the step chosen.
#include <QtTest>

#include "search/StatusGauges.h"

using namespace search;

// Registering TGaugeMaxima as a metatype lets it serve as a test-data column type and be read back
// with QFETCH.
Q_DECLARE_METATYPE(TGaugeMaxima)

class TestStatusGauges : public QObject {
    Q_OBJECT
private slots:
    void ladder_data()
    {
        QTest::addColumn<TGaugeMaxima>("before");
        // The employed, departed and all columns are the three counts passed to ApplyGaugeLadder.
        QTest::addColumn<int>("employed");
        QTest::addColumn<int>("departed");
        QTest::addColumn<int>("all");
        QTest::addColumn<TGaugeMaxima>("after");
        // The messageStep column is the step whose message should be chosen, with 0 meaning no
        // step is chosen.
        QTest::addColumn<int>("messageStep");

        // A default-constructed maxima value serves as the start, so each row that expects start
        // afterwards expects no change.
        const TGaugeMaxima start;
        QTest::newRow("empty master") << start << 0 << 0 << 0 << start << 0;
        QTest::newRow("50 and 10: no step") << start << 50 << 10 << 60 << start << 0;
        // Together with the 150 and 200 rows, the no-step results for 121 and exactly 300 employed
        // test both edges of step 1's employed range.
        QTest::newRow("121 employed: the lower bound is excluded") << start << 121 << 0 << 121 << start << 0;
        QTest::newRow("150 and 0") << start << 150 << 0 << 150 << TGaugeMaxima{300, 360, 1000} << 1;
        QTest::newRow("200 and 100") << start << 200 << 100 << 300 << TGaugeMaxima{300, 360, 1000} << 1;
        QTest::newRow("200 and 1300") << start << 200 << 1300 << 1500 << TGaugeMaxima{300, 1500, 3000} << 1;
        QTest::newRow("200 and 3300") << start << 200 << 3300 << 3500 << TGaugeMaxima{300, 5000, 5000} << 2;
        QTest::newRow("exactly 300 employed") << start << 300 << 0 << 300 << start << 0;
        QTest::newRow("exactly 4500 employed") << start << 4500 << 0 << 4500 << TGaugeMaxima{120, 360, 5000} << 2;
        QTest::newRow("exactly 1000 records") << start << 990 << 10 << 1000 << TGaugeMaxima{1000, 360, 1000} << 3;
        QTest::newRow("top steps") << start << 6000 << 16000 << 26000 << TGaugeMaxima{10000, 20000, 30000} << 7;
        // A raised maximum stays unless the smaller count lies in another step.
        QTest::newRow("later run, fewer employees")
            << TGaugeMaxima{500, 1500, 3000} << 100 << 0 << 100 << TGaugeMaxima{500, 1500, 3000} << 0;
        // Here 200 employed falls in step 1, so the employed maximum drops from 500 to 300 while
        // the other two maxima are kept.
        QTest::newRow("later run, a lower step")
            << TGaugeMaxima{500, 1500, 3000} << 200 << 0 << 200 << TGaugeMaxima{300, 1500, 3000} << 1;
    }

    void ladder()
    {
        QFETCH(TGaugeMaxima, before);
        QFETCH(int, employed);
        QFETCH(int, departed);
        QFETCH(int, all);
        QFETCH(TGaugeMaxima, after);
        QFETCH(int, messageStep);

        const TGaugeLadderResult r = ApplyGaugeLadder(before, employed, departed, all);
        // Comparing the fields one at a time makes a failure name the exact maximum that differs.
        QCOMPARE(r.maxima.employed, after.employed);
        QCOMPARE(r.maxima.departed, after.departed);
        QCOMPARE(r.maxima.all, after.all);
        QCOMPARE(r.messageStep, messageStep);
    }

    void messages()
    {
        // Step 1's message is compared whole, so its CRLF line ends must match too.
        QCOMPARE(GaugeStepMessage(1),
                 QStringLiteral("【ゲージ最大値設定（MAX値）】\r\n\r\n□ 就業中．．．300件 MAX\r\n□ 退社済．．．1000件 MAX\r\n\r\n"
                                "■ 全件数．．．3000件 MAX\r\n\r\n◎ 以上MAX値設定時，データ登録状況評価．\r\n"));
        // For step 7 only the lines with its maxima are checked.
        QVERIFY(GaugeStepMessage(7).contains(QStringLiteral("就業中．．．10000件 MAX\r\n□ 退社済．．．20000件 MAX")));
        QVERIFY(GaugeStepMessage(7).contains(QStringLiteral("全件数．．．30000件 MAX")));
    }
};

// A GUI-less main is enough because these tests show no widgets.
QTEST_GUILESS_MAIN(TestStatusGauges)
#include "tst_status_gauges.moc"
