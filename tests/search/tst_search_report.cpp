// The search report: its blocks character for character for the six kinds of
// search, the first match in key order, keys taken literally, the day slots of
// a period, and what a table failure leaves behind.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "Seed.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "search/SearchReport.h"

using namespace search;

// Registers the request type so notFound_data can carry it as a column.
Q_DECLARE_METATYPE(TSearchRequest)

namespace {

// Rules of 84 dashes frame the heads of the master and schedule blocks; rules of 63 dashes frame
// the slot list.
const QString kRule84 = QString(84, QLatin1Char('-'));
const QString kRule63 = QString(63, QLatin1Char('-'));
const QString kResult = QStringLiteral("☆ 検索結果．．．↑⇔↓Direct Search Result！");


// Records what the report tells its window.
struct Progress : TSearchProgress {
    QStringList events;
    void Started() override { events << QStringLiteral("started"); }
    void Cleared() override { events << QStringLiteral("cleared"); }
};

// Yamada's master block, as the direct ID search (10 "□", "検索ID") or the
// landline search (9 "□", "検索条件") heads it.
QStringList yamadaMaster(const QString &headerPrefix, const QString &keyText)
{
    return {QString(),
            QStringLiteral("◆◆◆ Sorvane Search and Print System.   - Marlune - ◆◆◆"),
            QString(),
            kResult,
            kRule84,
            headerPrefix + keyText + QStringLiteral(" ] に関するマスタ登録データ表示 □□□□□□□"),
            kRule84,
            QStringLiteral("★ 検索管理ID [ A000001 ]"),
            QStringLiteral("◎ 入社日：2020/04/01"),
            QStringLiteral("● 就業状態．．．就業中"),
            QStringLiteral("〇 生年月日．．．1980年4月1日"),
            QStringLiteral("〇 姓名＞ 山田 太郎　（ヤマダタロウ）"),
            QStringLiteral("〇 性別＞ 男"),
            QString(),
            QStringLiteral("■住所"),
            QStringLiteral("□〒100-0001"),
            QStringLiteral("□　東京都千代田区"),
            QStringLiteral("□　千代田1-1"),
            QStringLiteral("□通勤手段．．．電車"),
            QString(),
            QStringLiteral("◎ 固定電話＞ 03-123-4567  　◎ FAX番号＞ Nothing  　◎ 携帯番号＞ 090-1234-5678"),
            QString(),
            QStringLiteral("◆ 店舗ｺｰﾄﾞ＞ S01"),
            QStringLiteral("◇ 従業員ｺｰﾄﾞ＞ E01"),
            QStringLiteral("◇ 所属部門＞ 営業"),
            QStringLiteral("◇ 従業員種別＞ 正社員"),
            QStringLiteral("◇ 基本給＞ ¥250000"),
            QString()};
}

// Yamada's ten days from Saturday 25 April to Monday 4 May.
const QStringList kYamadaSlots{
    QStringLiteral("→ 25 日（土）．．．公休日"),        QStringLiteral("→ 26 日（日）．．．公休日"),
    QStringLiteral("→ 27 日（月）．．．09:00 - 18:00"), QStringLiteral("→ 28 日（火）．．．09:00 - 18:00"),
    QStringLiteral("→ 29 日（水）．．．休み"),          QStringLiteral("→ 30 日（木）．．．09:00 - 18:00"),
    QStringLiteral("→ 1 日（金）．．．22:00 - 06:00"),  QStringLiteral("→ 2 日（土）．．．休み"),
    QStringLiteral("→ 3 日（日）．．．09:00 - 18:00"),  QStringLiteral("→ 4 日（月）．．．09:00 - 18:00")};

// The plain form follows a master block. The extras form, used by the schedule searches, adds a
// blank line, the two rest counts, the wage total and a second space in the list title. Work days
// are 6: five "09:00 - 18:00" plus one "22:00 - 06:00". The wage 1234567.6 prints rounded as
// "1,234,568".
QStringList yamadaSchedule(bool extras)
{
    QStringList l{QString(), kResult, kRule84,
                  QStringLiteral("□□□□□□□□□□ [ 山田 太郎 ] 勤務スケジュール情報 □□□□□□□□□□"), kRule84};
    if (extras)
        l << QString();
    l << QStringLiteral("◆ 最終（最近）勤務スケジュール期間＞ 2026年4月25日 ～ 2026年5月4日")
      << QStringLiteral("◆ 実労働時間＞ 37.5 時間") << QStringLiteral("◆ 勤務日数  ＞ 6 日");
    if (extras)
        l << QStringLiteral("◇ 公休日数  ＞ 2 日") << QStringLiteral("◇ 私的休数  ＞ 2 日");
    l << QStringLiteral("◆ 主な勤務時間＞ 9時0分 ～ 18時0分");
    if (extras)
        l << QStringLiteral("★ 時間給計  ＞ 1,234,568 円") << QString();
    l << kRule63
      << (extras ? QStringLiteral("■■□ 山田 太郎  ＜勤務表＞") : QStringLiteral("■■□ 山田 太郎 ＜勤務表＞"))
      << QStringLiteral("[-期間-] 2026年4月25日 ～ 2026年5月4日") << kYamadaSlots << kRule63 << QString()
      << QStringLiteral("- ▽ Target Data Finish！-");
    return l;
}

// Gives ten lines with a condition line and nine without.
QStringList notFoundBlock(const QString &header, const QString &conditionLine)
{
    QStringList l{QString(), kResult, header, QString(), QStringLiteral("⇒ ⇒ ⇒ 登録データがありません．．．"), QString()};
    if (!conditionLine.isEmpty())
        l << conditionLine;
    l << QString() << QStringLiteral("--- Reset try！---") << QString();
    return l;
}

const QString kIdCondition = QStringLiteral("■ 未（非）登録か又は，- 検索ID - が間違っています．．．");
const QString kSurnameCondition = QStringLiteral("■ 未（非）登録か又は，- 検索条件（該当する姓：苗字） - が間違っています．．．");
const QString kFullNameCondition = QStringLiteral("■ 未（非）登録か又は，- 検索条件（姓名） - が間違っています．．．");
const QString kTelCondition = QStringLiteral("■ 未（非）登録か又は，- 検索条件（固定電話番号） - が間違っています．．．");

}  // namespace

class TestSearchReport : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    // A new module and folder for every test, so each test starts from the same seeded rows.
    std::unique_ptr<TDataModule1> dm_;

    core::TEmployeeTables tables() const { return core::TEmployeeTables::Of(*dm_); }

    // Runs one search; every filter must be off afterwards, and no table left
    // filtered may hide rows.
    TSearchLineList run(const TSearchRequest &request, TSearchOutcome expected, Progress *progress = nullptr)
    {
        TSearchLineList out;
        // Qt Test's check macros return from the enclosing function on failure, so they sit in a
        // void lambda. run can still return the lines it has written.
        const TSearchOutcome outcome = WriteSearchReport(tables(), request, out, progress);
        [&] {
            QCOMPARE(int(outcome), int(expected));
            for (db::TTable *t : tables().WithoutHours())
                QVERIFY2(!t->Filtered(), qPrintable(t->TableName()));
        }();
        return out;
    }

    // Reports the first differing line, counted from 1, before comparing sizes. It then requires
    // every line to carry the one indent: 20 for no entry, 25 for ID searches, 35 for the others.
    static void compareLines(const TSearchLineList &out, const QStringList &expected, int indent)
    {
        const QStringList got = out.Texts();
        for (int i = 0; i < qMin(got.size(), expected.size()); ++i)
            QVERIFY2(got[i] == expected[i], qPrintable(QStringLiteral("line %1: got \"%2\", want \"%3\"")
                                                          .arg(i + 1)
                                                          .arg(got[i], expected[i])));
        QCOMPARE(got.size(), expected.size());
        for (const auto &l : out.lines)
            QCOMPARE(l.indent, indent);
    }

private slots:
    // Seeds seven employees into an empty folder.
    void init()
    {
        tmp_ = std::make_unique<QTemporaryDir>();
        dm_ = std::make_unique<TDataModule1>();
        dm_->OpenNewFolder(tmp_->path());

        auto employee = [](const char *id, const char *surname, const char *given, const seed::Values &master = {}) {
            seed::Employee e;
            e.id = QString::fromUtf8(id);
            e.surname = QString::fromUtf8(surname);
            e.given = QString::fromUtf8(given);
            e.master = master;
            return e;
        };
        // Scheduled over ten days from Saturday 25 April 2026.
        seed::Employee yamada = employee("A000001", "山田", "太郎",
                                         {{field::Furigana, QStringLiteral("ヤマダタロウ")},
                                          {field::Sex, QStringLiteral("男")},
                                          {field::BirthYear, 1980},
                                          {field::BirthMonth, 4},
                                          {field::BirthDay, 1},
                                          {field::Zip1, QStringLiteral("100")},
                                          {field::Zip2, QStringLiteral("0001")},
                                          {field::Address1, QStringLiteral("東京都千代田区")},
                                          {field::Address2, QStringLiteral("千代田1-1")},
                                          {field::Phone, QStringLiteral("03-123-4567")},
                                          {field::Mobile, QStringLiteral("090-1234-5678")},
                                          {field::EntryDate, QDate(2020, 4, 1)},
                                          {field::StoreCode, QStringLiteral("S01")},
                                          {field::EmployeeCode, QStringLiteral("E01")},
                                          {field::Section, QStringLiteral("営業")},
                                          {field::Kind, QStringLiteral("正社員")},
                                          {field::Wage, 250000.0},
                                          {field::Commute, QStringLiteral("電車")}});
        // Bands are indexed by days from 25 April. 1 May is 6 days later and reads "22:00 -
        // 06:00", as in the slot line for that day.
        const QStringList bands{"公休日", "公休日", "09:00 - 18:00", "09:00 - 18:00", "休み",
                                "09:00 - 18:00", "22:00 - 06:00", "休み", "09:00 - 18:00", "09:00 - 18:00"};
        yamada.schedule.from = QDate(2026, 4, 25);
        yamada.schedule.days = 10;
        yamada.schedule.bandOf = [bands](const QDate &d) { return bands[QDate(2026, 4, 25).daysTo(d)]; };
        yamada.schedule.rest = QStringLiteral("60");
        yamada.summary = {{field::WorkingHours, 37.5}, {field::MainStartHour, 9}, {field::MainStartMinute, 0},
                          {field::MainEndHour, 18},    {field::MainEndMinute, 0},  {field::WageTotal, 1234567.6}};
        // No birth date, postal code or sex (the markers), no entry date.
        seed::Employee suzuki = employee("A000003", "鈴木", "一郎",
                                         {{field::Phone, QStringLiteral("06-555-0000")}, {field::EntryDate, QVariant()}});
        // A master row whose schedule rows are lost (only the default hours remain).
        seed::Employee takahashi = employee("A000006", "高橋", "健");
        // Removes five kinds of schedule row for A000006; the hours rows remain.
        takahashi.lost = {seed::Row::Summary, seed::Row::Days, seed::Row::Bands, seed::Row::Rests, seed::Row::Weeks};
        const seed::Values tanakaPhone{{field::Phone, QStringLiteral("011-222-3333")}};
        // KA000001 is written before A000004. firstInKeyOrder expects A000004 because "A" sorts
        // before "K" in key order.
        seed::Write(seed::TablesOf(*dm_),
                    {yamada,
                     employee("A000002", "佐藤", "花子"),  // registered, never scheduled
                     suzuki,
                     // The same name twice: registered in the other order than the keys.
                     employee("KA000001", "田中", "実", tanakaPhone), employee("A000004", "田中", "実", tanakaPhone),
                     employee("A000005", "O'Neil", "Pat"), takahashi});
    }

    void cleanup()
    {
        dm_.reset();
        tmp_.reset();
    }

    void directIdNoEntry()
    {
        Progress progress;
        // An empty ID gives the five no-entry lines at indent 20, and the progress still runs from
        // started to cleared.
        const TSearchLineList out = run(DirectIdSearch(QString()), TSearchOutcome::NoEntry, &progress);
        compareLines(out,
                     {QString(), QStringLiteral("■ 検索条件未設定．．．"), QString(),
                      QStringLiteral("--- Target ID No Entry！One More try，Please OK．---"), QString()},
                     20);
        QCOMPARE(progress.events, QStringList({QStringLiteral("started"), QStringLiteral("cleared")}));
    }

    void directIdFound()
    {
        Progress progress;
        const TSearchLineList out = run(DirectIdSearch(QStringLiteral("A000001")), TSearchOutcome::Found, &progress);
        QStringList expected = yamadaMaster(QStringLiteral("□□□□□□□□□□ 検索ID [ "), QStringLiteral("A000001"));
        // After the master block come a blank line, the end line and two more blanks (four lines
        // in all), then the plain schedule block.
        expected << QString() << QStringLiteral("--- PRIVATE DATA THE END！---") << QString() << QString()
                 << yamadaSchedule(false);
        compareLines(out, expected, 25);
        QCOMPARE(progress.events.first(), QStringLiteral("started"));
        QCOMPARE(progress.events.last(), QStringLiteral("cleared"));
    }

    // Every outcome of a search that finds nothing: the ten (or nine) lines
    // with the failing step's condition line, keys taken exactly as typed.
    void notFound_data()
    {
        QTest::addColumn<TSearchRequest>("request");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("indent");
        QTest::newRow("direct ID") << DirectIdSearch(QStringLiteral("A000000"))
                                   << notFoundBlock(QStringLiteral("★ 検索管理ID [ A000000 ]"), kIdCondition) << 25;
        // The trailing blank is kept, which shows as two spaces before "]" and matches no ID.
        QTest::newRow("ID with a trailing blank")
            << DirectIdSearch(QStringLiteral("A000001 "))
            << notFoundBlock(QStringLiteral("★ 検索管理ID [ A000001  ]"), kIdCondition) << 25;
        QTest::newRow("ID with a quote") << ScheduleSearchById(QStringLiteral("A'000001"))
                                         << notFoundBlock(QStringLiteral("★ 検索管理ID [ A'000001 ]"), kIdCondition) << 25;
        QTest::newRow("landline") << LandlineSearch(QStringLiteral("03"), QStringLiteral("1234"), QStringLiteral("4567"))
                                  << notFoundBlock(QStringLiteral("★ 検索固定電話番号 [ 03-1234-4567 ]"), kTelCondition)
                                  << 35;
        // A mobile number that matches nothing gives the nine-line block without a condition line.
        QTest::newRow("mobile: no condition line")
            << MobileSearch(QStringLiteral("080"), QStringLiteral("0000"), QStringLiteral("0000"))
            << notFoundBlock(QStringLiteral("★ 検索携帯番号 [ 080-0000-0000 ]"), QString()) << 35;
        // An unknown surname reports the surname condition, while a known surname with an unknown
        // given name reports the full-name condition (row 711).
        QTest::newRow("surname unknown") << FullNameSearch(QStringLiteral("山本"), QStringLiteral("太郎"))
                                         << notFoundBlock(QStringLiteral("★ 検索姓名 [ 山本太郎 ]"), kSurnameCondition) << 35;
        QTest::newRow("given name unknown for the surname")
            << ScheduleSearchByName(QStringLiteral("山田"), QStringLiteral("花子"))
            << notFoundBlock(QStringLiteral("★ 検索姓名 [ 山田花子 ]"), kFullNameCondition) << 35;
    }

    void notFound()
    {
        QFETCH(TSearchRequest, request);
        QFETCH(QStringList, expected);
        QFETCH(int, indent);
        Progress progress;
        compareLines(run(request, TSearchOutcome::NotFound, &progress), expected, indent);
        QCOMPARE(progress.events.last(), QStringLiteral("cleared"));
    }

    void landlineAndMobile()
    {
        // Phone parts are shown joined with hyphens under a nine-□ head, where the ID search uses
        // ten.
        QStringList expected = yamadaMaster(QStringLiteral("□□□□□□□□□ 検索条件 [ "), QStringLiteral("03-123-4567"));
        expected << yamadaSchedule(false);
        compareLines(run(LandlineSearch(QStringLiteral("03"), QStringLiteral("123"), QStringLiteral("4567")),
                         TSearchOutcome::Found),
                     expected, 35);

        expected = yamadaMaster(QStringLiteral("□□□□□□□□□ 検索条件 [ "), QStringLiteral("090-1234-5678"));
        expected << yamadaSchedule(false);
        compareLines(run(MobileSearch(QStringLiteral("090"), QStringLiteral("1234"), QStringLiteral("5678")),
                         TSearchOutcome::Found),
                     expected, 35);
    }

    void fullNameAndScheduleByName()
    {
        QStringList expected = yamadaMaster(QStringLiteral("□□□□□□□□□□ 検索条件 [ "), QStringLiteral("山田 太郎"));
        expected << yamadaSchedule(false);
        compareLines(run(FullNameSearch(QStringLiteral("山田"), QStringLiteral("太郎")), TSearchOutcome::Found),
                     expected, 35);

        // Schedule searches give only the extras schedule block: indent 35 by name, 25 by ID.
        compareLines(run(ScheduleSearchByName(QStringLiteral("山田"), QStringLiteral("太郎")), TSearchOutcome::Found),
                     yamadaSchedule(true), 35);
        compareLines(run(ScheduleSearchById(QStringLiteral("A000001")), TSearchOutcome::Found), yamadaSchedule(true),
                     25);
    }

    // Both Tanakas share name and landline: the lower 管理ID is reported, once.
    void firstInKeyOrder()
    {
        const QStringList byName = run(FullNameSearch(QStringLiteral("田中"), QStringLiteral("実")),
                                       TSearchOutcome::Found).Texts();
        QCOMPARE(byName.count(QStringLiteral("★ 検索管理ID [ A000004 ]")), 1);
        QVERIFY(!byName.join(QLatin1Char('\n')).contains(QStringLiteral("KA000001")));

        const QStringList byTel = run(LandlineSearch(QStringLiteral("011"), QStringLiteral("222"), QStringLiteral("3333")),
                                      TSearchOutcome::Found).Texts();
        QCOMPARE(byTel.count(QStringLiteral("★ 検索管理ID [ A000004 ]")), 1);
        // Two 63-dash rules frame exactly one slot list, so only one Tanaka's schedule is written.
        QCOMPARE(byTel.count(kRule63), 2);  // one schedule list
    }

    void quoteInName()
    {
        const QStringList lines = run(FullNameSearch(QStringLiteral("O'Neil"), QStringLiteral("Pat")),
                                      TSearchOutcome::Found).Texts();
        QVERIFY(lines.contains(QStringLiteral("★ 検索管理ID [ A000005 ]")));
        QVERIFY(lines.contains(QStringLiteral("■■□ O'Neil Pat ＜勤務表＞")));
    }

    // Markers are shown as stored; a never scheduled employee shows zeros and
    // no slot line.
    void markersAndNeverScheduled()
    {
        // A000003 has no birth date, postal code, sex or furigana, so the stored markers appear.
        // The empty entry date leaves only the label.
        const QStringList markers = run(DirectIdSearch(QStringLiteral("A000003")), TSearchOutcome::Found).Texts();
        QCOMPARE(markers[10], QStringLiteral("〇 生年月日．．．9999年99月99日"));
        QCOMPARE(markers[11], QStringLiteral("〇 姓名＞ 鈴木 一郎　（Nothing）"));
        QCOMPARE(markers[12], QStringLiteral("〇 性別＞ ×"));
        QCOMPARE(markers[15], QStringLiteral("□〒Non-Non"));
        QCOMPARE(markers[8], QStringLiteral("◎ 入社日："));

        // A never-scheduled employee shows zeros and an empty list between the two 63-dash rules.
        compareLines(run(ScheduleSearchById(QStringLiteral("A000002")), TSearchOutcome::Found),
                     {QString(), kResult, kRule84,
                      QStringLiteral("□□□□□□□□□□ [ 佐藤 花子 ] 勤務スケジュール情報 □□□□□□□□□□"), kRule84, QString(),
                      QStringLiteral("◆ 最終（最近）勤務スケジュール期間＞ 0年0月0日 ～ 0年0月0日"),
                      QStringLiteral("◆ 実労働時間＞ 0 時間"), QStringLiteral("◆ 勤務日数  ＞ 0 日"),
                      QStringLiteral("◇ 公休日数  ＞ 0 日"), QStringLiteral("◇ 私的休数  ＞ 0 日"),
                      QStringLiteral("◆ 主な勤務時間＞ 0時0分 ～ 0時0分"), QStringLiteral("★ 時間給計  ＞ 0 円"),
                      QString(), kRule63, QStringLiteral("■■□ 佐藤 花子  ＜勤務表＞"),
                      QStringLiteral("[-期間-] 0年0月0日 ～ 0年0月0日"), kRule63, QString(),
                      QStringLiteral("- ▽ Target Data Finish！-")},
                     25);
    }

    // The schedule rows of a found employee are missing: no summary, an empty
    // period line and 31 slot lines without a day (they show the damage).
    void missingScheduleRows()
    {
        // Indexes 0 to 31 are the 28 master lines and the four closing lines. The schedule part
        // starts directly at its rule, with an empty period line and 31 slot lines whose day and
        // weekday are blank.
        QStringList expected{kRule63, QStringLiteral("■■□ 高橋 健 ＜勤務表＞"), QString()};
        for (int i = 0; i < 31; ++i)
            expected << QStringLiteral("→  日（）．．．");
        expected << kRule63 << QString() << QStringLiteral("- ▽ Target Data Finish！-");
        const TSearchLineList out = run(DirectIdSearch(QStringLiteral("A000006")), TSearchOutcome::Found);
        QCOMPARE(out.Texts().mid(32), expected);
    }

    // A schedule table without any row: the master block alone, and the
    // window still closes.
    void noScheduleBlockWhenATableIsEmpty()
    {
        // Deletes rows until the count reaches 0, leaving kovsystemdb25 without any row.
        db::TTable *hours = dm_->kovsystemdb25;
        for (hours->First(); hours->RecordCount() > 0;)
            hours->Delete();
        const QStringList lines = run(DirectIdSearch(QStringLiteral("A000001")), TSearchOutcome::Found).Texts();
        QCOMPARE(lines.size(), 28 + 4);
        QCOMPARE(lines[29], QStringLiteral("--- PRIVATE DATA THE END！---"));
    }

    // A table that fails during the run: the error reaches the caller, the lines
    // written so far stay, the progress is cleared and no table is left
    // filtered, so reopened tables show every employee.
    void failureLeavesNoFilter()
    {
        // kovsystemdb23 as a table without its 15th rest field.
        db::TableDef broken = dm_->kovsystemdb23->Definition();
        // Copies kovsystemdb23's definition without the "15rest" field.
        for (int i = 0; i < broken.fields.size(); ++i)
            if (broken.fields[i].name == QStringLiteral("15rest"))
                broken.fields.removeAt(i);
        // A file of its own, made to that definition, so that it opens.
        QTemporaryDir other;
        db::TDatabase otherDb;
        otherDb.SetDirectory(other.path());
        // Creates the table file from the reduced definition so that it opens, then adds a row for
        // A000001 so the search reaches it.
        db::TDatabase::CreateTableFile(otherDb.FilePath(broken.fileName), broken);
        otherDb.Open();
        db::TTable rests(&otherDb, broken);
        rests.Open();
        rests.Append();
        rests.FieldByName(QStringLiteral("管理ID")).SetAsString(QStringLiteral("A000001"));
        rests.Post();
        rests.CommitUpdates();
        core::TEmployeeTables t = tables();
        // Only the rests table is swapped; every other table stays the module's.
        t.rests = &rests;

        Progress progress;
        TSearchLineList out;
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError,
                                 WriteSearchReport(t, ScheduleSearchById(QStringLiteral("A000001")), out, &progress));
        // The search throws after writing the first 13 lines, which end at the wage total, and
        // those lines stay in out.
        QCOMPARE(out.Texts(), yamadaSchedule(true).mid(0, 13));  // the summary lines
        QCOMPARE(progress.events.last(), QStringLiteral("cleared"));
        // Closes and reopens each table; an equal filtered and unfiltered count shows that no
        // filter survived the failure.
        for (db::TTable *table : t.WithoutHours()) {
            QVERIFY2(!table->Filtered(), qPrintable(table->TableName()));
            table->Close();
            table->Open();
            QCOMPARE(table->RecordCount(), table->UnfilteredRecordCount());
        }
    }

    void recoveryClosesInOrder()
    {
        QList<QString> names;
        // Lists the names of the tables WithoutHours returns, in that order.
        for (db::TTable *t : tables().WithoutHours())
            names << t->TableName();
        QCOMPARE(names, QList<QString>({QStringLiteral("kovsystemdb01"), QStringLiteral("vuvadovudor20"),
                                        QStringLiteral("kovsystemdb21"), QStringLiteral("kovsystemdb22"),
                                        QStringLiteral("kovsystemdb23"), QStringLiteral("kovsystemdb24")}));
        // Each request carries its own failure text. The ID search and the landline search carry
        // different texts.
        QCOMPARE(DirectIdSearch(QStringLiteral("A1")).failureMessage,
                 QStringLiteral("＜ERROR-CONNECT OUT＞KOVデータベース接続エラー\r\n\r\n開発者に連絡！\r\n\r\nError-Code:PPMU-MID"));
        QCOMPARE(LandlineSearch(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")).failureMessage,
                 QStringLiteral("データベース保護のため，一旦当該ソフトウェアを終了することを推奨します．．．\r\n\r\nメインフォームに戻ります．"));
    }
};

QTEST_GUILESS_MAIN(TestSearchReport)
#include "tst_search_report.moc"
