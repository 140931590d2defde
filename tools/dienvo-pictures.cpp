// Draws the splash picture and the main window's background picture and writes
// them as JPEG files:  QT_QPA_PLATFORM=offscreen dienvo-pictures OUTDIR
// The results are kept in resources/ and built into the program.
#include "platform/host/Fonts.h"
#include "platform/ui/Jpeg.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// Every font built by MakeFont asks for this family by name, and main installs the host's font
// substitutions before either picture is drawn, so those substitutions apply to it.
const QString kFamily = QStringLiteral("IPAPGothic");
// Only the main picture's top band uses kTitle; the splash draws the name and the version as two
// strings of different sizes instead.
const QString kTitle = QStringLiteral("Dienvo Ver.1.0");
// Drawn on both pictures: under the fading rule on the splash, and on the left of the main
// picture's top band.
const QString kSubtitle = QStringLiteral("勤務スケジュール支援ソフトウェア");

// Sizes are given in pixels rather than points, so text keeps the same size in the image whatever
// the screen resolution.
QFont MakeFont(int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont font(kFamily);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Soft shift colours used for the blocks on the calendars.
const QColor kShiftColours[] = {
    QColor(126, 170, 214),  // day
    QColor(146, 196, 160),  // early
    QColor(232, 182, 120),  // late
    QColor(176, 156, 208),  // night
};

// A calendar card: a header band with the weekday names, then a grid whose
// cells carry a few shift blocks. `alpha` fades the whole card.
void DrawCalendarCard(QPainter &p, const QRectF &card, int rows, qreal alpha, bool labels)
{
    // The outer save/restore keeps the opacity and render hint from leaking into later drawing;
    // with alpha 0.55 the shadow, body, header and blocks are all drawn at 55% opacity.
    p.save();
    p.setOpacity(alpha);
    p.setRenderHint(QPainter::Antialiasing);

    // Shadow, then the card.
    QPainterPath shadow;
    // The shadow is the card moved 2 px right and 3 px down, filled first so the body covers all
    // of it except that offset edge.
    shadow.addRoundedRect(card.translated(2, 3), 6, 6);
    p.fillPath(shadow, QColor(40, 60, 90, 28));
    QPainterPath body;
    body.addRoundedRect(card, 6, 6);
    p.fillPath(body, QColor(255, 255, 255, 235));

    // The header takes 16% of the card's height: 134 * 0.16 = 21.44 for the front splash card.
    const qreal headerH = card.height() * 0.16;
    QPainterPath header;
    // The path is rounded at all four corners but 6 px taller than the band; clipping to headerH
    // cuts away its lower rounded corners, leaving rounded top corners that match the card and a
    // square lower edge.
    header.addRoundedRect(QRectF(card.left(), card.top(), card.width(), headerH + 6), 6, 6);
    p.save();
    p.setClipRect(QRectF(card.left(), card.top(), card.width(), headerH));
    p.fillPath(header, QColor(84, 122, 168));
    p.restore();

    const int cols = 7;
    // For the 152 x 134 card with 5 rows, cellW = 152 / 7 ≈ 21.7 and cellH = (134 - 21.44) / 5 ≈
    // 22.5.
    const qreal cellW = card.width() / cols;
    const qreal gridTop = card.top() + headerH;
    const qreal cellH = (card.bottom() - gridTop) / rows;

    if (labels) {
        static const char16_t *const days[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
        // Label size is half the header height, but at least 8 px: int(21.44 * 0.5) gives 10.
        p.setFont(MakeFont(qMax(8, int(headerH * 0.5)), QFont::Bold));
        for (int c = 0; c < cols; ++c) {
            // The first and last labels get pink and blue pens to match the tinted first and last
            // columns; the other five get a near-white pen.
            p.setPen(c == 0 ? QColor(255, 214, 214) : c == 6 ? QColor(214, 228, 255) : QColor(244, 248, 252));
            p.drawText(QRectF(card.left() + c * cellW, card.top(), cellW, headerH), Qt::AlignCenter,
                       QString::fromUtf16(days[c]));
        }
    }

    // Weekend columns tinted.
    p.fillRect(QRectF(card.left(), gridTop, cellW, card.bottom() - gridTop - 3), QColor(250, 236, 236, 150));
    // Both tints stop 3 px short of the card's bottom, as the grid lines do.
    p.fillRect(QRectF(card.left() + 6 * cellW, gridTop, cellW, card.bottom() - gridTop - 3),
               QColor(234, 240, 252, 150));

    p.setPen(QPen(QColor(176, 192, 212), 1));
    // Only inner lines are drawn (columns 1 to 6, rows 1 to rows-1), so the card's own edge is the
    // outer border; row lines are inset 3 px at each side.
    for (int c = 1; c < cols; ++c)
        p.drawLine(QPointF(card.left() + c * cellW, gridTop), QPointF(card.left() + c * cellW, card.bottom() - 3));
    for (int r = 1; r < rows; ++r)
        p.drawLine(QPointF(card.left() + 3, gridTop + r * cellH), QPointF(card.right() - 3, gridTop + r * cellH));

    // A fixed scattering of shifts, so the card reads as a duty roster.
    static const int pattern[6][7] = {
        {-1, 0, 1, 0, 2, 0, -1},
        {-1, 2, 0, 3, 0, 1, -1},
        {1, 0, 2, 0, -1, 3, 0},
        {-1, 3, 0, 1, 0, 2, -1},
        {0, 1, -1, 2, 3, 0, -1},
        {-1, 0, 2, 0, 1, -1, 2},
    };
    p.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The pattern has 6 rows, and r % 6 repeats it for taller grids; -1 leaves a cell
            // empty, while 0 to 3 index kShiftColours.
            const int s = pattern[r % 6][c];
            if (s < 0)
                continue;
            const QRectF cell(card.left() + c * cellW, gridTop + r * cellH, cellW, cellH);
            // A block keeps 16% clear on each side and spans 46% to 82% of the cell's height; a
            // 21.7 x 22.5 cell gives a block of about 14.8 x 8.1.
            const QRectF block = cell.adjusted(cellW * 0.16, cellH * 0.46, -cellW * 0.16, -cellH * 0.18);
            p.setBrush(kShiftColours[s]);
            // A corner radius of height / 2.5 makes the block almost a pill.
            p.drawRoundedRect(block, block.height() / 2.5, block.height() / 2.5);
        }
    }
    p.restore();
}

// A very faint weekly grid over a whole area, as ruled paper.
void DrawFaintGrid(QPainter &p, const QRectF &area, qreal cellW, qreal cellH, const QColor &colour)
{
    p.save();
    // Antialiasing is off so the 1-px lines stay sharp rather than spreading over two pixel rows.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour, 1));
    // Lines start at the area's left and top edges and step by whole cells; <= also allows a line
    // on the far edge.
    for (qreal x = area.left(); x <= area.right(); x += cellW)
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    for (qreal y = area.top(); y <= area.bottom(); y += cellH)
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    p.restore();
}

QImage DrawSplash()
{
    const QSize size(449, 305);
    // A QImage built from a size starts with undefined pixels, so the opaque background fill must
    // come before anything else is drawn.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient bg(0, 0, size.width(), size.height());
    bg.setColorAt(0.0, QColor(246, 249, 253));
    bg.setColorAt(0.55, QColor(226, 236, 247));
    bg.setColorAt(1.0, QColor(200, 217, 236));
    p.fillRect(image.rect(), bg);

    // 32 x 24 px cells over the whole splash; alpha 34 of 255 keeps the grid faint.
    DrawFaintGrid(p, QRectF(0, 0, size.width(), size.height()), 32, 24, QColor(150, 175, 205, 34));

    // A soft light behind the title.
    QRadialGradient glow(QPointF(130, 110), 190);
    // The glow is centred near the title at (130, 110) and fades from alpha 190 to fully clear at
    // a radius of 190 px.
    glow.setColorAt(0.0, QColor(255, 255, 255, 190));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glow);

    // The calendar card on the right, slightly behind a second one.
    DrawCalendarCard(p, QRectF(296, 56, 132, 114), 5, 0.55, false);
    // The faded, unlabelled back card is drawn first so that this front card covers it.
    DrawCalendarCard(p, QRectF(274, 76, 152, 134), 5, 1.0, true);

    // Title block, centred on the card's height.
    p.setPen(QColor(40, 66, 104));
    const QFont titleFont = MakeFont(36, QFont::Bold);
    p.setFont(titleFont);
    const QString name = QStringLiteral("Dienvo");
    // The name and the smaller version text share baseline 122; the version starts at the name's
    // measured width plus 10 px.
    const qreal baseline = 122;
    p.drawText(QPointF(26, baseline), name);
    const qreal nameWidth = QFontMetricsF(titleFont).horizontalAdvance(name);
    p.setPen(QColor(84, 112, 150));
    p.setFont(MakeFont(17, QFont::Bold));
    p.drawText(QPointF(26 + nameWidth + 10, baseline), QStringLiteral("Ver.1.0"));

    // The gradient spans x 26 to 250, the same span as the 224 px rule, so the rule fades to clear
    // at its right end.
    QLinearGradient rule(26, 0, 250, 0);
    rule.setColorAt(0.0, QColor(84, 122, 168));
    rule.setColorAt(1.0, QColor(84, 122, 168, 0));
    p.fillRect(QRectF(26, 138, 224, 2), rule);

    p.setPen(QColor(52, 74, 104));
    p.setFont(MakeFont(14, QFont::Bold));
    p.drawText(QRectF(26, 150, 250, 24), Qt::AlignLeft | Qt::AlignVCenter, kSubtitle);

    // Bottom band with the maker's line.
    QLinearGradient band(0, size.height() - 34, 0, size.height());
    band.setColorAt(0.0, QColor(84, 122, 168));
    band.setColorAt(1.0, QColor(64, 98, 142));
    p.fillRect(QRectF(0, size.height() - 30, size.width(), 30), band);
    p.setPen(QColor(236, 242, 250));
    p.setFont(MakeFont(13));
    p.drawText(QRectF(0, size.height() - 30, size.width() - 18, 30), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("- Marlune -"));

    // A thin frame: the splash is shown without a window border.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(96, 126, 164));
    p.setBrush(Qt::NoBrush);
    // drawRect with a 1 px pen covers width + 1 pixels, so shrinking by 1 keeps the right and
    // bottom edges inside the image.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.end();
    return image;
}

QImage DrawMain()
{
    const QSize size(688, 465);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient bg(0, 0, 0, size.height());
    bg.setColorAt(0.0, QColor(236, 243, 250));
    bg.setColorAt(0.6, QColor(224, 234, 245));
    bg.setColorAt(1.0, QColor(206, 221, 238));
    p.fillRect(image.rect(), bg);

    // Weekly grid: seven columns over the area the quick panels cover, kept faint
    // so the panels stay easy to read.
    const QRectF panels(250, 60, 438, 340);
    // dayW = 438 / 7 ≈ 62.57; the panel area runs from x 250 to 688, the image's right edge.
    const qreal dayW = panels.width() / 7.0;
    // The grid is widened by 1 px so a line can fall on the right edge; its rows are 28 px tall
    // and run the full picture height.
    DrawFaintGrid(p, QRectF(panels.left(), 0, panels.width() + 1, size.height()), dayW, 28,
                  QColor(150, 176, 208, 30));
    p.save();
    p.setPen(QPen(QColor(140, 168, 204, 46), 1));
    // c runs from 0 to 7, drawing 8 lines that bound the 7 columns, slightly stronger than the
    // faint grid under them.
    for (int c = 0; c <= 7; ++c)
        p.drawLine(QPointF(panels.left() + c * dayW, 0), QPointF(panels.left() + c * dayW, size.height()));
    p.restore();
    // The weekend columns, barely tinted.
    p.fillRect(QRectF(panels.left(), 0, dayW, size.height()), QColor(236, 200, 200, 12));
    // Alphas of 12 and 16 leave the weekend tints barely visible.
    p.fillRect(QRectF(panels.left() + 6 * dayW, 0, dayW, size.height()), QColor(190, 206, 240, 16));

    // Top band with the title.
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0.0, QColor(70, 106, 152));
    band.setColorAt(0.6, QColor(98, 134, 178));
    band.setColorAt(1.0, QColor(142, 172, 208));
    p.fillRect(QRectF(0, 0, size.width(), 52), band);
    // The 2 px strip under the 52 px band uses the same colour as the third shift block.
    p.fillRect(QRectF(0, 52, size.width(), 2), QColor(232, 182, 120));

    p.setPen(QColor(250, 252, 255));
    p.setFont(MakeFont(20, QFont::Bold));
    p.drawText(QRectF(18, 0, 420, 52), Qt::AlignLeft | Qt::AlignVCenter, kSubtitle);
    p.setPen(QColor(226, 236, 248));
    p.setFont(MakeFont(14, QFont::Bold));
    // The title is right-aligned in the same band as the subtitle, ending 18 px from the edge.
    p.drawText(QRectF(0, 0, size.width() - 18, 52), Qt::AlignRight | Qt::AlignVCenter, kTitle);

    // On the left, a calendar card as the picture's one illustration.
    DrawCalendarCard(p, QRectF(34, 150, 182, 158), 5, 0.9, true);

    // Bottom band, plain.
    QLinearGradient foot(0, size.height() - 40, 0, size.height());
    // The footer gradient starts fully clear, so it blends into the background above it.
    foot.setColorAt(0.0, QColor(206, 221, 238, 0));
    foot.setColorAt(1.0, QColor(168, 192, 222));
    p.fillRect(QRectF(0, size.height() - 40, size.width(), 40), foot);
    p.setPen(QColor(70, 96, 132));
    p.setFont(MakeFont(12));
    p.drawText(QRectF(0, size.height() - 26, size.width() - 18, 26), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("- Marlune -"));
    p.end();
    return image;
}

bool Write(const QImage &image, const QString &path)
{
    // Quality 88; an empty result is treated as a failure, the same as a failed open or a short
    // write.
    const QByteArray data = ui::EncodeJpeg(image, 88);
    QFile file(path);
    // Evaluation order means the file is opened only if encoding gave data, and written only if it
    // opened.
    if (data.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %dx%d, %lld bytes\n", qPrintable(path), image.width(), image.height(),
                static_cast<long long>(data.size()));
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    // A QGuiApplication is needed for fonts and text drawing; the offscreen platform lets it run
    // without a display.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    // Substitutions go in before any drawing, so every MakeFont call finds them.
    host::InstallFontSubstitutions();
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // With &&, the main picture is neither drawn nor written if the splash fails.
    const bool ok = Write(DrawSplash(), dir.filePath(QStringLiteral("splash.jpg"))) &&
                    Write(DrawMain(), dir.filePath(QStringLiteral("main.jpg")));
    return ok ? 0 : 1;
}
