#include "UnitPasswd.h"

#include "SettingsFile.h"
#include "UnitMain.h"

TFormPasswd *FormPasswd = nullptr;

TFormPasswd::TFormPasswd()
{
    setObjectName(QStringLiteral("FormPasswd"));
    SetCaption(QStringLiteral("パスワード登録・解除"));
    SetStayOnTop(true);
    SetClientSize(420, 300);
    // Kept below the visible area of the window.
    SavePassword = new ui::TPanel(this, QStringLiteral("SavePassword"));
    SavePassword->setGeometry(0, 400, 100, 20);
}

void TFormPasswd::TakeValues(const QStringList &values)
{
    SavePassword->SetCaption(values.isEmpty() ? QString() : values.first());
}

void TFormPasswd::FormCreate()
{
    TakeValues(settings::Load(settings::PasswordFile(), [this] { return QStringList{SavePassword->Caption()}; }, true));
}

void TFormPasswd::FormClose()
{
    TakeValues(settings::Store(settings::PasswordFile(), {SavePassword->Caption()}));
    Hide();
    FormMain->Show();
}
