#include "UnitMmasta.h"

TFormMmasta *FormMmasta = nullptr;

TFormMmasta::TFormMmasta()
{
    setObjectName(QStringLiteral("FormMmasta"));
    SetCaption(QStringLiteral("従業員マスタ登録"));
    auto combo = [this](const char *name) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    ComboBoxZip3 = combo("ComboBoxZip3");
    ComboBoxZip2 = combo("ComboBoxZip2");
    ComBoxSection = combo("ComBoxSection");
}
