#pragma once
// The search report: the lines every search command appends to the search text
// for the employee its key finds (master record and latest schedule), or the
// notice that nothing matched. No window is needed: the lines go to a sink, the
// progress to a callback, and a table failure reaches the caller, which runs
// its recovery.
//
// A run keeps its 31 day slots in a working table of its own, so a search made
// while the schedule entry form is open never changes what that form stores.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/EmployeeTables.h"

namespace db {
class TTable;
}

namespace search {

// Receives the report, one paragraph per line, with the first-line indent (in
// points) that is in force when the line is written.
class TSearchLineSink {
public:
    virtual ~TSearchLineSink() = default;
    virtual void AddLine(const QString &text, int firstIndent) = 0;
};

// A sink that keeps the lines.
class TSearchLineList : public TSearchLineSink {
public:
    struct Line {
        QString text;
        int indent;
    };
    void AddLine(const QString &text, int firstIndent) override { lines << Line{text, firstIndent}; }
    QStringList Texts() const;
    QList<Line> lines;
};

// What the calling window shows while a run goes. Started: the run begins (the
// launcher's caption becomes "Reset" and the progress bar steps once).
// Cleared: the run sets its progress bar back to 0; the caller's own finish
// steps belong here. A run may clear more than once.
class TSearchProgress {
public:
    virtual ~TSearchProgress() = default;
    virtual void Started() {}
    virtual void Cleared() {}
};

// One look-up step on the employee master: every (field, value) pair must
// match as stored. The condition line names the step in the not-found block
// (none when empty).
struct TSearchLookupStep {
    QList<QPair<QString, QString>> conditions;
    QString conditionLine;
};

// How one search command runs the report. The factories below fill it for the
// six commands.
struct TSearchRequest {
    QString keyText;                   // shown in the master header; the no-entry check tests it
    bool noEntryCheck = false;         // an empty key writes the no-entry block
    int firstIndent = 35;              // points, for every line of the run
    QList<TSearchLookupStep> lookup;   // one or two steps, in order
    QString notFoundHeader;            // third line of the not-found block
    bool masterBlock = true;
    QString masterHeaderPrefix;
    std::optional<QString> idShown;    // unset: the found record's 管理ID
    bool masterTrailer = false;
    std::optional<QPair<QString, QString>> names;  // unset: the record's 苗字 and 名前
    bool scheduleExtras = false;
    QString failureMessage;            // the message of the caller's recovery
};

TSearchRequest LandlineSearch(const QString &part1, const QString &part2, const QString &part3);
TSearchRequest MobileSearch(const QString &part1, const QString &part2, const QString &part3);
TSearchRequest FullNameSearch(const QString &surname, const QString &givenName);
TSearchRequest ScheduleSearchByName(const QString &surname, const QString &givenName);
TSearchRequest DirectIdSearch(const QString &id);
TSearchRequest ScheduleSearchById(const QString &id);

enum class TSearchOutcome {
    NoEntry,   // the key was empty: the no-entry block
    NotFound,  // a look-up step found nothing: the not-found block
    Found,     // the master block and/or the schedule block; the calling window closes
};

// Runs one search and appends its report to the sink. Every filter the run
// set is switched off again at its end.
//
// A failure of the table layer (a table that cannot be opened or searched, a
// missing field, a value that cannot be read) ends the run: the progress is
// cleared, filtering is switched off on tables.WithoutHours() (the six tables
// a failed search closes, in that order; kovsystemdb25 stays open), and the
// db::EDatabaseError is thrown on to the caller, whose recovery closes those
// tables, shows request.failureMessage and reconnects. Lines written before the
// failure stay in the sink.
TSearchOutcome WriteSearchReport(const core::TEmployeeTables &tables, const TSearchRequest &request,
                                 TSearchLineSink &sink, TSearchProgress *progress = nullptr);

// The direct ID search's failure message (the others show the database
// protection message).
QString SearchConnectOutMessage();

}  // namespace search
