/*
 * Times the detailed B4 list of every employee printed to PDF through the program's own report
 * path, then replays that report's recorded pages with bare QPainter into a second PDF, and prints
 * both medians and their ratio. PlainPaint walks the recording page by page and op by op.
 * BenchPrint relies on the global data module and print form, and points the host's PDF output at
 * its file only while the timed prints run.
 */
#include "BenchPrint.h"
#include "BenchRun.h"
#include "PlainPaint.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

#include "core/UnitDataModule.h"
#include "master/UnitPrint.h"
#include "platform/db/Table.h"
#include "master/repUnitmB4.h"
#include "platform/report/Canvas.h"
#include "platform/host/Printer.h"

// The texts, lines and grounds of a recorded print, with nothing worked out
// on the way.
void PlainPaint(const report::Recording &rec, const QString &path)
{
    const report::PageSetup &page = rec.layout.page;
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(page.paper.width, page.paper.height), QPageSize::Millimeter),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter p(&writer);
    // Converts millimetres to device units: 1200 / 25.4 ≈ 47.24, so a 10 mm box becomes about 472
    // units wide.
    const double k = writer.resolution() / 25.4;
    auto at = [k](const QRectF &r) { return QRectF(r.topLeft() * k, r.size() * k); };
    // Fonts are cached by face, size and underline (for example face + "10" + "-"), so each
    // distinct font is built once across all pages.
    QHash<QString, QFont> fonts;
    for (int i = 0; i < rec.pages.size(); ++i) {
        // The writer already has its first page open, so a new page is started only before the
        // second and later pages.
        if (i > 0)
            writer.newPage();
        for (const report::Recording::Op &op : rec.pages[i].ops) {
            switch (op.kind) {
            case report::Recording::Op::Text: {
                const report::TextOp &t = op.text;
                if (t.ground)
                    p.fillRect(at(t.box), *t.ground);
                const QString key = t.font.face + QString::number(t.font.size) + QLatin1Char(t.font.underline ? 'u' : '-');
                if (!fonts.contains(key)) {
                    QFont f(t.font.face);
                    f.setPointSizeF(t.font.size);
                    f.setUnderline(t.font.underline);
                    fonts.insert(key, f);
                }
                p.setFont(fonts.value(key));
                p.setPen(t.font.colour);
                const int align = t.align == report::Align::Centre ? Qt::AlignHCenter
                                  : t.align == report::Align::Right ? Qt::AlignRight
                                                                    : Qt::AlignLeft;
                // Without the clip flag, text may run past its box rather than being cut off.
                p.drawText(at(t.box), align | Qt::AlignTop | (t.clip ? 0 : Qt::TextDontClip), t.text);
                break;
            }
            case report::Recording::Op::Line:
                p.setPen(QPen(Qt::black, op.line.widthMm * k));
                p.drawLine(QLineF(op.line.line.p1() * k, op.line.line.p2() * k));
                break;
            case report::Recording::Op::Rect:
                if (op.rect.fill)
                    p.fillRect(at(op.rect.rect), *op.rect.fill);
                break;
            // Chart ops are skipped, so the plain drawing leaves them out.
            case report::Recording::Op::Chart:
                break;
            }
        }
    }
}

void BenchPrint(const QString &dir, const MedianMs &medianMs)
{
    db::TTable *master = DataModule1->kovsystemdb01;
    // Filtering is turned off so that the record count covers every row.
    master->SetFiltered(false);
    FormPrint->ComboBoxTarget->setEditText(QStringLiteral("従業員全データ"));
    FormPrint->RecordCount = master->RecordCount();
    auto *list = new TQRListFormmB4(FormPrint);
    const QString ours = QDir(dir).filePath(QStringLiteral("bench-b4.pdf"));
    const QString plain = QDir(dir).filePath(QStringLiteral("bench-plain.pdf"));
    host::SetPdfOutput(ours.toLocal8Bit().constData());
    bool ok = true;
    // ok is and-ed across all timed runs, so a single failed print keeps it false.
    const double oursMs = medianMs([&] { ok = list->QuickRepB4.Print().ok && ok; });
    host::SetPdfOutput(nullptr);
    report::Recording rec;
    list->QuickRepB4.PrintTo(rec);
    const double plainMs = medianMs([&] { PlainPaint(rec, plain); });
    // The list is deleted before the failure check, so it is freed on both paths.
    delete list;
    if (!ok) {
        BenchFailure("the print failed");
        return;
    }
    std::printf("bench print: %.2f ms median (%d employees, %d pages), plain QPainter %.2f ms, ratio %.2f\n", oursMs,
                FormPrint->RecordCount, int(rec.pages.size()), plainMs, plainMs > 0 ? oursMs / plainMs : 0.0);
    std::fflush(stdout);
}
