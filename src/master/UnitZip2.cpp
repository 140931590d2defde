/*
 * Builds the municipality editor from the lookup editor base, the second ini data source of
 * DataModule1 and the notice text.
 */
#include "master/UnitZip2.h"

#include "core/UnitDataModule.h"

TFormZip2 *FormZip2 = nullptr;

TFormZip2::TFormZip2()
    : TLookupEditorBase({QStringLiteral("FormZip2"), QStringLiteral("郵便番号関連登録"),
                     QStringLiteral("■ 都道府県及び市区町村 設定登録"), QStringLiteral("必要分登録，全項目必須"), 380,
                     380, {110, 190}},
                    DataModule1->DataSourceini2, Notice())
{
}

QString TFormZip2::Notice()
{
    return QStringLiteral("【郵便番号関連登録】\r\n\r都道府県，市区町村の２項目（入力項目）全てに情報登録厳守！");
}
