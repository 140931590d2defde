#include "BenchPrintTarget.h"
#include "BenchRun.h"
#include "PlainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextEdit>
#include <QTextLayout>

#include <cstdio>
#include <sqlite3.h>

#include "core/MainState.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/LineMemo.h"
#include "platform/ui/ListBox.h"
#include "print/UnitPrintTarget.h"

int PlainEmployedList(sqlite3 *h, QStringList *idsOut, QStringList *namesOut)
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
    if (idsOut)
        *idsOut = ids;
    if (namesOut)
        *namesOut = names;
    return int(ids.size());
}

namespace {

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

// The texts a choice shows anew, and the employee's ID.
struct ChoiceTexts {
    QByteArray id;
    QStringList memo;  // the memo's lines that differ from the other employee's
    QString title;     // the target group box's title
};

// Plain QPainter: the new texts of a choice shaped and drawn in the window's
// fonts, each over its line's old pixels, into an image of the window's size.
class PlainChoiceDrawing {
public:
    explicit PlainChoiceDrawing(const TFormPrintTarget *w)
        : image_(w->size(), QImage::Format_ARGB32_Premultiplied),
          memoFont_(w->Memo1->font()),
          titleFont_(w->GroupBoxTarget->font()),
          memoPlace_(w->Memo1->geometry()),
          titlePlace_(w->GroupBoxTarget->geometry())
    {
        image_.fill(Qt::white);
    }
    void Draw(const ChoiceTexts &t)
    {
        QPainter p(&image_);
        p.setPen(Qt::blue);
        int y = memoPlace_.top();
        for (const QString &text : t.memo) {
            draw(p, text, memoFont_, centred_, QRectF(memoPlace_.left(), y, memoPlace_.width(), memoLine_));
            y += memoLine_;
        }
        p.setPen(Qt::black);
        draw(p, t.title, titleFont_, left_,
             QRectF(titlePlace_.left() + 8, titlePlace_.top(), titlePlace_.width() - 16, titleLine_));
    }

private:
    static void draw(QPainter &p, const QString &text, const QFont &font, const QTextOption &option, const QRectF &place)
    {
        p.fillRect(place, QColor(234, 234, 234));
        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(place.width());
        layout.endLayout();
        layout.draw(&p, place.topLeft());
    }

    QImage image_;
    QFont memoFont_, titleFont_;
    QRect memoPlace_, titlePlace_;
    int memoLine_ = QFontMetrics(memoFont_).height();
    int titleLine_ = QFontMetrics(titleFont_).height();
    QTextOption centred_{Qt::AlignHCenter}, left_{Qt::AlignLeft};
};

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
    // Plain Qt on plain SQLite's rows: a window with the same controls, the
    // two lists filled with the IDs and names, drawn, left for a plain main
    // window, which is drawn. Each made from its window as it shows.
    MainState->Item(QStringLiteral("N27"))->trigger();
    QApplication::processEvents();
    PlainWindow plainTarget(*w);
    w->N4Click();
    QApplication::processEvents();
    PlainWindow plainMain(*ui::TForm::MainForm());
    int plainListed = 0;
    bool plainLists = true;
    const double openPlain = medianMs([&] {
        plainMain.Window()->hide();
        QStringList ids, names;
        plainListed = PlainEmployedList(master, &ids, &names);
        plainLists = plainTarget.SetRows(QStringLiteral("ListBox1"), ids) &&
                     plainTarget.SetRows(QStringLiteral("ListBox2"), names) && plainLists;
        plainTarget.Window()->show();
        QApplication::processEvents();
        plainTarget.Window()->hide();
        plainMain.Window()->show();
        QApplication::processEvents();
    });
    plainMain.Window()->hide();

    // Choosing one of the last two employees in turn: the walk to him is the longest.
    MainState->Item(QStringLiteral("N27"))->trigger();
    QApplication::processEvents();
    int turn = 0;
    QString chosen;
    auto choose = [&](int fromEnd) {
        w->ListBox1->setCurrentRow(w->ListBox1->Count() - 1 - fromEnd);
        QApplication::processEvents();
    };
    const double choiceOurs = medianMs([&] {
        choose(turn++ % 2);
        chosen = w->TargetId;
    });

    // What each of the two choices shows anew: the memo's lines that differ
    // from the other employee's, and the group box title.
    ChoiceTexts texts[2];
    for (int i = 0; i < 2; ++i) {
        choose(i);
        texts[i].id = w->TargetId.toUtf8();
        texts[i].memo = w->Memo1->Lines();
        texts[i].title = w->GroupBoxTarget->title();
    }
    const QStringList memos[2] = {texts[0].memo, texts[1].memo};
    for (int i = 0; i < 2; ++i) {
        texts[i].memo.clear();
        for (qsizetype l = 0; l < memos[i].size(); ++l)
            if (l >= memos[1 - i].size() || memos[i][l] != memos[1 - i][l])
                texts[i].memo << memos[i][l];
    }
    PlainChoiceDrawing drawing(w);
    turn = 0;
    const double choicePlain = medianMs([&] {
        const ChoiceTexts &t = texts[turn++ % 2];
        plainChoice(master, summary, t.id);
        drawing.Draw(t);
    });
    w->N4Click();
    sqlite3_close(master);
    sqlite3_close(summary);
    if (listed == 0 || listed != plainListed || !plainLists || chosen.isEmpty()) {
        BenchFailure("the individual printing window listed %d employees", listed);
        return;
    }
    std::printf("bench print target open: %.2f ms median (%d employees, open and leave, each until its window is drawn), "
                "plain SQLite and Qt %.2f ms (the same rows read into a plain window with the same controls, drawn, "
                "then a plain main window drawn), ratio %.2f\n",
                openOurs, listed, openPlain, openPlain > 0 ? openOurs / openPlain : 0.0);
    std::printf("bench print target choice: %.2f ms median, plain SQLite and QPainter %.2f ms (the two look-ups, then "
                "the memo's changed lines and the group box title shaped and drawn), ratio %.2f\n",
                choiceOurs, choicePlain, choicePlain > 0 ? choiceOurs / choicePlain : 0.0);
    std::fflush(stdout);
}
