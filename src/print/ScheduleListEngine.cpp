/*
 * Drives one print of a schedule list. The constructor hooks the report's BeforePrint, NeedData
 * and AfterPrint and each slot's cell handlers. BeforePrint quiets the bound controls, resets Tag
 * and the count and rewinds the tables. Each NeedData walks the master table to the next target
 * whose rows every lookup table holds. AfterPrint rewinds again and ends the quiet state. A
 * database error in any step goes to Failed, which shows the error and brings the wizard forward.
 */
#include "print/ScheduleListEngine.h"
#include "core/EmployeeTables.h"
#include "core/Recovery.h"
#include "core/Tables.h"

#include "core/UnitDataModule.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "print/ScheduleListRules.h"

namespace {

// The tables a candidate is looked up in, in this order; the first four are
// the ones the count finds an employee's rows in.
QList<db::TTable *> lookUpTables()
{
    // TakeCandidate hands each table's index to WriteCaptions, whose cases 0, 1 and 2 read
    // kovsystemdb21, 24 and 22, so this order decides which captions a found row writes.
    return schedlist::CountedTables() << DataModule1->kovsystemdb25;
}

// The five schedule tables, in the order their filters are switched off.
QList<db::TTable *> scheduleTables() { return core::TEmployeeTables::Current().WithoutRests().mid(1); }

}  // namespace

TScheduleListEngine::TScheduleListEngine(report::Report &report, ListLayout layout, TScheduleListChoice &wizard)
    : report_(report), layout_(layout), wizard_(wizard)
{
    report.BeforePrint = [this](bool &goAhead) { QuickRepScheBeforePrint(goAhead); };
    report.NeedData = [this](bool &more) { QuickRepScheNeedData(more); };
    report.AfterPrint = [this] { QuickRepScheAfterPrint(); };

    // Each handler captures its field name by value, so it reads its own slot's field when the
    // cell prints.
    for (int n = 1; n <= 31; ++n) {
        const QString day = field::Day(n);
        const QString week = field::Week(n);
        const QString time = field::Time(n);
        report.OnPrint(QStringLiteral("day%1").arg(n), [day](QString &text) {
            text = schedlist::DayText(DataModule1->kovsystemdb21->FieldByName(day).Value());
        });
        report.OnPrint(QStringLiteral("week%1").arg(n), [week](QString &text) {
            text = schedlist::WeekText(DataModule1->kovsystemdb24->FieldByName(week).Value());
        });
        // In the time-band layout the time cell shows the band from kovsystemdb22; otherwise it
        // shows a mark made from the day row and the time row together.
        if (layout == ListLayout::TimeBand) {
            report.OnPrint(QStringLiteral("time%1").arg(n), [time](QString &text) {
                text = schedlist::BandText(DataModule1->kovsystemdb22->FieldByName(time).Value());
            });
        } else {
            report.OnPrint(QStringLiteral("time%1").arg(n), [day, time](QString &text) {
                text = schedlist::MarkText(DataModule1->kovsystemdb21->FieldByName(day).Value(),
                                           DataModule1->kovsystemdb22->FieldByName(time).Value());
            });
        }
    }
    report.OnPrint(QStringLiteral("QRLabelTarget"), this, &TScheduleListEngine::QRLabelTargetPrint);
    report.OnPrint(QStringLiteral("QRLblRecordCnt"), this, &TScheduleListEngine::QRLblRecordCntPrint);
    report.OnPrint(QStringLiteral("QRLabel70"), this, &TScheduleListEngine::NamePrint);
}

TScheduleListEngine::~TScheduleListEngine() = default;

void TScheduleListEngine::Failed()
{
    ui::ShowMessage(report::RunErrorText());
    wizard_.BringToFront();
}

void TScheduleListEngine::QuickRepScheBeforePrint(bool &)
{
    // A stop left by an earlier failed run is cleared, so this print asks for data again.
    stopped_ = false;
    core::RunTableWork(
        [this] {
            // The run walks six tables; their bound controls stay still until it ends.
            quiet_.reset();
            quiet_.emplace(core::TEmployeeTables::Current().WithoutRests());
            // Tag counts the candidates accepted in this run; NeedData and EndCheck compare it
            // with TargetCount.
            Tag = 0;
            // Every print starts from the count: a second print of the same list
            // prints the same bands.
            if (wizard_.TargetCount != wizard_.CountedTargets) {
                wizard_.TargetCount = wizard_.CountedTargets;
                wizard_.ReplaceCountLine(schedlist::CountLine(wizard_.TargetCount));
            }
            core::Rewind(core::TEmployeeTables::Current().WithoutRests());
        },
        [this](const db::EDatabaseError &) { Failed(); });
}

// Returns true only when every lookup table has a row for the master's current ID; countedRows
// ends false if any of the first four lacks it. With rows missing only in kovsystemdb25, the
// result is false and countedRows stays true.
bool TScheduleListEngine::TakeCandidate(bool &countedRows)
{
    db::TTable *master = DataModule1->kovsystemdb01;
    core::SwitchFiltersOff(scheduleTables());
    CurrentId = master->FieldByName(field::ManageId).AsString();
    // Surname and given name are joined with no space between them.
    CurrentName = master->FieldByName(field::Surname).AsString() +
                  master->FieldByName(field::GivenName).AsString();
    const QList<db::TTable *> tables = lookUpTables();
    int found = 0;
    countedRows = true;
    // The loop goes on after a miss, so every table that was found still writes its captions.
    for (int i = 0; i < tables.size(); ++i) {
        if (core::LocateEmployee(tables[i], CurrentId)) {
            WriteCaptions(i);
            ++found;
        } else if (i < 4) {
            countedRows = false;
        }
    }
    return found == tables.size();
}

void TScheduleListEngine::WriteCaptions(int table)
{
    // What the cells print comes from the rows; the captions only mirror them.
    switch (table) {
    // Tables 3 and beyond write nothing, and table 2 writes only in the time-band layout.
    case 0:
        for (int n = 1; n <= 31; ++n)
            report_.SetCaption(QStringLiteral("day%1").arg(n),
                               QString::number(DataModule1->kovsystemdb21->FieldByName(field::Day(n)).AsInteger()));
        break;
    case 1:
        for (int n = 1; n <= 31; ++n)
            report_.SetCaption(QStringLiteral("week%1").arg(n),
                               DataModule1->kovsystemdb24->FieldByName(field::Week(n)).AsString());
        break;
    case 2:
        if (layout_ == ListLayout::TimeBand)
            for (int n = 1; n <= 31; ++n)
                report_.SetCaption(QStringLiteral("time%1").arg(n),
                                   DataModule1->kovsystemdb22->FieldByName(field::Time(n)).AsString());
        break;
    default:
        break;
    }
}

// Ends the data once Tag passes the count: with TargetCount 10 it returns at Tag 10 and ends at
// Tag 11.
void TScheduleListEngine::EndCheck(bool &moreData)
{
    // More accepted than counted: the one just accepted gets no band.
    if (quint64(Tag) < quint64(wizard_.TargetCount) + 1)
        return;
    core::SwitchFiltersOff(core::TEmployeeTables::Current().WithoutRests());
    moreData = false;
}

void TScheduleListEngine::QuickRepScheNeedData(bool &moreData)
{
    // Starting false means a stop, a target type that is not valid, or a failure ends the list.
    moreData = false;
    if (stopped_)
        return;
    core::RunTableWork(
        [&] {
            const qint8 type = wizard_.TargetType;
            if (schedlist::ValidTarget(type)) {
                db::TTable *master = DataModule1->kovsystemdb01;
                const QString value = wizard_.TargetValue(type);
                while (!master->Eof()) {
                    if (!schedlist::IsTarget(master, type, value)) {
                        master->Next();
                        continue;
                    }
                    bool countedRows = false;
                    // On acceptance the master moves past him, so the next call goes on from the
                    // next row.
                    if (TakeCandidate(countedRows)) {
                        moreData = true;
                        ++Tag;
                        master->Next();
                        break;
                    }
                    // He lacks a row: passed over, and the list goes on. The count
                    // counted him only when the four rows it looks for are there.
                    if (countedRows && wizard_.TargetCount > 0) {
                        --wizard_.TargetCount;
                        wizard_.ReplaceCountLine(schedlist::CorrectionLine(wizard_.TargetCount));
                    }
                    master->Next();
                    if (quint64(Tag) >= quint64(wizard_.TargetCount) + 1)
                        break;
                }
            }
            // EndCheck also runs after an acceptance, so one accepted beyond the count gets no
            // band.
            EndCheck(moreData);
        },
        [this](const db::EDatabaseError &) {
            // A band already accepted still prints; the next call ends the list.
            stopped_ = true;
            Failed();
        });
}

void TScheduleListEngine::QuickRepScheAfterPrint()
{
    core::RunTableWork([] { core::Rewind(core::TEmployeeTables::Current().WithoutRests()); },
                       [this](const db::EDatabaseError &) { Failed(); });
    // The quiet state ends after the table work, whether or not the rewind failed.
    quiet_.reset();
}

void TScheduleListEngine::QRLabelTargetPrint(QString &text)
{
    const qint8 type = wizard_.TargetType;
    text = schedlist::TargetCaption(wizard_.TargetItem(), type, wizard_.TargetValue(type));
}

// Prints the count as it stands when the label prints, after any corrections made so far.
void TScheduleListEngine::QRLblRecordCntPrint(QString &text) { text = QString::number(wizard_.TargetCount); }

void TScheduleListEngine::NamePrint(QString &text) { text = CurrentName; }

void TScheduleListEngine::IdPrint(QString &text) { text = CurrentId; }
