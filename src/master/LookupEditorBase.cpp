#include "master/LookupEditorBase.h"

#include <QEvent>
#include <QHeaderView>

#include "platform/ui/Builder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventRoute.h"
#include "platform/ui/ResizeKit.h"

namespace {

// Keeps the columns' share of the grid when the window (and with it the grid
// and its font) is scaled.
void keepColumnShares(ui::TDBGrid *grid, const QList<int> &widths)
{
    const int designWidth = grid->width();
    auto apply = [grid, widths, designWidth] {
        const qreal scale = designWidth > 0 ? qreal(grid->width()) / designWidth : 1.0;
        for (int c = 0; c < widths.size(); ++c)
            grid->setColumnWidth(c, qRound(widths[c] * scale));
    };
    ui::OnEvent(grid, {QEvent::Resize}, [apply](QEvent *) {
        apply();
        return false;
    });
    apply();
}

}  // namespace

TLookupEditorBase::TLookupEditorBase(const Design &d, db::TDataSource *source, const QString &notice)
    : source_(source), notice_(notice)
{
    setObjectName(d.name);
    SetCaption(d.caption);
    SetStayOnTop(true);
    SetClientSize(d.width, d.height);

    const ui::TBuilder b(this);
    Panel1 = b.Panel(QStringLiteral("Panel1"), d.heading, QRect(8, 8, d.width - 16, 28),
                     ui::TLook()
                         .Back(ui::BgrColor(0x00800000))  // navy
                         .Color(Qt::white)
                         .Bold()
                         .Align(Qt::AlignLeft | Qt::AlignVCenter));
    Panel1->setIndent(10);

    const int gridTop = 44;
    const int boxHeight = 58;
    const int boxTop = d.height - boxHeight - 8;
    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"), source);
    DBGrid1->setGeometry(8, gridTop, d.width - 16, boxTop - gridTop - 8);
    // The rows are taken as entered: only a character no stored text may
    // hold is taken back by the grid's editor (and refused by the table).
    DBGrid1->SetReadOnly(false);
    DBGrid1->setToolTip(d.gridHint);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    // Columns of their own widths, the last one taking the rest; without
    // widths the columns share the grid evenly.
    if (d.columnWidths.isEmpty()) {
        DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    } else {
        DBGrid1->horizontalHeader()->setStretchLastSection(true);
        keepColumnShares(DBGrid1, d.columnWidths);
    }

    const int navWidth = 250;
    GroupBox1 = b.GroupBox(QStringLiteral("GroupBox1"), QStringLiteral("操作コントロール"),
                           QRect(8, boxTop, navWidth + 20, boxHeight));
    DBNavigator1 = new ui::TDBNavigator(GroupBox1, QStringLiteral("DBNavigator1"), source);
    DBNavigator1->setGeometry(10, 22, navWidth, 26);

    SpeedBtnHelp = b.SpeedButton(QStringLiteral("SpeedBtnHelp"), QStringLiteral("【注】"),
                                 QRect(d.width - 8 - 72, boxTop + 16, 72, boxHeight - 16),
                                 ui::TLook().Bold().Hint(QStringLiteral("登録時，注意事項！")));
    // Raised, not flat as the tool-bar buttons are.
    SpeedBtnHelp->setAutoRaise(false);
    connect(SpeedBtnHelp, &QToolButton::clicked, this, &TLookupEditorBase::SpeedBtnHelpClick);

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TLookupEditorBase::SpeedBtnHelpClick()
{
    ui::MessageDlg(notice_, ui::MsgType::Information, ui::mbOK);
}

void TLookupEditorBase::FormClose()
{
    // The table stays open after the window hides: a row left in edit would
    // be posted by whatever walks the table next.
    if (!ui::CheckBrowseMode(source_)) {
        if (db::TTable *t = source_->DataSet(); t && t->Active())
            t->Cancel();
    }
    BackToMain();
}
