#include "UnitSetDay.h"

#include "SettingsFile.h"
#include "UnitMain.h"

TFormSetDay *FormSetDay = nullptr;

TFormSetDay::TFormSetDay()
{
    setObjectName(QStringLiteral("FormSetDay"));
    SetCaption(QStringLiteral("勤務期間，開始・終了日初期設定"));
    SetStayOnTop(true);
    StringGrid1 = new ui::TStringGrid(this, QStringLiteral("StringGrid1"), 3, 1);
    StringGrid1->hide();
    for (int c = 0; c < 3; ++c)
        StringGrid1->SetCell(c, 0, QStringLiteral("0"));
    PanelSday = new ui::TPanel(this, QStringLiteral("PanelSday"));
    PanelEday = new ui::TPanel(this, QStringLiteral("PanelEday"));
    CheckBox1 = new QCheckBox(QStringLiteral("常に来月開始で表示する．（次月開始設定）"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
}

QStringList TFormSetDay::CellValues() const
{
    return {StringGrid1->Cells(0, 0), StringGrid1->Cells(1, 0), StringGrid1->Cells(2, 0)};
}

void TFormSetDay::TakeValues(const QStringList &values)
{
    for (int c = 0; c < 3 && c < values.size(); ++c)
        StringGrid1->SetCell(c, 0, values[c]);
    if (StringGrid1->Cells(2, 0) == QStringLiteral("オン"))
        CheckBox1->setChecked(true);
    PanelSday->SetCaption(StringGrid1->Cells(0, 0));
    PanelEday->SetCaption(StringGrid1->Cells(1, 0));
}

void TFormSetDay::FormCreate()
{
    PanelSday->SetCaption(QStringLiteral("0"));
    PanelEday->SetCaption(QStringLiteral("0"));
    TakeValues(settings::Load(settings::WorkPeriodFile(), [this] { return CellValues(); }, true));
}

void TFormSetDay::FormClose()
{
    TakeValues(settings::Store(settings::WorkPeriodFile(), CellValues()));
    CheckBox1->setEnabled(true);
    Hide();
    FormMain->Show();
}
