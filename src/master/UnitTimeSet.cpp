/*
 * Builds the work-time pattern editor by handing the shared lookup editor base its texts and
 * numbers, the third ini data source of DataModule1 and the notice below.
 */
#include "master/UnitTimeSet.h"

#include "core/UnitDataModule.h"

TFormTimeSet *FormTimeSet = nullptr;

// DataModule1 is dereferenced in the initializer, so it must exist before this window is built.
TFormTimeSet::TFormTimeSet()
    : TLookupEditorBase({QStringLiteral("FormTimeSet"), QStringLiteral("社内規定勤務開始・終了時間パターン登録"),
                     QStringLiteral("□ 勤務開始～終了時間設定  （２４時間指定＋分指定）"),
                     QStringLiteral("【数値入力】 ２４時間設定及び分単位入力厳守！"), 460, 380, {}},
                    DataModule1->DataSourceini3, Notice())
{
}

// Static, so it can be called in the base initializer before the object exists.
QString TFormTimeSet::Notice()
{
    return QStringLiteral(
        "【勤務開始・終了時間登録説明】\r\n\r\n２４時間指定で数値登録厳守！本ソフトウェアは，２４時間営業仕様であるため必ず従ってください．\r\n\r\n\r\n\r\n"
        "【時間登録説明例】\r\n\r\n"
        "□ ＜午前8時30分～午後5時30＞ 勤務の場合，左から順に8,30,17.30と数値入力のこと．\r\n\r\n"
        "■ ＜午後8時30分～翌日の午前2時30＞ 勤務の場合，左から順に20,30,2.30と数値入力のこと．\r\n\r\n"
        "☆ 勤務時間帯の初期登録は，貴社での勤務形態をあらかじめ全て登録してください．");
}
