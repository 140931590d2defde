#include "BenchSchedulePrint.h"
#include "BenchRun.h"
#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "PlainPaint.h"

#include <QDate>
#include <QDir>

#include <cstdio>

#include <sqlite3.h>

#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/report/Canvas.h"
#include "platform/host/Printer.h"
#include "print/ScheduleListRules.h"
#include "print/UnitPrint2.h"
#include "print/repUnitScheA4.h"

namespace {

// Every tenth employee stays employed and gets a schedule of 30 days from
// 21 April; the others have left.
void prepare()
{
    TDataModule1 *dm = DataModule1;
    // m is the master table. Its walk sets every row's status and collects the IDs that stay
    // employed.
    db::TTable *m = dm->kovsystemdb01;
    const QList<db::TTable *> rows{dm->vuvadovudor20, dm->kovsystemdb21, dm->kovsystemdb22, dm->kovsystemdb24};
    QStringList employed;
    {
        db::TQuietWalk quiet({m});
        int i = 0;
        for (m->First(); !m->Eof(); m->Next(), ++i) {
            // Rows are picked by walk position: 0, 10, 20 and so on. Of 3,000 rows, 300 stay
            // employed.
            const bool stays = i % 10 == 0;
            m->Edit();
            m->FieldByName(field::Status).SetAsString(stays ? QStringLiteral("就業中") : QStringLiteral("退社済"));
            m->Post();
            if (stays)
                employed << m->FieldByName(field::ManageId).AsString();
        }
    }
    db::TQuietWalk quiet(rows);
    const QDate start(2026, 4, 21);
    for (const QString &id : employed) {
        // Each of the four tables is first located on the employee and opened for edit, so the
        // fields below can be set before any of them is posted.
        for (db::TTable *t : rows) {
            core::LocateEmployee(t, id);
            t->Edit();
        }
        for (int n = 1; n <= 31; ++n) {
            const QDate d = start.addDays(n - 1);
            // Only slots 1 to 30 are used. Slot 31 gets day 99 and "-" texts.
            const bool used = n <= 30;
            dm->kovsystemdb21->FieldByName(field::Day(n)).SetAsInteger(used ? d.day() : 99);
            dm->kovsystemdb22->FieldByName(field::Time(n))
                .SetAsString(!used ? QStringLiteral("-")
                             : d.dayOfWeek() == Qt::Sunday ? QStringLiteral("公休日")
                                                           : QStringLiteral("09:00 - 17:00"));
            // dayOfWeek() % 7 turns Sunday (7) into 0, the first character of the string, and
            // Monday into 1.
            dm->kovsystemdb24->FieldByName(field::Week(n))
                .SetAsString(used ? QString(QStringLiteral("日月火水木金土")[d.dayOfWeek() % 7]) : QStringLiteral("-"));
        }
        for (const QString &f : {field::StartYear, field::EndYear})
            dm->vuvadovudor20->FieldByName(f).SetAsInteger(2026);
        for (db::TTable *t : rows)
            t->Post();
    }
    core::Rewind(core::TEmployeeTables::Current().WithoutRests());
}

// The count in plain SQLite: the employed employees with a row in each of the
// four tables the count looks in.
qint64 plainCount(const QString &dir)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(QDir(dir).filePath(QStringLiteral("kovsystemdb01.db")).toUtf8().constData(), &h,
                    SQLITE_OPEN_READONLY, nullptr);
    for (const char *t : {"kovsystemdb21", "kovsystemdb24", "kovsystemdb22", "vuvadovudor20"}) {
        const QByteArray sql = QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                   .arg(QDir(dir).filePath(QString::fromLatin1(t) + QStringLiteral(".db")),
                                        QString::fromLatin1(t))
                                   .toUtf8();
        sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
    }
    // One EXISTS per table: an employed master row counts only if all four tables hold its ID.
    const char *sql =
        "SELECT count(*) FROM kovsystemdb01 m WHERE m.\"就業状態\" = '就業中'"
        " AND EXISTS (SELECT 1 FROM kovsystemdb21.kovsystemdb21 t WHERE t.\"管理ID\" = m.\"管理ID\")"
        " AND EXISTS (SELECT 1 FROM kovsystemdb24.kovsystemdb24 t WHERE t.\"管理ID\" = m.\"管理ID\")"
        " AND EXISTS (SELECT 1 FROM kovsystemdb22.kovsystemdb22 t WHERE t.\"管理ID\" = m.\"管理ID\")"
        " AND EXISTS (SELECT 1 FROM vuvadovudor20.vuvadovudor20 t WHERE t.\"管理ID\" = m.\"管理ID\")";
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    // -1 stays when no row comes back. An unsigned count can never equal -1, so the caller sees a
    // mismatch.
    qint64 n = -1;
    if (sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(h);
    return n;
}

}  // namespace

void BenchSchedulePrint(const QString &dir, const MedianMs &medianMs)
{
    // The wizard's count of all employed staff, every one of the 3,000 employed.
    quint32 counted = 0;
    qint64 plainCounted = 0;
    // The count is timed before prepare, so both sides count the employed staff exactly as the
    // folder was built.
    const double countMs = medianMs([&] { counted = schedlist::CountTargets(schedlist::AllEmployed, QString()); });
    const double plainCountMs = medianMs([&] { plainCounted = plainCount(dir); });
    if (qint64(counted) != plainCounted) {
        BenchFailure("the schedule count differs from plain SQLite");
        return;
    }
    std::printf("bench schedule count: %.2f ms median (%u employees), plain SQLite %.2f ms, ratio %.2f\n", countMs,
                counted, plainCountMs, plainCountMs > 0 ? countMs / plainCountMs : 0.0);

    prepare();
    TFormPrint2 &wizard = *FormPrint2;
    // The wizard is set up as for the print-all choice, and its count is taken again after prepare
    // changed the statuses.
    wizard.ComboBoxTarget->setEditText(QStringLiteral("ｽｹｼﾞｭｰﾙ全件印刷"));
    wizard.TargetType = schedlist::AllEmployed;
    wizard.SetCounted(schedlist::CountTargets(schedlist::AllEmployed, QString()));
    TQRListFormScheA4 list(nullptr, wizard);
    const QString ours = QDir(dir).filePath(QStringLiteral("bench-schedule-a4.pdf"));
    const QString plain = QDir(dir).filePath(QStringLiteral("bench-schedule-plain.pdf"));
    // The timed prints go to ours. PDF output is reset to nullptr before the recording is made.
    host::SetPdfOutput(ours.toLocal8Bit().constData());
    bool ok = true;
    int pages = 0;
    const double oursMs = medianMs([&] {
        const report::PrintResult r = list.QuickRepSche.Print();
        // ok latches false after any failed print, and pages keeps the last run's count.
        ok = r.ok && ok;
        pages = r.pages;
    });
    host::SetPdfOutput(nullptr);
    report::Recording rec;
    // The recording is made once, outside the timer, so the plain figure covers only the replay.
    list.QuickRepSche.PrintTo(rec);
    const double plainMs = medianMs([&] { PlainPaint(rec, plain); });
    // prepare's edits are dropped before the failure check, so they are undone on both paths.
    for (db::TTable *t : core::TEmployeeTables::Current().WithoutRests())
        t->CancelUpdates();
    // The print's page count must equal the number of recorded pages.
    if (!ok || pages != int(rec.pages.size())) {
        BenchFailure("the schedule list print failed");
        return;
    }
    std::printf("bench schedule print: %.2f ms median (%u employees, %d pages), plain QPainter %.2f ms, ratio %.2f\n",
                oursMs, wizard.TargetCount, pages, plainMs, plainMs > 0 ? oursMs / plainMs : 0.0);
    std::fflush(stdout);
}
