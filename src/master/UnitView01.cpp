/*
 * A read-only grid over the employee master table, filtered by one of four selectors: a status
 * radio group and three typable combos for sex, employee type and department. Every selector
 * change goes through ChangeFilter, which resets the other three selectors and applies its own
 * filter inside Trap. FormShow fills the department combo from the master form's list, and
 * FormHide turns the filter off and resets the selectors, the column and the menu marks. A popup
 * menu on the grid moves the current cell to one of ten fields or sets the grid's text and
 * background colours, which ApplyColors pushes to the widgets.
 */
#include "master/UnitView01.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>

#include "core/EmployeeTables.h"
#include "core/UnitDataModule.h"
#include "core/Recovery.h"
#include "core/Tables.h"
#include "master/UnitMmasta.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Combo.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/ResizeKit.h"

TFormView01 *FormView01 = nullptr;

namespace {

// Shown in the department combo whenever no department is chosen.
const QString kSectionPlaceholder = QStringLiteral("所属部署・部門");
// Property name under which each combo keeps its placeholder; ResetSelector reads it back.
const char *const kPlaceholder = "placeholder";

// Every filter and column lookup goes to this table; it dereferences DataModule1, so it is only
// usable once that exists.
db::TTable *master() { return DataModule1->kovsystemdb01; }

}  // namespace

TFormView01::TFormView01()
{
    setObjectName(QStringLiteral("FormView01"));
    SetCaption(QStringLiteral("従業員マスタ 一覧表示"));
    SetClientSize(800, 520);

    // Item 0 means every status; RadioGroup1Click turns it into an empty value, which switches the
    // filter off, while items 1 and 2 filter Status by their own text.
    RadioGroup1 = new ui::TRadioGroup(this, QStringLiteral("RadioGroup1"), QString(),
                                      {QStringLiteral("全件"), status::Employed, status::Left});
    RadioGroup1->SetColumns(3);
    RadioGroup1->setToolTip(QStringLiteral("指定就業状態表示"));
    RadioGroup1->setGeometry(4, 2, 250, 40);
    RadioGroup1->setAutoFillBackground(true);
    connect(RadioGroup1, &ui::TRadioGroup::clicked, this, &TFormView01::RadioGroup1Click);

    // "ALL" is matched by its text in ComboBoxSexChange and shows everyone.
    ComboBoxSex = MakeSelector(QStringLiteral("ComboBoxSex"), QStringLiteral("性別"), QStringLiteral("指定性別表示"),
                               {QStringLiteral("男♂"), QStringLiteral("女♀"), QStringLiteral("×"), QStringLiteral("ALL")},
                               QRect(264, 12, 96, 24), &TFormView01::ComboBoxSexChange);
    ComboBoxKind = MakeSelector(QStringLiteral("ComboBoxKind"), QStringLiteral("従業員種別"),
                                QStringLiteral("指定従業員種別表示"),
                                {QStringLiteral("アルバイト"), QStringLiteral("パート"), QStringLiteral("派遣社員"),
                                 QStringLiteral("嘱託社員"), QStringLiteral("契約社員"), QStringLiteral("準社員"),
                                 QStringLiteral("正社員"), QStringLiteral("管理職"), QStringLiteral("その他")},
                                QRect(370, 12, 140, 24), &TFormView01::ComboBoxKindChange);
    // Starts with no items; FormShow copies the departments in each time the window shows.
    ComBoxSection = MakeSelector(QStringLiteral("ComBoxSection"), kSectionPlaceholder,
                                 QStringLiteral("指定所属部署・部門表示"), {}, QRect(520, 12, 200, 24),
                                 &TFormView01::ComBoxSectionChange);

    // Built with no data source when DataModule1 does not exist yet.
    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"), DataModule1 ? DataModule1->DataSource1 : nullptr);
    DBGrid1->setGeometry(0, 46, 800, 474);
    DBGrid1->setToolTip(QStringLiteral("右ｸﾘｯｸ，ﾒﾆｭｰ"));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);

    const ui::TBuilder b(this);
    PopupMenu1 = b.PopupMenu(QStringLiteral("PopupMenu1"));
    const QStringList jumpCaptions{QStringLiteral("管理ID項目移動"), QStringLiteral("氏名項目移動"),
                                   QStringLiteral("住所項目移動"),   QStringLiteral("電話項目移動"),
                                   QStringLiteral("店舗コード項目"), QStringLiteral("従業員コード項目"),
                                   QStringLiteral("所属部門項目"),   QStringLiteral("従業員種別項目"),
                                   QStringLiteral("就業状態項目"),   QStringLiteral("通勤手段項目")};
    // n runs 1..10 and names the actions N01..N10 with a zero-padded width of two (n = 3 gives
    // "N03"), so they never clash with N1, N2 and N5; each lambda keeps its own n for
    // ColumnJumpClick.
    for (int n = 1; n <= jumpCaptions.size(); ++n)
        columnItems_ << b.Action(PopupMenu1, QStringLiteral("N%1").arg(n, 2, 10, QLatin1Char('0')), jumpCaptions[n - 1],
                                 [this, n] { ColumnJumpClick(n); });
    N2 = b.MenuSeparator(PopupMenu1, QStringLiteral("N2"));
    N1 = b.Action(PopupMenu1, QStringLiteral("N1"), QStringLiteral("フォントカラー設定"), [this] { N1Click(); });
    N5 = b.Action(PopupMenu1, QStringLiteral("N5"), QStringLiteral("バックカラー設定"), [this] { N5Click(); });
    // The request position is relative to the viewport, so it is mapped to global coordinates
    // before the menu pops up there.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(pos)); });

    // The grid, headers and selectors take the starting colours before the first show.
    ApplyColors();
    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

QComboBox *TFormView01::MakeSelector(const QString &name, const QString &placeholder, const QString &hint,
                                     const QStringList &items, const QRect &geometry,
                                     void (TFormView01::*handler)())
{
    // The handler is wired to both activated (a pick from the list) and textEdited (each
    // keystroke), so it runs while the user types; ChosenItem decides whether the typed text names
    // an item.
    QComboBox *combo = ui::NewTypableChoice(this, name, items, placeholder);
    combo->setToolTip(hint);
    combo->setProperty(kPlaceholder, placeholder);
    combo->setGeometry(geometry);
    connect(combo, &QComboBox::activated, this, handler);
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, handler);
    return combo;
}

// Must stay in the same order as jumpCaptions: the n-th menu item moves to entry n - 1 here.
QStringList TFormView01::ColumnJumpFields()
{
    return {field::ManageId,     field::Surname, field::Zip1, field::Phone,  field::StoreCode,
            field::EmployeeCode, field::Section, field::Kind, field::Status, field::Commute};
}

// Table errors in work are handled by the protection recovery over the master table; the result is
// whatever RunTableWork returns.
bool TFormView01::Trap(const std::function<void()> &work)
{
    return core::RunTableWork(work, core::ProtectionRecovery(this, {master()}));
}

// ---------------------------------------------------------------------------
// Show, hide, close

void TFormView01::FormShow()
{
    // Read afresh at each show, so departments added on the master form appear here; FormMmasta
    // must exist.
    QStringList departments;
    for (int i = 0; i < FormMmasta->ComBoxSection->count(); ++i)
        departments << FormMmasta->ComBoxSection->itemText(i);
    ui::SetComboItems(ComBoxSection, departments);
    ResetSelector(ComBoxSection);
    DBGrid1->setFocus();
}

void TFormView01::FormHide()
{
    // The filter is turned off on hide, so the table is unfiltered for other windows.
    core::SwitchFiltersOffQuietly({master()});
    // Items and text are both emptied; FormShow refills them and restores the placeholder.
    ComBoxSection->clear();
    ui::EmptyEditText(ComBoxSection);
    ResetSelector(ComboBoxKind);
    ResetSelector(ComboBoxSex);
    RadioGroup1->SetItemIndex(-1);
    // The next show starts on the ManageId column.
    SetSelectedField(field::ManageId);
    // An item without its mark shows nothing, not an empty box.
    for (QAction *a : columnItems_) {
        a->setChecked(false);
        a->setCheckable(false);
    }
}

void TFormView01::FormClose()
{
    BackToMain();
}

// ---------------------------------------------------------------------------
// Filters

int TFormView01::ChosenItem(const QComboBox *combo)
{
    // The current index is kept only while its text still equals the shown text; otherwise the
    // typed text is looked up exactly, e.g. typing "パート" in the type combo gives 1, a partial "パ"
    // gives -1.
    const QString text = combo->currentText();
    const int i = combo->currentIndex();
    if (i >= 0 && combo->itemText(i) == text)
        return i;
    return combo->findText(text, Qt::MatchExactly);
}

void TFormView01::ResetSelector(QWidget *selector)
{
    // Only RadioGroup1 is not a combo; any other selector passed here is cast to QComboBox
    // unchecked.
    if (selector == RadioGroup1) {
        RadioGroup1->SetItemIndex(-1);
        return;
    }
    auto *combo = static_cast<QComboBox *>(selector);
    combo->setCurrentIndex(-1);
    // Clearing the index first and then setting the edit text shows the placeholder with no item
    // chosen.
    combo->setEditText(combo->property(kPlaceholder).toString());
}

void TFormView01::ChangeFilter(QWidget *selector, const QString &field, const QString &value)
{
    Trap([&] {
        db::TTable *t = master();
        // The table is opened and activated before filtering, and rewound only when it has rows.
        t->Open();
        t->SetActive(true);
        if (t->RecordCount() > 0)
            core::Rewind({t});
        // Resetting by code fires neither activated nor textEdited, so the other selectors'
        // handlers do not run again here.
        for (QWidget *other : {static_cast<QWidget *>(RadioGroup1), static_cast<QWidget *>(ComboBoxSex),
                               static_cast<QWidget *>(ComboBoxKind), static_cast<QWidget *>(ComBoxSection)})
            if (other != selector)
                ResetSelector(other);
        // An empty value means no filter at all rather than a filter on an empty field.
        if (value.isEmpty()) {
            core::SwitchFiltersOff({t});
        } else {
            t->SetFilter(field, value);
            t->SetFiltered(true);
        }
        // The grid moves to the filtered column, or just remembers it when there is no current
        // row.
        SetSelectedField(field);
    });
}

void TFormView01::RadioGroup1Click()
{
    // -1 is the state left by ResetSelector and FormHide; nothing is filtered then.
    const int i = RadioGroup1->ItemIndex();
    if (i < 0)
        return;
    ChangeFilter(RadioGroup1, field::Status, i == 0 ? QString() : RadioGroup1->Items().value(i));
}

void TFormView01::ComboBoxSexChange()
{
    // "ALL", and a typed text that names no item, show everyone.
    const int i = ChosenItem(ComboBoxSex);
    // E.g. picking "女♀" (item 1) filters Sex on "女♀", while "ALL" (item 3) or an unmatched text
    // yields an empty value.
    const bool oneSex = i >= 0 && ComboBoxSex->itemText(i) != QStringLiteral("ALL");
    ChangeFilter(ComboBoxSex, field::Sex, oneSex ? ComboBoxSex->itemText(i) : QString());
}

void TFormView01::ComboBoxKindChange()
{
    // A typed text that names no type leaves the view as it is.
    const int i = ChosenItem(ComboBoxKind);
    if (i >= 0)
        ChangeFilter(ComboBoxKind, field::Kind, ComboBoxKind->itemText(i));
}

void TFormView01::ComBoxSectionChange()
{
    const int i = ChosenItem(ComBoxSection);
    // As for employee type, a typed text that names no department leaves the filter unchanged.
    if (i >= 0)
        ChangeFilter(ComBoxSection, field::Section, ComBoxSection->itemText(i));
}

// ---------------------------------------------------------------------------
// Column jumps and colours

QString TFormView01::SelectedField() const
{
    // Without a valid current cell the last column set by SetSelectedField is used; an index
    // outside the table's fields gives an empty name.
    const QModelIndex current = DBGrid1->currentIndex();
    const int column = current.isValid() ? current.column() : selectedColumn_;
    const db::TTable *t = master();
    return t && column >= 0 && column < t->FieldCount() ? t->Definition().fields[column].name : QString();
}

void TFormView01::SetSelectedField(const QString &field)
{
    // A field the table does not have changes nothing, not even the remembered column.
    const int column = master()->FieldIndex(field);
    if (column < 0)
        return;
    selectedColumn_ = column;
    // With no current row the column is only remembered; SelectedField still returns it.
    const int line = DBGrid1->GridModel()->CurrentLine();
    if (line < 0)
        return;
    const QModelIndex target = DBGrid1->GridModel()->index(line, column);
    DBGrid1->setCurrentIndex(target);
    DBGrid1->scrollTo(target);
}

void TFormView01::ColumnJumpClick(int n)
{
    // Marks of earlier jumps stay until the window hides.
    ColumnItem(n)->setCheckable(true);
    ColumnItem(n)->setChecked(true);
    SetSelectedField(ColumnJumpFields().value(n - 1));
}

bool TFormView01::ChooseColor(QColor &target)
{
    QColor chosen;
    // The dialog opens on the last colour chosen by either command; a cancel returns false and
    // leaves every colour as it was.
    if (!ui::Dialogs::Instance().ChooseColor(colorDialogColor_, chosen))
        return false;
    // One shared starting colour: after a font colour is picked, the background dialog opens on it
    // too.
    colorDialogColor_ = chosen;
    target = chosen;
    ApplyColors();
    return true;
}

void TFormView01::N1Click() { ChooseColor(fontColor_); }

void TFormView01::N5Click() { ChooseColor(backColor_); }

void TFormView01::ApplyColors()
{
    // Grid cells take the chosen text and background colours.
    ui::style::Apply(DBGrid1, ui::TLook().TextBack(backColor_).TextColor(fontColor_));
    // The fixed cells and the filters: titles in blue on the cell colour.
    const ui::TLook blueOnCells = ui::TLook().Ground(backColor_).Color(Qt::blue);
    // The two headers and all four selectors follow the background colour with blue text.
    for (QWidget *w : {static_cast<QWidget *>(DBGrid1->horizontalHeader()),
                       static_cast<QWidget *>(DBGrid1->verticalHeader()), static_cast<QWidget *>(RadioGroup1),
                       static_cast<QWidget *>(ComboBoxSex), static_cast<QWidget *>(ComboBoxKind),
                       static_cast<QWidget *>(ComBoxSection)})
        ui::style::Apply(w, blueOnCells);
}
