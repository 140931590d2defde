// The memo whose whole set of lines the program writes at once: whatever the
// last set was, the text after a set is the text a fresh memo shows for it,
// and a set as long as the last one changes only the lines that differ.
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "TestMain.h"

#include "platform/ui/LineMemo.h"

namespace {

// The memo's paragraphs, one string each.
QStringList paragraphs(const ui::TLineMemo &memo)
{
    QStringList out;
    for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

}  // namespace

class TestLineMemo : public QObject {
    Q_OBJECT
private slots:
    void setsShowAsAFreshMemo_data()
    {
        QTest::addColumn<QList<QStringList>>("sets");
        const QStringList abc{"a", "b", "c"};
        QTest::newRow("a line changed") << QList<QStringList>{abc, {"a", "X", "c"}, abc};
        QTest::newRow("every line changed") << QList<QStringList>{abc, {"x", "y", "z"}};
        QTest::newRow("lines added") << QList<QStringList>{{"a", "b"}, abc, {"a", "b", "c", "", "d"}};
        QTest::newRow("lines removed") << QList<QStringList>{{"a", "b", "c", "d"}, {"a", "d"}, {}};
        QTest::newRow("an empty line and none") << QList<QStringList>{{""}, {}, {""}, {"", ""}};
        QTest::newRow("a new line holds a line break, the next differs")
            << QList<QStringList>{abc, {"a", "x\ny", "z"}, abc};
        QTest::newRow("a new first line holds two breaks")
            << QList<QStringList>{abc, {"p\nq\nr", "b", "s"}, {"a", "b", "t"}};
        QTest::newRow("a break after the lines were as many")
            << QList<QStringList>{{"a", "x\ny"}, {"a", "b", "c"}, {"d", "b", "c"}};
        QTest::newRow("a carriage return and line feed") << QList<QStringList>{abc, {"a\r\nq", "b", "z"}};
        QTest::newRow("a paragraph separator")
            << QList<QStringList>{abc, {QStringLiteral("a\u2029q"), "b", "z"}, abc};
    }
    void setsShowAsAFreshMemo()
    {
        QFETCH(QList<QStringList>, sets);
        ui::TLineMemo memo;
        for (const QStringList &lines : sets) {
            memo.SetLines(lines);
            ui::TLineMemo fresh;
            fresh.SetLines(lines);
            const QByteArray which = lines.join(QLatin1Char('|')).toUtf8();
            QVERIFY2(memo.toPlainText() == fresh.toPlainText(), which.constData());
            QVERIFY2(paragraphs(memo) == paragraphs(fresh), which.constData());
            QCOMPARE(memo.Lines(), lines);
            QCOMPARE(memo.textCursor().position(), 0);
        }
    }

    // One employee's notes after another's, line for line: the edit starts
    // at the first line that differs and ends at the last, so the lines
    // before and after are not laid out again.
    void onlyDifferingLinesChange()
    {
        ui::TLineMemo memo;
        memo.SetLines({"head", "one", "same", "two", "tail"});
        int from = -1, removed = 0, added = 0;
        connect(memo.document(), &QTextDocument::contentsChange, &memo, [&](int f, int r, int a) {
            from = f;
            removed = r;
            added = a;
        });
        memo.SetLines({"head", "ONE", "same", "TWO", "tail"});
        QCOMPARE(from, int(QStringLiteral("head\n").size()));
        QCOMPARE(removed, int(QStringLiteral("one\nsame\ntwo").size()));
        QCOMPARE(added, removed);
        QCOMPARE(memo.toPlainText(), QStringLiteral("head\nONE\nsame\nTWO\ntail"));
    }
};

TEST_MAIN(TestLineMemo)
#include "tst_line_memo.moc"
