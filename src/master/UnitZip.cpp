#include "UnitZip.h"

#include <QEvent>
#include <QHeaderView>

#include "UnitDataModule.h"
#include "UnitMain.h"
#include "ui/Dialogs.h"
#include "ui/ResizeKit.h"

TFormZip *FormZip = nullptr;

namespace lookup {

namespace {

// Keeps the columns' share of the grid when the window (and with it the grid
// and its font) is scaled.
class ColumnScaler : public QObject {
public:
    ColumnScaler(ui::TDBGrid *grid, const QList<int> &widths)
        : QObject(grid), grid_(grid), widths_(widths), designWidth_(grid->width())
    {
        grid->installEventFilter(this);
        Apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == grid_ && event->type() == QEvent::Resize)
            Apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply()
    {
        const qreal scale = designWidth_ > 0 ? qreal(grid_->width()) / designWidth_ : 1.0;
        for (int c = 0; c < widths_.size(); ++c)
            grid_->setColumnWidth(c, qRound(widths_[c] * scale));
    }
    ui::TDBGrid *grid_;
    QList<int> widths_;
    int designWidth_;
};

}  // namespace

EditorParts BuildEditor(ui::TForm *form, const EditorDesign &d, db::TDataSource *source)
{
    EditorParts p;
    form->setObjectName(d.name);
    form->SetCaption(d.caption);
    form->SetStayOnTop(true);
    form->SetClientSize(d.width, d.height);

    p.Panel1 = new ui::TPanel(form, QStringLiteral("Panel1"), d.heading);
    p.Panel1->setGeometry(8, 8, d.width - 16, 28);
    p.Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    p.Panel1->setIndent(10);
    p.Panel1->SetColor(0x00800000);  // navy
    p.Panel1->SetFontColor(Qt::white);
    QFont headingFont = p.Panel1->font();
    headingFont.setBold(true);
    p.Panel1->setFont(headingFont);

    const int gridTop = 44;
    const int boxHeight = 58;
    const int boxTop = d.height - boxHeight - 8;
    p.DBGrid1 = new ui::TDBGrid(form, QStringLiteral("DBGrid1"), source);
    p.DBGrid1->setGeometry(8, gridTop, d.width - 16, boxTop - gridTop - 8);
    p.DBGrid1->SetReadOnly(false);
    p.DBGrid1->setToolTip(d.gridHint);
    p.DBGrid1->horizontalHeader()->setHighlightSections(false);
    // Columns of their own widths, the last one taking the rest; without
    // widths the columns share the grid evenly.
    if (d.columnWidths.isEmpty())
        p.DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    else
        p.DBGrid1->horizontalHeader()->setStretchLastSection(true);
    if (!d.columnWidths.isEmpty())
        new ColumnScaler(p.DBGrid1, d.columnWidths);

    const int navWidth = 250;
    p.GroupBox1 = new QGroupBox(QStringLiteral("操作コントロール"), form);
    p.GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    p.GroupBox1->setGeometry(8, boxTop, navWidth + 20, boxHeight);
    p.DBNavigator1 = new ui::TDBNavigator(p.GroupBox1, QStringLiteral("DBNavigator1"), source);
    p.DBNavigator1->setGeometry(10, 22, navWidth, 26);

    p.SpeedBtnHelp = new QToolButton(form);
    p.SpeedBtnHelp->setObjectName(QStringLiteral("SpeedBtnHelp"));
    p.SpeedBtnHelp->setText(QStringLiteral("【注】"));
    p.SpeedBtnHelp->setToolTip(QStringLiteral("登録時，注意事項！"));
    p.SpeedBtnHelp->setFocusPolicy(Qt::NoFocus);
    QFont helpFont = p.SpeedBtnHelp->font();
    helpFont.setBold(true);
    p.SpeedBtnHelp->setFont(helpFont);
    p.SpeedBtnHelp->setGeometry(d.width - 8 - 72, boxTop + 16, 72, boxHeight - 16);

    form->CenterOnDesktop();
    ui::TResizeKit::Attach(form);
    return p;
}

void ShowNotice(const QString &notice)
{
    ui::MessageDlg(notice, ui::MsgType::Information, ui::mbOK);
}

void CloseEditor(ui::TForm *form, db::TDataSource *source)
{
    // The table stays open after the window hides: a row left in edit would
    // be posted by whatever walks the table next.
    if (!ui::CheckBrowseMode(source)) {
        if (db::TTable *t = source->DataSet(); t && t->Active())
            t->Cancel();
    }
    form->Hide();
    FormMain->Show();
}

}  // namespace lookup

TFormZip::TFormZip()
{
    const lookup::EditorParts p = lookup::BuildEditor(
        this,
        {QStringLiteral("FormZip"), QStringLiteral("郵便番号総合登録"),
         QStringLiteral("■ 都道府県，市区町村，所在地，郵便番号，登録設定"), QStringLiteral("必要分登録，全項目必須"), 600,
         400, {90, 130, 200, 60, 60}},
        DataModule1->DataSourceini1);
    Panel1 = p.Panel1;
    SpeedBtnHelp = p.SpeedBtnHelp;
    DBGrid1 = p.DBGrid1;
    GroupBox1 = p.GroupBox1;
    DBNavigator1 = p.DBNavigator1;
    connect(SpeedBtnHelp, &QToolButton::clicked, this, &TFormZip::SpeedBtnHelpClick);
}

QString TFormZip::Notice()
{
    return QStringLiteral("【郵便番号総合登録】\r\n\r都道府県，市区町村，所在地，郵便番号の４項目（入力項目）全てに情報登録厳守！");
}

void TFormZip::SpeedBtnHelpClick() { lookup::ShowNotice(Notice()); }

void TFormZip::FormClose() { lookup::CloseEditor(this, DataModule1->DataSourceini1); }
