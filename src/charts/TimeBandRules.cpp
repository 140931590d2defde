/*
 * Pure rules for the time-band views. HourMarks converts a band to minutes of the day and writes
 * one mark per hour from 0 to 24. MarksText and EmployeeLine turn those marks into an employee's
 * text line, and TimeBandText wraps the lines in the title, legend and rulers. A period slot's
 * text goes through SplitBand into pieces; DayBandText shows the pieces, and ReadBand turns them
 * into numbers. DaySlot picks the grid column for a day.
 */
#include "charts/TimeBandRules.h"

namespace charts {

namespace {

const QString kWork = QStringLiteral("■");
const QString kHalfWork = QStringLiteral("▼");
const QString kOff = QStringLiteral("□");
const QString kHalfOff = QStringLiteral("▽");
const QString kOut = QStringLiteral("×");

// 1440 minutes end the day; 1500 minutes (25:00) is where a time counts as out of the day; 25
// marks cover the hours 0 to 24.
constexpr int kDay = 24 * 60;
constexpr int kOutOfDay = 25 * 60;
constexpr int kMarks = 25;

void add(QStringList &marks, const QString &mark, int count)
{
    for (int i = 0; i < count; ++i)
        marks << mark;
}

// Pads to 25 marks and then trims, so every case that writes marks returns exactly 25.
void fill(QStringList &marks, const QString &mark)
{
    while (marks.size() < kMarks)
        marks << mark;
    // A time at 24:00 or later gives one mark too many; the hours end at 24.
    while (marks.size() > kMarks)
        marks.removeLast();
}

}  // namespace

THourMarks HourMarks(int sh, int sm, int eh, int em)
{
    const int s = 60 * sh + sm;
    int e = 60 * eh + em;
    // 0:00 and 24:00 are one time: a band that ends at 0:00 ends with the day.
    if (e == 0 && s > 0)
        e = kDay;

    THourMarks r;
    // Example 9:00 to 18:30: s=540 and e=1110 give 9 off marks, 9 work marks and one ▼
    // (1110%60=30). The rest is filled with off marks up to 25, because the end hour 18 is not 24.
    if (s < e && e < kOutOfDay) {
        r.band = BandCase::SameDay;
        add(r.marks, kOff, s / 60);
        if (s % 60 >= 30)
            r.marks << kHalfOff;
        add(r.marks, kWork, (e - s) / 60);
        if (e % 60 >= 30)
            r.marks << kHalfWork;
        // Example 22:00 to 24:00 gives 22 off marks and 2 work marks; because e/60 is 24, the fill
        // adds ■ for hour 24.
        fill(r.marks, e / 60 == 24 ? kWork : kOff);
    } else if (0 < e && e < s && s < kOutOfDay) {
        r.band = BandCase::PastMidnight;
        add(r.marks, kWork, e / 60);
        if (e % 60 >= 30)
            r.marks << kHalfWork;
        add(r.marks, kOff, s / 60 == 24 ? s / 60 - e / 60 : s / 60 - 1 - e / 60);
        if (s % 60 <= 30)
            r.marks << kHalfOff;
        fill(r.marks, kWork);
    } else if (s >= kOutOfDay || e >= kOutOfDay) {
        r.band = BandCase::OutOfDay;
        add(r.marks, kOut, kMarks);
    } else if (s == 0 && e == 0) {
        r.band = BandCase::NoBand;
        add(r.marks, kOff, kMarks);
    }
    // Any other case, such as 10:00 to 10:00 (s equals e and is not zero), returns Nothing with no
    // marks.
    return r;
}

QString MainTimeText(int sh, int sm, int eh, int em)
{
    const QString colon = QStringLiteral("：");
    // No zero padding: 9:05 reads "9：5".
    return QString::number(sh) + colon + QString::number(sm) + QStringLiteral(" ～ ") + QString::number(eh) + colon +
           QString::number(em);
}

double Hours(int hour, int minute)
{
    // For example, 18:30 gives 30/60=0.5, and adding the hour gives 18.5.
    const double part = minute * (1.0 / 60.0);
    return hour + part;
}

QString EntryLabel(double start, double end, const QString &name)
{
    if (start > end)
        return QStringLiteral("★") + name;
    if (start == end)
        return QStringLiteral("×") + name;
    return name;
}

QString MarksText(const QStringList &marks)
{
    QString text;
    // value() gives an empty string for a missing mark, so an empty list yields only "．".
    for (int h = 0; h < 24; ++h)
        text += marks.value(h);
    return text + QStringLiteral("．") + marks.value(24);
}

QString EmployeeLine(const QString &marksText, const QString &time, const QString &kind, const QString &id,
                     const QString &name)
{
    QString line;
    line.reserve(marksText.size() + time.size() + kind.size() + id.size() + name.size() + 8);
    line += marksText;
    line += QStringLiteral("　");
    line += time;
    line += QStringLiteral("　　[");
    line += kind;
    line += QStringLiteral("] ");
    line += id;
    line += QLatin1Char(' ');
    line += name;
    return line;
}

QString EmployeeLine(const QStringList &row)
{
    // Row layout: column 0 ID, 1 name, 2 time, 3 type, and columns 4 to 28 the 25 marks.
    return EmployeeLine(MarksText(row.mid(kFirstMarkColumn, 25)), row.value(2), row.value(3), row.value(0), row.value(1));
}

QString MainTitle()
{
    return QStringLiteral("【☆各従業員の主な勤務時間帯対象グラフ】");
}

QString DayTitle(int year, int month, int day)
{
    return QStringLiteral("【☆%1年%2月%3日 各位勤務時間帯】").arg(year).arg(month).arg(day);
}

QString TimeRuler()
{
    // The views set their lines in a fixed-pitch face, where a mark takes two
    // half-width characters: each label starts over the mark of its hour, the
    // hour 24 after the "．" of the lines. The rule keeps its length.
    return QStringLiteral("0h") + QString(10, QLatin1Char('-')) + QStringLiteral("6h") + QString(10, QLatin1Char('-')) +
           QStringLiteral("12h") + QString(9, QLatin1Char('-')) + QStringLiteral("18h") +
           QString(11, QLatin1Char('-')) + QStringLiteral("24h") + QString(45, QLatin1Char('-')) +
           QStringLiteral("⇒ Time Line");
}

QStringList TimeBandText(const QString &titleLine, const QStringList &employeeLines)
{
    QStringList text{
        QString(),
        titleLine,
        QString(),
        QStringLiteral("　【記号】．．．■：勤務時間の1時間（1時間以内含む）， ▼：勤務時間の30分間（残り30分は勤務外）"),
        QStringLiteral("　【記号】．．．□：勤務外の1時間（1時間以内含む）， ▽：勤務外の30分間（残り30分は勤務時間）"),
        QStringLiteral("　【記号補足】．．．各記号は30分を基準に前後し，勤務以内外を判定．"),
        QStringLiteral(" 　◎時間軸は，左から0時 ⇒ 24時．．．＜注意点，0時＝24時同意＞"),
        QString(),
        QString(),
        QString(),
        TimeRuler()};
    // The ruler is repeated under the employee lines, followed by two empty lines.
    text << employeeLines << TimeRuler() << QString() << QString();
    return text;
}

QString DayChartTitle(int year, int month, int day)
{
    return QStringLiteral("%1年%2月%3日 各勤務時間帯").arg(year).arg(month).arg(day);
}

TBandPieces SplitBand(const QString &text)
{
    int pos = 0;
    // Each piece skips leading copies of its end character, reads up to the next one and consumes
    // it. "09:30 - 18:00" gives "09", "30 ", " 18" and "00".
    auto token = [&](QChar end) {
        while (pos < text.size() && text[pos] == end)
            ++pos;
        const int from = pos;
        while (pos < text.size() && text[pos] != end)
            ++pos;
        const QString p = text.mid(from, pos - from);
        // When a separator is missing, the piece runs to the end of the text and the later pieces
        // come out empty.
        if (pos < text.size())
            ++pos;
        return p;
    };
    TBandPieces p;
    p.startHour = token(QLatin1Char(':'));
    p.startMinute = token(QLatin1Char('-'));
    p.endHour = token(QLatin1Char(':'));
    p.endMinute = token(QLatin1Char(':'));
    return p;
}

QString DayBandText(const TBandPieces &p)
{
    return p.startHour + QLatin1Char(':') + p.startMinute + QStringLiteral(" ～ ") + p.endHour + QLatin1Char(':') +
           p.endMinute;
}

TBand ReadBand(const TBandPieces &pieces)
{
    auto number = [](const QString &token) {
        bool ok = false;
        // Trimming removes the blanks that SplitBand keeps. An empty or non-numeric piece throws
        // EBandText.
        const int v = token.trimmed().toInt(&ok, 10);
        if (!ok)
            throw EBandText();
        return v;
    };
    TBand b;
    b.startHour = number(pieces.startHour);
    b.startMinute = number(pieces.startMinute);
    b.endHour = number(pieces.endHour);
    b.endMinute = number(pieces.endMinute);
    return b;
}

int DaySlot(const QStringList &dayRow, int day, bool startMonthPick)
{
    const QString d = QString::number(day);
    int slot = -1;
    // Column 0 is skipped; the search starts at column 1.
    for (int c = 1; c < dayRow.size(); ++c)
        if (dayRow[c] == d) {
            slot = c;
            break;
        }
    // A missing day (-1) or a start-month pick returns the first match. Otherwise a second match
    // is preferred, and the first is returned when there is none.
    if (slot < 0 || startMonthPick)
        return slot;
    for (int c = slot + 1; c < dayRow.size(); ++c)
        if (dayRow[c] == d)
            return c;
    return slot;
}

SlotWord SlotWordOf(const QString &slotText)
{
    // An empty text, "-" or "0" counts as Error and is checked before the day-off words.
    if (slotText.isEmpty() || slotText == QLatin1String("-") || slotText == QLatin1String("0"))
        return SlotWord::Error;
    if (slotText == QStringLiteral("休み"))
        return SlotWord::DayOff;
    if (slotText == QStringLiteral("公休日"))
        return SlotWord::Holiday;
    return SlotWord::Band;
}

}  // namespace charts
