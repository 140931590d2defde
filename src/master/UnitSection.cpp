#include "UnitSection.h"

#include "SettingsFile.h"
#include "UnitMain.h"
#include "UnitMmasta.h"

TFormSection *FormSection = nullptr;

TFormSection::TFormSection()
{
    setObjectName(QStringLiteral("FormSection"));
    SetCaption(QStringLiteral("【所属部門・部署】　ユーザ初期設定登録"));
    SetStayOnTop(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    ListBox1 = new ui::TListBox(this, QStringLiteral("ListBox1"), true);
    ListBox1->setToolTip(QStringLiteral("登録完了ビュー"));
}

void TFormSection::TakeValues(const QStringList &names)
{
    ListBox1->Clear();
    FormMmasta->ComBoxSection->clear();
    for (const QString &name : names) {
        ListBox1->Add(name);
        FormMmasta->ComBoxSection->addItem(name);
    }
}

void TFormSection::FormCreate()
{
    TakeValues(settings::Load(settings::DepartmentFile(), [this] { return ListBox1->Items(); }, true));
}

void TFormSection::FormClose()
{
    TakeValues(settings::Store(settings::DepartmentFile(), ListBox1->Items()));
    Hide();
    FormMain->Show();
}
