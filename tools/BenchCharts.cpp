#include "BenchCharts.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

#include "charts/StaffGathering.h"
#include "charts/TimeBandRules.h"
#include "charts/ViewPasses.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/StringGrid.h"

namespace {

constexpr int kEmployees = 3000;

void buildStaff(TDataModule1 &dm, const QString &dir)
{
    for (const db::TableDef &def : tables::Definitions())
        db::TDatabase::CreateTableFile(QDir(dir).filePath(def.fileName), def);
    dm.Database1->SetDirectory(dir);
    for (db::TTable *t : dm.OpenOrder())
        t->Open();
    for (int i = 1; i <= kEmployees; ++i) {
        const QString id = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
        db::TTable *m = dm.kovsystemdb01;
        m->Append();
        for (int f = 0; f < m->FieldCount(); ++f)
            if (m->Fields(f).DataType() == db::FieldType::Text)
                m->Fields(f).SetAsString(QStringLiteral("Nothing"));
        m->FieldByName(field::ManageId).SetAsString(id);
        m->FieldByName(field::Surname).SetAsString(QStringLiteral("姓%1").arg(i % 100));
        m->FieldByName(field::GivenName).SetAsString(QStringLiteral("名%1").arg(i));
        m->FieldByName(field::Status).SetAsString(QStringLiteral("就業中"));
        m->FieldByName(field::Kind).SetAsString(QStringLiteral("正社員"));
        m->Post();
        dm.AppendScheduleRowSet(id);
    }
    // Every employee scheduled over a full month, with a main band.
    db::TTable *s = dm.vuvadovudor20;
    for (s->First(); !s->Eof(); s->Next()) {
        s->Edit();
        s->FieldByName(field::StartYear).SetAsInteger(2026);
        s->FieldByName(field::StartMonth).SetAsInteger(5);
        s->FieldByName(field::EndYear).SetAsInteger(2026);
        s->FieldByName(field::EndMonth).SetAsInteger(5);
        s->FieldByName(field::MainStartHour).SetAsInteger(9);
        s->FieldByName(field::MainStartMinute).SetAsInteger(30);
        s->FieldByName(field::MainEndHour).SetAsInteger(18);
        s->Post();
    }
    for (db::TTable *t : {dm.kovsystemdb21, dm.kovsystemdb22}) {
        for (t->First(); !t->Eof(); t->Next()) {
            t->Edit();
            for (int n = 1; n <= 31; ++n) {
                if (t == dm.kovsystemdb21)
                    t->Fields(n).SetAsInteger(n);
                else
                    t->Fields(n).SetAsString(QStringLiteral("09:00 - 18:00"));
            }
            t->Post();
        }
    }
    QList<db::TTable *> all{dm.kovsystemdb01};
    all << dm.ScheduleRowSetTables();
    dm.Database1->CommitTogether(all);
}

}  // namespace

void BenchGather(const ChartsMedianMs &medianMs)
{
    QTemporaryDir tmp;
    TDataModule1 dm;
    buildStaff(dm, tmp.path());
    ui::TStringGrid graph(nullptr, QStringLiteral("StringGridGraph"), 29, 300);
    ui::TStringGrid days(nullptr, QStringLiteral("StringGridDay"), 32, 1);
    ui::TStringGrid bands(nullptr, QStringLiteral("StringGridTime"), 32, 1);

    int lines = 0;
    QStringList mismatches;
    const double ours = medianMs([&] {
        charts::TGathering g;
        g.grids = {&graph, &days, &bands};
        g.days = &days;
        g.bands = &bands;
        g.gathered = [&](int row, const charts::TStaffMember &m) { charts::WriteTimeBandRow(graph, row, m); };
        const charts::TGatherResult r = charts::GatherStaff(charts::TStaffTables::Of(dm), g);
        lines = charts::TimeBandText(charts::MainTitle(), charts::TimeBandLines(graph, r.gathered)).size();
        mismatches = charts::PeriodMismatches(days);
    });
    if (lines != kEmployees + 14 || !mismatches.isEmpty()) {
        std::fprintf(stderr, "dienvo-bench: the gathering made %d lines\n", lines);
        return;
    }

    QList<sqlite3 *> handles;
    for (const char *table : {"kovsystemdb01", "vuvadovudor20", "kovsystemdb21", "kovsystemdb22"}) {
        sqlite3 *h = nullptr;
        sqlite3_open_v2(QDir(tmp.path()).filePath(QString::fromLatin1(table) + QStringLiteral(".db")).toUtf8().constData(),
                        &h, SQLITE_OPEN_READONLY, nullptr);
        handles << h;
    }
    int rows = 0;
    const double plain = medianMs([&] {
        rows = 0;
        const char *sql[] = {"SELECT * FROM kovsystemdb01 WHERE \"就業状態\" = '就業中' ORDER BY \"管理ID\"",
                             "SELECT * FROM vuvadovudor20 ORDER BY \"管理ID\"",
                             "SELECT * FROM kovsystemdb21 ORDER BY \"管理ID\"",
                             "SELECT * FROM kovsystemdb22 ORDER BY \"管理ID\""};
        volatile size_t sink = 0;
        for (int t = 0; t < 4; ++t) {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(handles[t], sql[t], -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                ++rows;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const unsigned char *txt = sqlite3_column_text(st, c);
                    sink = sink + (txt ? txt[0] : 0);
                }
            }
            sqlite3_finalize(st);
        }
    });
    for (sqlite3 *h : handles)
        sqlite3_close(h);
    if (rows != 4 * kEmployees) {
        std::fprintf(stderr, "dienvo-bench: plain SQLite read %d rows\n", rows);
        return;
    }
    std::printf("bench gather: %.2f ms median (%d employees), plain SQLite %.2f ms, ratio %.2f\n", ours, kEmployees, plain,
                ours / plain);
    std::fflush(stdout);
}
