#include "BenchSchedulePrint.h"
#include "core/Tables.h"
#include "PlainPaint.h"

#include <QDate>
#include <QDir>

#include <cstdio>

#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/report/Canvas.h"
#include "platform/report/Printer.h"
#include "print/ScheduleList.h"
#include "print/UnitPrint2.h"
#include "print/repUnitScheA4.h"

namespace {

// Every tenth employee stays employed and gets a schedule of 30 days from
// 21 April; the others have left.
void prepare()
{
    TDataModule1 *dm = DataModule1;
    db::TTable *m = dm->kovsystemdb01;
    const QList<db::TTable *> rows{dm->vuvadovudor20, dm->kovsystemdb21, dm->kovsystemdb22, dm->kovsystemdb24};
    QStringList employed;
    {
        db::TQuietWalk quiet({m});
        int i = 0;
        for (m->First(); !m->Eof(); m->Next(), ++i) {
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
        for (db::TTable *t : rows) {
            schedlist::LookUp(t, id);
            t->Edit();
        }
        for (int n = 1; n <= 31; ++n) {
            const QDate d = start.addDays(n - 1);
            const bool used = n <= 30;
            dm->kovsystemdb21->FieldByName(field::Day(n)).SetAsInteger(used ? d.day() : 99);
            dm->kovsystemdb22->FieldByName(field::Time(n))
                .SetAsString(!used ? QStringLiteral("-")
                             : d.dayOfWeek() == Qt::Sunday ? QStringLiteral("公休日")
                                                           : QStringLiteral("09:00 - 17:00"));
            dm->kovsystemdb24->FieldByName(field::Week(n))
                .SetAsString(used ? QString(QStringLiteral("日月火水木金土")[d.dayOfWeek() % 7]) : QStringLiteral("-"));
        }
        for (const QString &f : {field::StartYear, field::EndYear})
            dm->vuvadovudor20->FieldByName(f).SetAsInteger(2026);
        for (db::TTable *t : rows)
            t->Post();
    }
    schedlist::Rewind(schedlist::ListTables());
}

}  // namespace

void BenchSchedulePrint(const QString &dir, const MedianMs &medianMs)
{
    prepare();
    TFormPrint2 &wizard = *FormPrint2;
    wizard.ComboBoxTarget->setEditText(QStringLiteral("ｽｹｼﾞｭｰﾙ全件印刷"));
    wizard.TargetType = schedlist::AllEmployed;
    wizard.SetCounted(schedlist::CountTargets(schedlist::AllEmployed, QString()));
    TQRListFormScheA4 list(nullptr, wizard);
    const QString ours = QDir(dir).filePath(QStringLiteral("bench-schedule-a4.pdf"));
    const QString plain = QDir(dir).filePath(QStringLiteral("bench-schedule-plain.pdf"));
    report::SetPdfOutput(ours.toLocal8Bit().constData());
    bool ok = true;
    int pages = 0;
    const double oursMs = medianMs([&] {
        const report::PrintResult r = list.QuickRepSche.Print();
        ok = r.ok && ok;
        pages = r.pages;
    });
    report::SetPdfOutput(nullptr);
    report::Recording rec;
    list.QuickRepSche.PrintTo(rec);
    const double plainMs = medianMs([&] { PlainPaint(rec, plain); });
    for (db::TTable *t : schedlist::ListTables())
        t->CancelUpdates();
    if (!ok || pages != int(rec.pages.size())) {
        std::fprintf(stderr, "dienvo-bench: the schedule list print failed\n");
        return;
    }
    std::printf("bench schedule print: %.2f ms median (%u employees, %d pages), plain QPainter %.2f ms, ratio %.2f\n",
                oursMs, wizard.TargetCount, pages, plainMs, plainMs > 0 ? oursMs / plainMs : 0.0);
    std::fflush(stdout);
}
