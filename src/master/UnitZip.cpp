/*
 * Builds the postal code editor by handing the shared lookup editor base its texts, numbers, the
 * first ini data source of DataModule1 and the notice.
 */
#include "master/UnitZip.h"

#include "core/UnitDataModule.h"

TFormZip *FormZip = nullptr;

TFormZip::TFormZip()
    : TLookupEditorBase({QStringLiteral("FormZip"), QStringLiteral("郵便番号総合登録"),
                     QStringLiteral("■ 都道府県，市区町村，所在地，郵便番号，登録設定"),
                     QStringLiteral("必要分登録，全項目必須"), 600, 400, {90, 130, 200, 60, 60}},
                    DataModule1->DataSourceini1, Notice())
{
}

QString TFormZip::Notice()
{
    return QStringLiteral("【郵便番号総合登録】\r\n\r都道府県，市区町村，所在地，郵便番号の４項目（入力項目）全てに情報登録厳守！");
}
