/*
 * Builds the help window as a tab widget of ten read-only pages, each with its lines centred and
 * filled from a text resource numbered after its tab. Pages are found by tab position, and text
 * controls by their own number, which differs from the position on tabs 8 and 9. Showing the
 * window selects the first tab, and closing it hands control back to the main window.
 */
#include "core/UnitHelp.h"

#include <QFile>
#include <QVBoxLayout>


TFormHelp *FormHelp = nullptr;

namespace {
struct Tab {
    const char *caption;
    int editNumber;
};
// Tab 8 holds RichEdit9 and tab 9 RichEdit8.
const Tab kTabs[] = {{"機能概要", 1}, {"初期設定", 2}, {"マスタ関係", 3}, {"ｽｹｼﾞｭｰﾙ関係", 4}, {"ｽｹｼﾞｭｰﾙ作成", 5},
                     {"検索関係", 6}, {"印刷関係", 7}, {"機能", 9}, {"情報", 8}, {"概略操作手順", 10}};
}  // namespace

TFormHelp::TFormHelp()
{
    setObjectName(QStringLiteral("FormHelp"));
    SetCaption(QStringLiteral("ヘルプ　【Dienvo Application Software Help】"));
    SetStayOnTop(true);
    SetClientSize(820, 520);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);
    for (int i = 0; i < 10; ++i) {
        auto *page = new QWidget(PageControl1);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        auto *edit = new QTextEdit(page);
        // The control is numbered from kTabs, so the page at tab 8 holds RichEdit9; RichEdit(n)
        // finds it by that number through edits_.
        edit->setObjectName(QStringLiteral("RichEdit%1").arg(kTabs[i].editNumber));
        edit->setReadOnly(true);
        edit->setFrameStyle(QFrame::NoFrame);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setStyleSheet(QStringLiteral("QTextEdit { background: %1; }").arg(ui::BgrColor(0x00DDFFFF).name()));
        edit->setPlainText(HelpText(i + 1));
        // Centre every line.
        QTextCursor cursor(edit->document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat fmt;
        fmt.setAlignment(Qt::AlignHCenter);
        cursor.mergeBlockFormat(fmt);
        auto *pl = new QVBoxLayout(page);
        pl->setContentsMargins(0, 0, 0, 0);
        pl->addWidget(edit);
        PageControl1->addTab(page, QString::fromUtf8(kTabs[i].caption));
        tabs_ << page;
        edits_.insert(kTabs[i].editNumber, edit);
    }
    CenterOnDesktop();
}

// TabSheet counts from 1, so n = 1 gives tabs_[0]; for n outside 1..10, QList::value returns null,
// as QHash::value does in RichEdit for a number no control has.
QWidget *TFormHelp::TabSheet(int n) const { return tabs_.value(n - 1); }
QTextEdit *TFormHelp::RichEdit(int n) const { return edits_.value(n); }

QString TFormHelp::HelpText(int tab)
{
    // The number is zero-padded to two digits, so tab 3 reads tab03.txt and tab 10 reads
    // tab10.txt; a resource that cannot be opened gives an empty string and a blank page.
    QFile f(QStringLiteral(":/help/tab%1.txt").arg(tab, 2, 10, QLatin1Char('0')));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

void TFormHelp::FormShow() { PageControl1->setCurrentIndex(0); }

void TFormHelp::FormClose()
{
    BackToMain();
}
