/*
 * Writes a search report as indented lines into a sink. The master table is filtered step by step
 * with the request's conditions. Then an optional master block is written, and a schedule block
 * when every schedule table holds records. The request builders set which blocks, headers, indent
 * and failure message a search uses. TRun carries one request through Go, keeping the current
 * indent and telling the optional progress observer when it starts and clears. WriteSearchReport
 * wraps a run and, on a database error, switches filters off before rethrowing.
 */
#include "search/SearchReport.h"

#include <array>

#include "core/PrintTexts.h"
#include "core/Tables.h"
#include "core/Recovery.h"
#include "platform/db/Table.h"

namespace search {

namespace {

// kWideRule frames the headers of the master and schedule blocks; kListRule frames the day list.
const QString kResultLine = QStringLiteral("☆ 検索結果．．．↑⇔↓Direct Search Result！");
const QString kWideRule = QString(84, QLatin1Char('-'));
const QString kListRule = QString(63, QLatin1Char('-'));

// The run's own copy of the 31 period slots: day, band, rest, weekday.
using TSlotTable = std::array<std::array<QString, 4>, 31>;

QString Text(db::TTable *t, const QString &field) { return t->FieldByName(field).AsString(); }
// Numbers are printed as plain decimals without zero padding, so a month of 4 prints "4".
QString Int(db::TTable *t, const QString &field) { return QString::number(t->FieldByName(field).AsInteger()); }
// Shortest general form: no grouping, no trailing zeros, 15 significant digits.
QString General(db::TTable *t, const QString &field)
{
    // For example, 8.5 prints "8.5" and 160 prints "160".
    return QString::number(t->FieldByName(field).AsFloat(), 'g', 15);
}
// Whole yen with thousands separators, as the schedule sheet prints them.
QString Grouped(db::TTable *t, const QString &field)
{
    return printtext::GroupedWhole(t->FieldByName(field).AsCurrency());
}

// Each part is read with Int, so year, month and day appear unpadded before their kanji units.
QString Date3(db::TTable *t, const QString &year, const QString &month, const QString &day)
{
    return Int(t, year) + QStringLiteral("年") + Int(t, month) + QStringLiteral("月") + Int(t, day) + QStringLiteral("日");
}

QString Period(db::TTable *summary)
{
    return Date3(summary, field::StartYear, field::StartMonth, field::StartDay) + QStringLiteral(" ～ ") +
           Date3(summary, field::EndYear, field::EndMonth, field::EndDay);
}

// Holds references to the tables, the request and the sink, so a run lives only within
// WriteSearchReport's call and is used once.
class TRun {
public:
    TRun(const core::TEmployeeTables &tables, const TSearchRequest &request, TSearchLineSink &sink, TSearchProgress *progress)
        : t_(tables), r_(request), sink_(sink), progress_(progress)
    {
    }

    TSearchOutcome Go();

private:
    // Every line carries the indent current at the moment it is written; Go sets that indent
    // before any line.
    void Line(const QString &text = QString()) { sink_.AddLine(text, indent_); }
    void Lines(int emptyCount)
    {
        for (int i = 0; i < emptyCount; ++i)
            Line();
    }
    // May be called several times in one run: once after the lookup and again at the end.
    void Clear()
    {
        if (progress_)
            progress_->Cleared();
    }
    void NoEntryBlock();
    void NotFoundBlock(const QString &conditionLine);
    void MasterBlock();
    void ScheduleBlock(const QString &id, const QString &surname, const QString &givenName);

    const core::TEmployeeTables &t_;
    const TSearchRequest &r_;
    TSearchLineSink &sink_;
    TSearchProgress *progress_;
    int indent_ = 0;
};

TSearchOutcome TRun::Go()
{
    // IdRequest sets 25 here; requests from the other builders keep the TSearchRequest default.
    indent_ = r_.firstIndent;
    if (progress_)
        progress_->Started();
    db::TTable *master = t_.master;
    // The master is opened, unfiltered and put on its first record before any check. So even the
    // no-entry path leaves it open and unfiltered.
    master->Open();
    core::SwitchFiltersOff({master});
    master->First();

    // Only DirectIdSearch sets noEntryCheck. An empty ID then writes the no-entry block at indent
    // 20 without filtering the master.
    if (r_.noEntryCheck && r_.keyText.isEmpty()) {
        indent_ = 20;
        NoEntryBlock();
        Clear();
        return TSearchOutcome::NoEntry;
    }

    // Each step replaces the filter with its own conditions. A name search filters on surname
    // alone and then on surname and given name. A missing surname therefore reports the surname
    // condition line, and a known surname with the wrong given name reports the full-name line.
    for (int step = 0; step < r_.lookup.size(); ++step) {
        if (step > 0)
            master->First();
        master->SetFilter(r_.lookup[step].conditions);
        master->SetFiltered(true);
        // On a miss, the not-found block is written and the filters are switched off before
        // returning.
        if (!master->FindFirst()) {
            Clear();
            NotFoundBlock(r_.lookup[step].conditionLine);
            core::SwitchFiltersOff({master});
            return TSearchOutcome::NotFound;
        }
    }

    // The master block is written while the master is still filtered on the found row, so every
    // field comes from that row.
    if (r_.masterBlock) {
        MasterBlock();
        if (r_.masterTrailer) {
            Line();
            Line(QStringLiteral("--- PRIVATE DATA THE END！---"));
            Lines(2);
        }
    }
    const QString id = Text(master, field::ManageId);
    // Name searches print the names as typed, while the other searches print the names stored on
    // the master row.
    const QString surname = r_.names ? r_.names->first : Text(master, field::Surname);
    const QString givenName = r_.names ? r_.names->second : Text(master, field::GivenName);
    core::SwitchFiltersOff({master});
    Clear();

    // The schedule block needs a non-empty ID and at least one unfiltered record in each of the
    // six tables. If any table is empty the block is skipped, and the outcome is still Found.
    bool scheduled = !id.isEmpty();
    for (db::TTable *t : {t_.summary, t_.days, t_.bands, t_.rests, t_.weeks, t_.hours})
        scheduled = scheduled && t->UnfilteredRecordCount() > 0;
    if (scheduled)
        ScheduleBlock(id, surname, givenName);
    Clear();
    return TSearchOutcome::Found;
}

void TRun::NoEntryBlock()
{
    Line();
    Line(QStringLiteral("■ 検索条件未設定．．．"));
    Line();
    Line(QStringLiteral("--- Target ID No Entry！One More try，Please OK．---"));
    Line();
}

void TRun::NotFoundBlock(const QString &conditionLine)
{
    Line();
    Line(kResultLine);
    Line(r_.notFoundHeader);
    Line();
    Line(QStringLiteral("⇒ ⇒ ⇒ 登録データがありません．．．"));
    Line();
    if (!conditionLine.isEmpty())
        Line(conditionLine);
    Line();
    Line(QStringLiteral("--- Reset try！---"));
    Line();
}

void TRun::MasterBlock()
{
    db::TTable *m = t_.master;
    // Reads text fields from the master's current row.
    auto f = [m](const QString &name) { return Text(m, name); };
    Line();
    Line(QStringLiteral("◆◆◆ Sorvane Search and Print System.   - Marlune - ◆◆◆"));
    Line();
    Line(kResultLine);
    Line(kWideRule);
    Line(r_.masterHeaderPrefix + r_.keyText + QStringLiteral(" ] に関するマスタ登録データ表示 □□□□□□□"));
    Line(kWideRule);
    // Only DirectIdSearch sets idShown; the other searches show the ID from the master row.
    Line(QStringLiteral("★ 検索管理ID [ ") + (r_.idShown ? *r_.idShown : Text(m, field::ManageId)) + QStringLiteral(" ]"));
    Line(QStringLiteral("◎ 入社日：") + f(field::EntryDate));
    Line(QStringLiteral("● 就業状態．．．") + f(field::Status));
    Line(QStringLiteral("〇 生年月日．．．") + Date3(m, field::BirthYear, field::BirthMonth, field::BirthDay));
    Line(QStringLiteral("〇 姓名＞ ") + f(field::Surname) + QLatin1Char(' ') + f(field::GivenName) + QStringLiteral("　（") +
         f(field::Furigana) + QStringLiteral("）"));
    Line(QStringLiteral("〇 性別＞ ") + f(field::Sex));
    Line();
    Line(QStringLiteral("■住所"));
    Line(QStringLiteral("□〒") + f(field::Zip1) + QLatin1Char('-') + f(field::Zip2));
    Line(QStringLiteral("□　") + f(field::Address1));
    Line(QStringLiteral("□　") + f(field::Address2));
    Line(QStringLiteral("□通勤手段．．．") + f(field::Commute));
    Line();
    Line(QStringLiteral("◎ 固定電話＞ ") + f(field::Phone) + QStringLiteral("  　◎ FAX番号＞ ") + f(field::Fax) +
         QStringLiteral("  　◎ 携帯番号＞ ") + f(field::Mobile));
    Line();
    Line(QStringLiteral("◆ 店舗ｺｰﾄﾞ＞ ") + f(field::StoreCode));
    Line(QStringLiteral("◇ 従業員ｺｰﾄﾞ＞ ") + f(field::EmployeeCode));
    Line(QStringLiteral("◇ 所属部門＞ ") + f(field::Section));
    Line(QStringLiteral("◇ 従業員種別＞ ") + f(field::Kind));
    // Byte 0x5C of the Japanese code page: the yen sign the user sees there.
    Line(QStringLiteral("◇ 基本給＞ ¥") + General(m, field::Wage));
    Line();
}

void TRun::ScheduleBlock(const QString &id, const QString &surname, const QString &givenName)
{
    const bool extras = r_.scheduleExtras;
    const QString names = surname + QLatin1Char(' ') + givenName;

    // When the summary has no row for the employee, its header lines are skipped and the list's
    // period line prints empty.
    QString period;
    bool periodHeld = false;
    db::TTable *s = t_.summary;
    if (core::LocateEmployee(s, id)) {
        Line();
        Line(kResultLine);
        Line(kWideRule);
        Line(QStringLiteral("□□□□□□□□□□ [ ") + names + QStringLiteral(" ] 勤務スケジュール情報 □□□□□□□□□□"));
        Line(kWideRule);
        // extras is set only by the two schedule searches. It adds blank lines, the holiday and
        // day-off counts, and the wage total.
        if (extras)
            Line();
        Line(QStringLiteral("◆ 最終（最近）勤務スケジュール期間＞ ") + Period(s));
        Line(QStringLiteral("◆ 実労働時間＞ ") + General(s, field::WorkingHours) + QStringLiteral(" 時間"));
        Line(QStringLiteral("◆ 勤務日数  ＞ ") + Int(s, field::WorkDays) + QStringLiteral(" 日"));
        if (extras) {
            Line(QStringLiteral("◇ 公休日数  ＞ ") + Int(s, field::Holidays) + QStringLiteral(" 日"));
            Line(QStringLiteral("◇ 私的休数  ＞ ") + Int(s, field::DaysOff) + QStringLiteral(" 日"));
        }
        Line(QStringLiteral("◆ 主な勤務時間＞ ") + Int(s, field::MainStartHour) + QStringLiteral("時") +
             Int(s, field::MainStartMinute) + QStringLiteral("分 ～ ") + Int(s, field::MainEndHour) +
             QStringLiteral("時") + Int(s, field::MainEndMinute) + QStringLiteral("分"));
        if (extras)
            Line(QStringLiteral("★ 時間給計  ＞ ") + Grouped(s, field::WageTotal) + QStringLiteral(" 円"));
        period = QStringLiteral("[-期間-] ") + Period(s);
        periodHeld = true;
    }

    // A table without the employee's row leaves its column empty.
    TSlotTable grid{};
    using SlotName = QString (*)(int);
    // Each table is paired with the function naming its field for slot n, in the column order of
    // TSlotTable: day, band, rest, weekday.
    const std::array<QPair<db::TTable *, SlotName>, 4> sources{
        {{t_.days, field::Day}, {t_.bands, field::Time}, {t_.rests, field::Rest}, {t_.weeks, field::Week}}};
    for (int col = 0; col < 4; ++col) {
        db::TTable *t = sources[col].first;
        if (!core::LocateEmployee(t, id))
            continue;
        // Slots are numbered 1 to 31 in the tables and stored at indexes 0 to 30.
        for (int n = 1; n <= 31; ++n)
            grid[n - 1][col] = Text(t, sources[col].second(n));
    }
    if (extras)
        Line();
    Line(kListRule);
    // The two layouts differ only in one or two spaces before ＜勤務表＞.
    Line(QStringLiteral("■■□ ") + names + (extras ? QStringLiteral("  ＜勤務表＞") : QStringLiteral(" ＜勤務表＞")));
    Line(periodHeld ? period : QString());
    for (const auto &slot : grid) {
        // A slot whose day reads "99" is left out of the list.
        if (slot[0] == QLatin1String("99"))
            continue;
        // A day of "5", weekday "月" and band "09:00 - 18:00" print as "→ 5 日（月）．．．09:00 - 18:00".
        Line(QStringLiteral("→ ") + slot[0] + QStringLiteral(" 日（") + slot[3] + QStringLiteral("）．．．") + slot[1]);
    }
    Line(kListRule);
    Line();
    Line(QStringLiteral("- ▽ Target Data Finish！-"));
}

TSearchRequest NameRequest(const QString &surname, const QString &givenName)
{
    TSearchRequest r;
    // The key text puts a space between the names, while the not-found header below joins them
    // without one.
    r.keyText = surname + QLatin1Char(' ') + givenName;
    r.lookup = {{{{field::Surname, surname}},
                 QStringLiteral("■ 未（非）登録か又は，- 検索条件（該当する姓：苗字） - が間違っています．．．")},
                {{{field::Surname, surname}, {field::GivenName, givenName}},
                 QStringLiteral("■ 未（非）登録か又は，- 検索条件（姓名） - が間違っています．．．")}};
    r.notFoundHeader = QStringLiteral("★ 検索姓名 [ ") + surname + givenName + QStringLiteral(" ]");
    r.masterHeaderPrefix = QStringLiteral("□□□□□□□□□□ 検索条件 [ ");
    // names makes the schedule block use the names as typed instead of the master row's.
    r.names = qMakePair(surname, givenName);
    r.failureMessage = DatabaseProtectionMessage();
    return r;
}

TSearchRequest IdRequest(const QString &id)
{
    TSearchRequest r;
    r.keyText = id;
    r.firstIndent = 25;
    r.lookup = {{{{field::ManageId, id}}, QStringLiteral("■ 未（非）登録か又は，- 検索ID - が間違っています．．．")}};
    r.notFoundHeader = QStringLiteral("★ 検索管理ID [ ") + id + QStringLiteral(" ]");
    r.masterHeaderPrefix = QStringLiteral("□□□□□□□□□□ 検索ID [ ");
    r.failureMessage = DatabaseProtectionMessage();
    return r;
}

TSearchRequest PhoneRequest(const QString &field, const QString &number, const QString &conditionLine,
                            const QString &headerLabel)
{
    TSearchRequest r;
    r.keyText = number;
    // A phone search has a single lookup step on the given field.
    r.lookup = {{{{field, number}}, conditionLine}};
    r.notFoundHeader = headerLabel + number + QStringLiteral(" ]");
    r.masterHeaderPrefix = QStringLiteral("□□□□□□□□□ 検索条件 [ ");
    r.failureMessage = DatabaseProtectionMessage();
    return r;
}

QString Joined(const QString &a, const QString &b, const QString &c)
{
    // For example, "03", "1234" and "5678" join to "03-1234-5678".
    return a + QLatin1Char('-') + b + QLatin1Char('-') + c;
}

}  // namespace

QStringList TSearchLineList::Texts() const
{
    // Keeps only the texts and drops each line's indent.
    QStringList out;
    for (const Line &l : lines)
        out << l.text;
    return out;
}

TSearchRequest LandlineSearch(const QString &part1, const QString &part2, const QString &part3)
{
    return PhoneRequest(field::Phone, Joined(part1, part2, part3),
                        QStringLiteral("■ 未（非）登録か又は，- 検索条件（固定電話番号） - が間違っています．．．"),
                        QStringLiteral("★ 検索固定電話番号 [ "));
}

TSearchRequest MobileSearch(const QString &part1, const QString &part2, const QString &part3)
{
    // The empty condition line makes NotFoundBlock skip that line for mobile searches.
    return PhoneRequest(field::Mobile, Joined(part1, part2, part3), QString(),
                        QStringLiteral("★ 検索携帯番号 [ "));
}

TSearchRequest FullNameSearch(const QString &surname, const QString &givenName)
{
    return NameRequest(surname, givenName);
}

TSearchRequest ScheduleSearchByName(const QString &surname, const QString &givenName)
{
    TSearchRequest r = NameRequest(surname, givenName);
    // Schedule searches leave out the master block and add the extra schedule lines.
    r.masterBlock = false;
    r.scheduleExtras = true;
    return r;
}

TSearchRequest DirectIdSearch(const QString &id)
{
    TSearchRequest r = IdRequest(id);
    r.noEntryCheck = true;
    r.idShown = id;
    r.masterTrailer = true;
    // This replaces the protection message that IdRequest set.
    r.failureMessage = SearchConnectOutMessage();
    return r;
}

TSearchRequest ScheduleSearchById(const QString &id)
{
    TSearchRequest r = IdRequest(id);
    r.masterBlock = false;
    r.scheduleExtras = true;
    return r;
}

QString SearchConnectOutMessage()
{
    return QStringLiteral("＜ERROR-CONNECT OUT＞KOVデータベース接続エラー\r\n\r\n開発者に連絡！\r\n\r\nError-Code:PPMU-MID");
}

TSearchOutcome WriteSearchReport(const core::TEmployeeTables &tables, const TSearchRequest &request, TSearchLineSink &sink,
                                 TSearchProgress *progress)
{
    // Only db::EDatabaseError is caught here; any other exception passes through without this
    // clean-up.
    try {
        return TRun(tables, request, sink, progress).Go();
    } catch (const db::EDatabaseError &) {
        if (progress)
            progress->Cleared();
        // The tables are closed next; switched off now, none comes back
        // filtered on this employee when they are opened again.
        core::SwitchFiltersOffQuietly(tables.WithoutHours());
        // The bare throw rethrows the original error object to the caller.
        throw;
    }
}

}  // namespace search
