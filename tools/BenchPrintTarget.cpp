#include "BenchPrintTarget.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <sqlite3.h>

#include "core/MainState.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/ListBox.h"
#include "print/UnitPrintTarget.h"

namespace {

// The employed staff's IDs and names, as the window lists them.
int plainList(sqlite3 *h)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, "SELECT \"管理ID\", \"苗字\", \"名前\" FROM kovsystemdb01 WHERE \"就業状態\" = ? ORDER BY \"管理ID\"", -1,
                       &st, nullptr);
    const QByteArray employed = QStringLiteral("就業中").toUtf8();
    sqlite3_bind_text(st, 1, employed.constData(), -1, SQLITE_STATIC);
    QStringList ids, names;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ids << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1))) +
                     QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 2)));
    }
    sqlite3_finalize(st);
    return int(ids.size());
}

// One employee's master row and schedule summary.
void plainChoice(sqlite3 *master, sqlite3 *summary, const QByteArray &id)
{
    for (auto [h, sql] : {std::pair{master, "SELECT * FROM kovsystemdb01 WHERE \"管理ID\" = ?"},
                          std::pair{summary, "SELECT * FROM vuvadovudor20 WHERE \"管理ID\" = ?"}}) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
        sqlite3_bind_text(st, 1, id.constData(), -1, SQLITE_STATIC);
        volatile size_t sink = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                sink = sink + sqlite3_column_bytes(st, c);
        sqlite3_finalize(st);
    }
}

}  // namespace

void BenchPrintTarget(const QString &dir, const MedianMs &medianMs)
{
    TFormPrintTarget *w = FormPrintTarget;
    int listed = 0;
    // Opening and leaving are two actions of the user; both are in the figure,
    // each until its window is drawn: the main window shown on leaving is
    // drawn here, not hidden again undrawn by the next opening.
    const double openOurs = medianMs([&] {
        MainState->Item(QStringLiteral("N27"))->trigger();
        QApplication::processEvents();
        listed = w->ListBox1->Count();
        w->N4Click();
        QApplication::processEvents();
    });
    sqlite3 *master = nullptr, *summary = nullptr;
    sqlite3_open_v2(QDir(dir).filePath(QStringLiteral("kovsystemdb01.db")).toUtf8().constData(), &master,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(QDir(dir).filePath(QStringLiteral("vuvadovudor20.db")).toUtf8().constData(), &summary,
                    SQLITE_OPEN_READONLY, nullptr);
    int plainListed = 0;
    const double openPlain = medianMs([&] { plainListed = plainList(master); });

    // Choosing one of the last two employees in turn: the walk to him is the longest.
    MainState->Item(QStringLiteral("N27"))->trigger();
    int turn = 0;
    QString chosen;
    const double choiceOurs = medianMs([&] {
        w->ListBox1->setCurrentRow(w->ListBox1->Count() - 1 - (turn++ % 2));
        QApplication::processEvents();
        chosen = w->TargetId;
    });
    const QByteArray lastId = w->ListBox1->ItemText(w->ListBox1->Count() - 1).toUtf8();
    const double choicePlain = medianMs([&] { plainChoice(master, summary, lastId); });
    w->N4Click();
    sqlite3_close(master);
    sqlite3_close(summary);
    if (listed == 0 || listed != plainListed || chosen.isEmpty()) {
        std::fprintf(stderr, "dienvo-bench: the individual printing window listed %d employees\n", listed);
        return;
    }
    std::printf("bench print target open: %.2f ms median (%d employees, open and leave), plain SQLite %.2f ms, ratio %.2f\n",
                openOurs, listed, openPlain, openPlain > 0 ? openOurs / openPlain : 0.0);
    std::printf("bench print target choice: %.2f ms median, plain SQLite %.2f ms, ratio %.2f\n", choiceOurs,
                choicePlain, choicePlain > 0 ? choiceOurs / choicePlain : 0.0);
    std::fflush(stdout);
}
