#pragma once
// The eleven tables of the program: their definitions (name, file, fields,
// key) and the names of their fields. No window here: dienvo-init links this
// unit and the platform only.
#include <QList>
#include <QString>

#include "platform/db/Table.h"

namespace tables {

// In the order the data module declares them: kovsystemdb01, kovsystemini1,
// kovsystemini2, kovsystemini3, vuvadovudor20, kovsystemdb21, kovsystemdb22,
// kovsystemdb23, vuvadovudor20b, kovsystemdb24, kovsystemdb25.
QList<db::TableDef> Definitions();

}  // namespace tables

// Field names, to be used wherever code names a field. Each value is the
// field's name in the table, so a search for the Japanese name still finds
// every use.
namespace field {

// kovsystemdb01, the employee master (管理ID is also the key of the
// schedule tables vuvadovudor20, kovsystemdb21 .. kovsystemdb25).
inline const QString ManageId = QStringLiteral("管理ID");
inline const QString Surname = QStringLiteral("苗字");
inline const QString GivenName = QStringLiteral("名前");
inline const QString Furigana = QStringLiteral("フリガナ");
inline const QString Sex = QStringLiteral("性別");
inline const QString BirthYear = QStringLiteral("誕生日年");
inline const QString BirthMonth = QStringLiteral("誕生日月");
inline const QString BirthDay = QStringLiteral("誕生日日");
inline const QString Zip1 = QStringLiteral("郵便1");
inline const QString Zip2 = QStringLiteral("郵便2");
inline const QString Address1 = QStringLiteral("住所1");
inline const QString Address2 = QStringLiteral("住所2");
inline const QString Phone = QStringLiteral("電話番号");
inline const QString Fax = QStringLiteral("FAX番号");
inline const QString Mobile = QStringLiteral("携帯番号");
inline const QString EntryDate = QStringLiteral("入社日");
inline const QString StoreCode = QStringLiteral("店舗コード");
inline const QString EmployeeCode = QStringLiteral("従業員コード");
inline const QString Section = QStringLiteral("所属部門");
inline const QString Kind = QStringLiteral("従業員種別");
inline const QString Wage = QStringLiteral("基本給");
inline const QString Status = QStringLiteral("就業状態");
inline const QString Commute = QStringLiteral("通勤手段");

// kovsystemini1 (postal codes) and kovsystemini2 (municipalities).
inline const QString Prefecture = QStringLiteral("都道府県");
inline const QString Municipality = QStringLiteral("市区町村");
inline const QString Locality = QStringLiteral("所在地");
inline const QString ZipHead = QStringLiteral("前Zip");
inline const QString ZipTail = QStringLiteral("後Zip");

// kovsystemini3, the standard time patterns.
inline const QString StartHour = QStringLiteral("開始時");
inline const QString StartMinute = QStringLiteral("開始分");
inline const QString EndHour = QStringLiteral("終了時");
inline const QString EndMinute = QStringLiteral("終了分");

// vuvadovudor20, the schedule summary, and vuvadovudor20b, its history.
inline const QString HistoryNumber = QStringLiteral("Number");  // the history's key
inline const QString StartYear = QStringLiteral("開始年");
inline const QString StartMonth = QStringLiteral("開始月");
inline const QString StartDay = QStringLiteral("開始日");
inline const QString EndYear = QStringLiteral("終了年");
inline const QString EndMonth = QStringLiteral("終了月");
inline const QString EndDay = QStringLiteral("終了日");
inline const QString WorkingHours = QStringLiteral("実労時間");
inline const QString WorkDays = QStringLiteral("勤務日数");
inline const QString Holidays = QStringLiteral("公休日数");
inline const QString DaysOff = QStringLiteral("私的休数");
// Also in kovsystemdb25, the default hours.
inline const QString MainStartHour = QStringLiteral("主開始時");
inline const QString MainStartMinute = QStringLiteral("主開始分");
inline const QString MainEndHour = QStringLiteral("主終了時");
inline const QString MainEndMinute = QStringLiteral("主終了分");
inline const QString WageTotal = QStringLiteral("時間給計");

// kovsystemdb25.
inline const QString BreakMinutes = QStringLiteral("休憩時間");

// Period slot n (1 to 31) of kovsystemdb21 ("1day"), kovsystemdb22 ("1time"),
// kovsystemdb23 ("1rest") and kovsystemdb24 ("1week"). A number outside
// 1 to 31 throws std::out_of_range.
QString Day(int n);
QString Time(int n);
QString Rest(int n);
QString Week(int n);

}  // namespace field

// The two values of 就業状態 (field::Status).
namespace status {
inline const QString Employed = QStringLiteral("就業中");
inline const QString Left = QStringLiteral("退社済");
}  // namespace status
