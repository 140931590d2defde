/*
 * Builds the plain-text work-period view from grid rows. SlotMark turns a slot's day and band text
 * into one mark, the rulers join slots 1 to 31 of a day or weekday row, PeriodLine turns a
 * work-period row into an employee line, and WorkPeriodText frames those lines between rulers and
 * rules above and below.
 */
#include "charts/WorkPeriodTextRules.h"

namespace charts {

QString SlotMark(const QString &dayText, const QString &bandText)
{
    // The band words are tested first, so a day off wins over any day number: day "99" with band
    // "休み" gives "×", not "－".
    if (bandText == QStringLiteral("休み"))
        return QStringLiteral("×");
    if (bandText == QStringLiteral("公休日"))
        return QStringLiteral("☆");
    if (dayText == QLatin1String("99"))
        return QStringLiteral("－");
    if (dayText.isEmpty() || dayText == QLatin1String("0"))
        return QStringLiteral("▽");
    return QStringLiteral("○");
}

QString DayRuler(const QStringList &dayRow)
{
    QString ruler;
    // Cell 0 is skipped; value() yields an empty string past the row's end, so a short row adds
    // nothing for the missing slots.
    for (int c = 1; c <= 31; ++c) {
        const QString text = dayRow.value(c);
        bool ok = false;
        const int day = text.trimmed().toInt(&ok);
        // A slot without a number (no employee listed) adds its text alone.
        if (ok && day >= 1 && day <= 9)
            ruler += QLatin1Char(' ');
        ruler += text;
    }
    return ruler;
}

QString WeekRuler(const QStringList &weekRow)
{
    QString ruler;
    for (int c = 1; c <= 31; ++c)
        ruler += weekRow.value(c);
    return ruler;
}

QString DayLineRule()
{
    return QString(101, QLatin1Char('-')) + QStringLiteral("⇒ Day Line");
}

QString PeriodLine(const QStringList &row)
{
    QString line;
    // Columns 4 to 34 hold the marks of slots 1 to 31; the text columns follow them in the order
    // work time, type, ID, name.
    for (int c = kFirstSlotMarkColumn; c < kPeriodColumns; ++c)
        line += row.value(c);
    return line + QStringLiteral("　") + row.value(2) + QStringLiteral("　　[") + row.value(3) + QStringLiteral("] ") +
           row.value(0) + QLatin1Char(' ') + row.value(1);
}

QStringList WorkPeriodText(const QString &dayRuler, const QString &weekRuler, const QStringList &employeeLines)
{
    QStringList text{
        QString(),
        QStringLiteral("【☆各従業員の勤務日簡易グラフ】"),
        QString(),
        QStringLiteral("　【記号】．．．〔○：勤務日〕，〔×：休み〕，〔☆：公休日〕，〔－：勤務外〕，〔▽：エラー〕"),
        QStringLiteral("　 ◎日数軸は，左から勤務開始日 ⇒ 勤務終了日"),
        QString(),
        QString(),
        dayRuler,
        weekRuler,
        DayLineRule()};
    // The block above the employee lines is mirrored below them: rule, then weekday ruler, then
    // day ruler.
    text << employeeLines << DayLineRule() << weekRuler << dayRuler << QString() << QString();
    return text;
}

}  // namespace charts
