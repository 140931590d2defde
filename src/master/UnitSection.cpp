#include "master/UnitSection.h"

#include <QEvent>
#include <QKeyEvent>

#include "core/SettingsFile.h"
#include "core/UnitLog.h"
#include "core/MainState.h"
#include "master/UnitMmasta.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/Typing.h"
#include "platform/ui/Builder.h"
#include "platform/ui/EventRoute.h"
#include "platform/ui/FieldExit.h"

TFormSection *FormSection = nullptr;

namespace {

// A name the settings file could not keep on its one line as typed.
const QString kUnstorableName = QStringLiteral("▼ 所属部門・部署名称に使用できない文字が含まれています．．．登録拒否！");

}  // namespace

TFormSection::TFormSection()
{
    setObjectName(QStringLiteral("FormSection"));
    SetCaption(QStringLiteral("【所属部門・部署】　ユーザ初期設定登録"));
    SetStayOnTop(true);
    SetClientSize(360, 400);

    const ui::TBuilder b(this);
    GroupBox1 = b.GroupBox(QStringLiteral("GroupBox1"), QStringLiteral("所属部門・部署名称初期設定登録　（10文字以内厳守）"),
                           QRect(8, 8, 344, 112));
    const ui::TBuilder box = b.In(GroupBox1);
    Panel13 = box.Panel(QStringLiteral("Panel13"), QStringLiteral("名称入力"), QRect(12, 28, 72, 26));
    // Typing stops at 20 bytes. A longer name shown from the list may still
    // be shortened, so only an edit that makes the text longer is taken back,
    // and not one back to a text the box held (an undo).
    Edit1 = box.StoredEdit(QStringLiteral("Edit1"), QRect(90, 28, 242, 26),
                           [](const QString &) { ui::ShowMessage(kUnstorableName); },
                           ui::TLook().Hint(QStringLiteral("入力ボックス")),
                           {NameLimit, ui::TextCount::Cp932Bytes, ui::OverLimit::TakeBack});
    ui::OnExit(Edit1, [this] { return Edit1Exit(); });

    BitBtn01 = box.Button(QStringLiteral("BitBtn01"), QStringLiteral("登録"), QRect(90, 66, 115, 34),
                          ui::TLook().Hint(QStringLiteral("登録実行")));
    connect(BitBtn01, &QPushButton::clicked, this, &TFormSection::BitBtn01Click);

    BitBtn1 = box.DangerButton(QStringLiteral("BitBtn1"), QStringLiteral("削除"), QRect(217, 66, 115, 34),
                               ui::TLook().Hint(QStringLiteral("選択削除実行")));
    connect(BitBtn1, &QPushButton::clicked, this, &TFormSection::BitBtn1Click);

    ListBox1 = new ui::TListBox(this, QStringLiteral("ListBox1"), true);
    ListBox1->setToolTip(QStringLiteral("登録完了ビュー"));
    ListBox1->setGeometry(8, 128, 344, 264);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(ListBox1, &ui::TListBox::itemClicked, this, &TFormSection::ListBox1Click);
    // Arrow keys choose an entry too; changes made by the program do not.
    connect(ListBox1, &ui::TListBox::itemSelectionChanged, this, [this] {
        if (ListBox1->hasFocus())
            ListBox1Click();
    });

    setTabOrder(Edit1, BitBtn01);
    setTabOrder(BitBtn01, BitBtn1);
    setTabOrder(BitBtn1, ListBox1);

    ui::OnKey(Edit1, [this](QKeyEvent *k) { return Edit1KeyPress(k->key()); });
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(BitBtn01),
                       static_cast<QWidget *>(BitBtn1), static_cast<QWidget *>(ListBox1), ListBox1->viewport()})
        w->setMouseTracking(true);
    ui::OnPointerOver(Edit1, [this] { Edit1MouseMove(); });
    ui::OnPointerOver(BitBtn01, [this] { BitBtn01MouseMove(); });
    ui::OnPointerOver(BitBtn1, [this] { BitBtn1MouseMove(); });
    ui::OnPointerOver(ListBox1, [this] { ListBox1MouseMove(); });

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TFormSection::TakeValues(const QStringList &names)
{
    ListBox1->SetItems(names);
    FormMmasta->ComBoxSection->clear();
    FormMmasta->ComBoxSection->addItems(names);
}

void TFormSection::FormCreate()
{
    TakeValues(settings::Load(MainState->StartDir, settings::DepartmentFile(), [this] { return ListBox1->Items(); }, true));
}

void TFormSection::FormShow() { Edit1->setFocus(); }

void TFormSection::FormHide() { ui::PutText(Edit1, QString()); }

void TFormSection::FormClose()
{
    TakeValues(settings::Store(MainState->StartDir, settings::DepartmentFile(), ListBox1->Items()));
    BackToMain();
}

int TFormSection::SelectedIndex() const
{
    const QList<int> rows = ListBox1->SelectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void TFormSection::ListBox1Click()
{
    const int index = SelectedIndex();
    ui::PutText(Edit1, index >= 0 ? ListBox1->ItemText(index) : QString());
}

bool TFormSection::Edit1KeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    focusNextPrevChild(true);
    return true;
}

bool TFormSection::Edit1Exit()
{
    if (ui::Cp932Length(Edit1->text()) > NameLimit) {
        ui::ShowMessage(QStringLiteral("１０文字以内厳守！！"));
        return false;
    }
    BitBtn01->setFocus();
    return true;
}

void TFormSection::BitBtn01Click()
{
    const QString name = Edit1->text();
    if (name.isEmpty()) {
        ui::ShowMessage(QStringLiteral("所属部門・部署．．．未設定！"));
        Edit1->setFocus();
        return;
    }
    // The settings file separates names with commas: a comma would split the name.
    if (name.contains(QLatin1Char(','))) {
        ui::ShowMessage(QStringLiteral("▼ 所属部門・部署名称に「,」（カンマ）は使用できません．．．登録拒否！"));
        Edit1->setFocus();
        return;
    }
    // The file holds code page 932 text on one line: a character it lacks
    // would come back as "?", a line break or tab would break the line.
    if (!settings::StorableText(name)) {
        ui::ShowMessage(kUnstorableName);
        Edit1->setFocus();
        return;
    }
    // The file is read up to its limit: a name past it would be lost.
    if (!settings::FitsLimit(settings::DepartmentFile(), ListBox1->Items() << name)) {
        ui::ShowMessage(QStringLiteral("▼ 所属部門・部署リストが設定ファイルの上限（４０９６バイト）を超えます．．．登録拒否！"));
        Edit1->setFocus();
        return;
    }
    FormLog->AddLine(QStringLiteral("【所属部門（部署）登録】 ") + name);
    // Before the selected entry, else at the end; the list is sorted again at the next close.
    const int selected = SelectedIndex();
    ListBox1->Insert(selected >= 0 ? selected : ListBox1->Count(), name);
    ui::PutText(Edit1, QString());
    Edit1->setFocus();
}

void TFormSection::BitBtn1Click()
{
    const int selected = SelectedIndex();
    if (selected < 0) {
        ui::ShowMessage(QStringLiteral("所属部門・部署リストに，削除する項目がありません．．．"));
        return;
    }
    // The log names the entry removed, whatever was typed into the box since.
    FormLog->AddLine(QStringLiteral("【所属部門（部署）削除】 ") + ListBox1->ItemText(selected));
    ListBox1->Delete(selected);
    // Nothing stays selected, so a second delete asks for a new choice.
    ListBox1->clearSelection();
    ListBox1->SetItemIndex(-1);
    ui::PutText(Edit1, QString());
}

void TFormSection::Edit1MouseMove() { Edit1->setFocus(); }
void TFormSection::BitBtn01MouseMove() { BitBtn01->setFocus(); }
void TFormSection::BitBtn1MouseMove() { BitBtn1->setFocus(); }
void TFormSection::ListBox1MouseMove() { ListBox1->setFocus(); }

