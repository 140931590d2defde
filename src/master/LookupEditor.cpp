/*
 * Builds a stay-on-top editor window over one data source: a heading panel, an editable grid, a
 * navigator in a group box and a notice button, all laid out from a Design's client size and
 * texts. When the design gives column widths, a ColumnScaler parented to the grid rescales them on
 * each of the grid's resizes so every column keeps its share; without widths the header stretches
 * all columns evenly. Closing the window cancels a row still being edited on an active table, then
 * returns to the main window.
 */
#include "master/LookupEditor.h"

#include <QEvent>
#include <QHeaderView>

#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"

namespace {

// Keeps the columns' share of the grid when the window (and with it the grid
// and its font) is scaled.
class ColumnScaler : public QObject {
public:
    // The design width is the grid's width at construction, so the grid must already stand at its
    // design geometry when the scaler is made; a zero width is kept and later means no scaling.
    ColumnScaler(ui::TDBGrid *grid, const QList<int> &widths)
        : QObject(grid), grid_(grid), widths_(widths), designWidth_(grid->width())
    {
        // The filter sees only the grid's events, and the first Apply runs at once at scale 1, so
        // the columns start at their design widths before any resize arrives.
        grid->installEventFilter(this);
        Apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the grid's own resizes rescale; the event then goes on to the base filter, so the
        // grid still handles its resize as usual.
        if (watched == grid_ && event->type() == QEvent::Resize)
            Apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply()
    {
        // Each width is scaled by the current width over the design width: a grid designed 400
        // wide and now 600 wide turns a 100-pixel column into 150. A design width of 0 keeps scale
        // 1 instead of dividing by zero.
        const qreal scale = designWidth_ > 0 ? qreal(grid_->width()) / designWidth_ : 1.0;
        // Only the columns that have a width are set; any column past the list keeps its own
        // width, and the stretched last section takes the rest.
        for (int c = 0; c < widths_.size(); ++c)
            grid_->setColumnWidth(c, qRound(widths_[c] * scale));
    }
    ui::TDBGrid *grid_;
    QList<int> widths_;
    int designWidth_;
};

}  // namespace

TLookupEditor::TLookupEditor(const Design &d, db::TDataSource *source, const QString &notice)
    : source_(source), notice_(notice)
{
    setObjectName(d.name);
    SetCaption(d.caption);
    SetStayOnTop(true);
    SetClientSize(d.width, d.height);

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"), d.heading);
    Panel1->setGeometry(8, 8, d.width - 16, 28);
    Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel1->setIndent(10);
    Panel1->SetColor(0x00800000);  // navy
    Panel1->SetFontColor(Qt::white);
    QFont headingFont = Panel1->font();
    headingFont.setBold(true);
    Panel1->setFont(headingFont);

    // The box sits 8 pixels above the bottom and the grid fills the space from 44 down to 8 above
    // the box: a design height of 400 gives a box top of 334 and a grid height of 282.
    const int gridTop = 44;
    const int boxHeight = 58;
    const int boxTop = d.height - boxHeight - 8;
    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"), source);
    DBGrid1->setGeometry(8, gridTop, d.width - 16, boxTop - gridTop - 8);
    // The grid itself edits the rows, and the navigator below works on the same source.
    DBGrid1->SetReadOnly(false);
    DBGrid1->setToolTip(d.gridHint);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    // Columns of their own widths, the last one taking the rest; without
    // widths the columns share the grid evenly.
    if (d.columnWidths.isEmpty()) {
        DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    } else {
        DBGrid1->horizontalHeader()->setStretchLastSection(true);
        // The scaler needs no other owner: its QObject parent is the grid, so it is deleted with
        // the grid.
        new ColumnScaler(DBGrid1, d.columnWidths);
    }

    const int navWidth = 250;
    GroupBox1 = new QGroupBox(QStringLiteral("操作コントロール"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // The box is 20 wider than the navigator, leaving 10 pixels on each side of it.
    GroupBox1->setGeometry(8, boxTop, navWidth + 20, boxHeight);
    DBNavigator1 = new ui::TDBNavigator(GroupBox1, QStringLiteral("DBNavigator1"), source);
    DBNavigator1->setGeometry(10, 22, navWidth, 26);

    SpeedBtnHelp = new QToolButton(this);
    SpeedBtnHelp->setObjectName(QStringLiteral("SpeedBtnHelp"));
    SpeedBtnHelp->setText(QStringLiteral("【注】"));
    SpeedBtnHelp->setToolTip(QStringLiteral("登録時，注意事項！"));
    // With no focus policy a click on the notice does not take the focus from the control being
    // typed into.
    SpeedBtnHelp->setFocusPolicy(Qt::NoFocus);
    QFont helpFont = SpeedBtnHelp->font();
    helpFont.setBold(true);
    SpeedBtnHelp->setFont(helpFont);
    // Right-aligned 8 pixels in from the edge and 72 wide; its top 16 below the box top and its
    // height 16 less than the box's make its bottom meet the box's bottom.
    SpeedBtnHelp->setGeometry(d.width - 8 - 72, boxTop + 16, 72, boxHeight - 16);
    connect(SpeedBtnHelp, &QToolButton::clicked, this, &TLookupEditor::SpeedBtnHelpClick);

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TLookupEditor::SpeedBtnHelpClick()
{
    // The notice text given at construction, shown unchanged on every click.
    ui::MessageDlg(notice_, ui::MsgType::Information, ui::mbOK);
}

void TLookupEditor::FormClose()
{
    // The table stays open after the window hides: a row left in edit would
    // be posted by whatever walks the table next.
    if (!ui::CheckBrowseMode(source_)) {
        // The cancel runs only when the check reports the source out of browse mode and only on an
        // active table; a null or closed data set is skipped.
        if (db::TTable *t = source_->DataSet(); t && t->Active())
            t->Cancel();
    }
    // The main window comes back in every case, after any cancel.
    BackToMain();
}
