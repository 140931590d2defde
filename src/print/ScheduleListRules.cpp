/*
 * Holds the schedule list rules that need no window: target group and paper codes, the wizard's
 * count summary with its sheet estimates, the day-cell texts and the summary texts the bands
 * print. CountTargets and IsTarget walk the employee master. The Summary helpers and BreakMinutes
 * read only the current rows, so they give a band's figures only after the engine has positioned
 * vuvadovudor20 and kovsystemdb25.
 */
#include "print/ScheduleListRules.h"
#include "core/Tables.h"

#include "core/UnitDataModule.h"
#include "platform/db/Table.h"

namespace schedlist {

namespace {

const QString kId = field::ManageId;
const QString kStatus = field::Status;

}  // namespace

// Groups 1 to 5 are valid. NoTarget (0) and any other code are not, and for them IsTarget rejects
// every row.
bool ValidTarget(qint8 type) { return type >= AllEmployed && type <= ByEmployeeCode; }

QString TargetField(qint8 type)
{
    switch (type) {
    case ByKind:
        return field::Kind;
    case BySection:
        return field::Section;
    case ByStoreCode:
        return field::StoreCode;
    case ByEmployeeCode:
        return field::EmployeeCode;
    default:
        return QString();
    }
}

bool ValidPaper(qint16 paperCode)
{
    return paperCode == PaperA4TimeBand || paperCode == PaperA4Mark || paperCode == PaperB4TimeBand ||
           paperCode == PaperB4Mark || paperCode == PaperB4Simple;
}

quint32 EmployeesPerSheet(qint16 paperCode)
{
    switch (paperCode) {
    case PaperA4TimeBand:
        return 5;
    case PaperA4Mark:
        return 11;
    case PaperB4TimeBand:
        return 8;
    case PaperB4Mark:
    case PaperB4Simple:
        return 10;
    default:
        return 0;
    }
}

quint32 PaperEstimate(quint32 n, quint32 perSheet)
{
    // A zero per sheet gives 0 sheets instead of a division by zero.
    if (perSheet == 0)
        return 0;
    // Rounds up: 23 employees at 5 per sheet give 4 full sheets plus 1 part sheet, which makes 5.
    return n / perSheet + (n % perSheet ? 1 : 0);
}

QString CountHeader(qint8 type, const QString &value)
{
    // For all employed staff a fixed caption is shown instead of the group value.
    const QString shown = type == AllEmployed ? QStringLiteral("ｽｹｼﾞｭｰﾙ全件印刷") : value;
    return QStringLiteral("☆ Print Out Target Data ⇒ [ ") + shown + QStringLiteral(" ]");
}

QString CountLine(quint32 n) { return QStringLiteral("■ Total Data Count ⇒ %1 名").arg(n); }

QString CorrectionLine(quint32 n) { return QStringLiteral("【修正】 Total Data Count ⇒ %1 名").arg(n); }

QStringList CountSummary(const QString &header, quint32 n)
{
    // Each estimate uses the same n. For 23 employees, the A4 time band (5 per sheet) gives 5
    // sheets, and the papers with 8, 10, 10 and 11 per sheet give 3 each.
    auto sheets = [n](const char *head, qint16 paper) {
        return QString::fromUtf8(head) + QString::number(PaperEstimate(n, EmployeesPerSheet(paper))) +
               QStringLiteral(" 枚");
    };
    // Keep CountLine at index 3 (CountLineIndex). A list's correction replaces the line at that
    // index, so inserting a line above it would overwrite the wrong one.
    return {QString(),
            header,
            QString(),
            CountLine(n),
            QString(),
            sheets("◇ A4 Paper Count （時間版） ⇒ ", PaperA4TimeBand),
            sheets("◇ A4 Paper Count （出勤版） ⇒ ", PaperA4Mark),
            QStringLiteral("--------------------------------"),
            sheets("◇ B4 Paper Count （時間版） ⇒ ", PaperB4TimeBand),
            sheets("◇ B4 Paper Count （出勤版） ⇒ ", PaperB4Mark),
            sheets("◇ B4 Paper Count （簡易版） ⇒ ", PaperB4Simple),
            QString(),
            QStringLiteral("- KOV Velmora Print System -"),
            QString()};  // the maker's rights notice: no wording of it is given
}

QString TargetCaption(const QString &targetItem, qint8 type, const QString &value)
{
    // Store and employee codes are wrapped in ＜＞, and kind and section follow a colon. An unknown
    // group yields a fault message that asks the user to contact the developer.
    switch (type) {
    case AllEmployed:
        return targetItem + QStringLiteral("：就業中全件");
    case ByKind:
    case BySection:
        return targetItem + QStringLiteral("：") + value;
    case ByStoreCode:
    case ByEmployeeCode:
        return targetItem + QStringLiteral(" ＜") + value + QStringLiteral("＞");
    default:
        return targetItem + QStringLiteral("障害発生！開発元にご連絡ください．．．");
    }
}

QString DayText(const QVariant &day)
{
    // A null or invalid value prints "-". A non-numeric value converts to 0 and prints "0".
    if (day.isNull() || !day.isValid())
        return QStringLiteral("-");
    const QString text = QString::number(day.toInt());
    return text == QLatin1String("99") ? QStringLiteral("-") : text;
}

QString WeekText(const QVariant &week)
{
    const QString text = week.isNull() ? QString() : week.toString();
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString BandText(const QVariant &time) { return time.isNull() ? QStringLiteral("-") : time.toString(); }

QString MarkText(const QVariant &day, const QVariant &time)
{
    // The day is checked before the time, so a spare slot (day 99) holding 休み still prints "-",
    // not "×".
    if (DayText(day) == QLatin1String("-"))
        return QStringLiteral("-");
    const QString text = time.isNull() ? QString() : time.toString();
    if (text.isEmpty())
        return QStringLiteral("-");
    if (text == QStringLiteral("公休日"))
        return QStringLiteral("☆");
    if (text == QStringLiteral("休み"))
        return QStringLiteral("×");
    // Any other non-empty text, such as a time band like 09:00 - 18:00, prints 〇.
    return QStringLiteral("〇");
}

QString DateText(int year, int month, int day) { return QStringLiteral("%1/%2/%3").arg(year).arg(month).arg(day); }

QString PeriodText(int y1, int m1, int d1, int y2, int m2, int d2)
{
    return DateText(y1, m1, d1) + QStringLiteral(" ～ ") + DateText(y2, m2, d2);
}

QString MainTimeText(int startHour, int startMinute, int endHour, int endMinute)
{
    return QStringLiteral("%1：%2 ～ %3：%4").arg(startHour).arg(startMinute).arg(endHour).arg(endMinute);
}

QString Bracketed(const QString &caption, int n, const QString &close)
{
    return caption + QLatin1Char('[') + QString::number(n) + close;
}

bool IsTarget(db::TTable *master, qint8 type, const QString &value)
{
    // The status test comes first, so a row that is not employed is never matched on its group
    // field.
    if (!ValidTarget(type) || !master->FieldByName(kStatus).Is(status::Employed))
        return false;
    const QString field = TargetField(type);
    return field.isEmpty() || master->FieldByName(field).Is(value);
}

QList<db::TTable *> CountedTables()
{
    const core::TEmployeeTables t = core::TEmployeeTables::Current();
    return {t.days, t.weeks, t.bands, t.summary};
}

quint32 CountTargets(qint8 type, const QString &value)
{
    const core::TEmployeeTables t = core::TEmployeeTables::Current();
    db::TTable *master = t.master;
    const QList<db::TTable *> counted = CountedTables();
    // The master first, then the summary and the three slot tables.
    const QList<db::TTable *> five{master, t.summary, t.days, t.bands, t.weeks};
    // Every table is opened before the walk. The quiet walk over the same five tables lives until
    // the function returns.
    for (db::TTable *t : five)
        t->Open();
    db::TQuietWalk quiet(five);

    quint32 n = 0;
    for (master->First(); !master->Eof(); master->Next()) {
        if (!IsTarget(master, type, value))
            continue;
        const QString id = master->FieldByName(kId).AsString();
        // Each of the four counted tables is looked up, even after a miss. An employee counts only
        // when all four hold his ID, so one missing row drops him from the total.
        int hits = 0;
        for (db::TTable *table : counted)
            hits += core::LocateEmployee(table, id) ? 1 : 0;
        if (hits == counted.size())
            ++n;
    }
    core::Rewind(five);
    return n;
}

namespace {

// Reads an integer from whatever row of vuvadovudor20 is current. Nothing here moves the table.
int summary(const QString &name) { return DataModule1->vuvadovudor20->FieldByName(name).AsInteger(); }

}  // namespace

QString SummaryStart() { return DateText(summary(field::StartYear), summary(field::StartMonth), summary(field::StartDay)) + QStringLiteral(" ～ "); }

QString SummaryEnd() { return DateText(summary(field::EndYear), summary(field::EndMonth), summary(field::EndDay)); }

QString SummaryPeriod() { return SummaryStart() + SummaryEnd(); }

QString SummaryMainTime()
{
    return MainTimeText(summary(field::MainStartHour), summary(field::MainStartMinute), summary(field::MainEndHour),
                        summary(field::MainEndMinute));
}

int SummaryFigure(const QString &name) { return summary(name); }

int BreakMinutes() { return DataModule1->kovsystemdb25->FieldByName(field::BreakMinutes).AsInteger(); }

}  // namespace schedlist
