// dienvo-bench --check: every sequence of the bench run once on small
// folders. Each line of make bench comes once, and no sequence gives up with
// a line on stderr; the run ends with status 0. A line the bench drops fails
// here instead of going unseen in a long output.
#include <QProcess>
#include <QtTest>

namespace {

// The lines of make bench, by name: "bench <name>: ...".
const char *const kLines[] = {
    "print", "registration", "backup", "settings files of 20 MB", "search", "search text", "open master form",
    "open list view", "open history window", "list filter", "walk", "history delete", "lookup", "status",
    "schedule count", "schedule print", "print target open", "print target choice", "entry", "entry back",
    "schedule", "gather", "day text", "staff by type", "staff by age", "staff by department", "schedule list",
    "work period", "departments", "first connection", "first connection 30000", "first use", "first use 30000",
    "memory", "responsiveness", "staff shown again 30000", "first registration",
    "edit memory"};

}  // namespace

class TestBenchLines : public QObject {
    Q_OBJECT

    QStringList printed_;   // the names of the lines printed, in order
    QStringList failures_;  // the lines on stderr that say why a line was not given
    int status_ = -1;

private slots:
    void initTestCase()
    {
        QProcess bench;
        bench.start(QStringLiteral(DIENVO_BENCH), {QStringLiteral("--check")});
        QVERIFY2(bench.waitForFinished(280000), "the bench's check did not end");
        QCOMPARE(bench.exitStatus(), QProcess::NormalExit);
        status_ = bench.exitCode();
        const QString out = QString::fromUtf8(bench.readAllStandardOutput());
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (line.startsWith(QLatin1String("bench ")))
                printed_ << line.mid(6, line.indexOf(QLatin1String(": ")) - 6);
        const QString err = QString::fromUtf8(bench.readAllStandardError());
        for (const QString &line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (line.startsWith(QLatin1String("dienvo-bench:")))
                failures_ << line;
    }

    void noSequenceGivesUp()
    {
        QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join(QLatin1Char('\n'))));
        QCOMPARE(status_, 0);
    }

    void printsTheLine_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : kLines)
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void printsTheLine()
    {
        QFETCH(QString, name);
        QCOMPARE(printed_.count(name), 1);
    }

    // A line added to the bench is added to the list above.
    void printsNoOtherLine()
    {
        QStringList known;
        for (const char *name : kLines)
            known << QString::fromUtf8(name);
        QStringList others;
        for (const QString &name : std::as_const(printed_))
            if (!known.contains(name))
                others << name;
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(TestBenchLines)
#include "tst_bench_lines.moc"
