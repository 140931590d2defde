#include "UnitZip2.h"

#include "UnitDataModule.h"

TFormZip2 *FormZip2 = nullptr;

TFormZip2::TFormZip2()
{
    const lookup::EditorParts p = lookup::BuildEditor(
        this,
        {QStringLiteral("FormZip2"), QStringLiteral("郵便番号関連登録"), QStringLiteral("■ 都道府県及び市区町村 設定登録"), QStringLiteral("必要分登録，全項目必須"), 380, 380,
         {110, 190}},
        DataModule1->DataSourceini2);
    Panel1 = p.Panel1;
    SpeedBtnHelp = p.SpeedBtnHelp;
    DBGrid1 = p.DBGrid1;
    GroupBox1 = p.GroupBox1;
    DBNavigator1 = p.DBNavigator1;
    connect(SpeedBtnHelp, &QToolButton::clicked, this, &TFormZip2::SpeedBtnHelpClick);
}

QString TFormZip2::Notice()
{
    return QStringLiteral("【郵便番号関連登録】\r\n\r都道府県，市区町村の２項目（入力項目）全てに情報登録厳守！");
}

void TFormZip2::SpeedBtnHelpClick() { lookup::ShowNotice(Notice()); }

void TFormZip2::FormClose() { lookup::CloseEditor(this, DataModule1->DataSourceini2); }
