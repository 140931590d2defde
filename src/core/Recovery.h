#pragma once
// What a handler does when its table work fails. A handler runs its table work
// through RunTableWork and names its failure path; only the table layer's
// error (db::EDatabaseError) takes that path. Any other exception is a
// programming error and goes on to the application's error display.
#include <QList>
#include <QString>
#include <functional>

class QWidget;
namespace db {
class TTable;
class EDatabaseError;
}

namespace core {

// A failure path; it is told the table layer's error.
using FailurePath = std::function<void(const db::EDatabaseError &)>;

// Runs the work. When the table layer throws, takes the failure path and
// returns false; true when the work ended normally.
bool RunTableWork(const std::function<void()> &work, const FailurePath &onFailure);

// The database protection recovery of a window (see DatabaseProtectionRecovery).
FailurePath ProtectionRecovery(QWidget *ownWindow, const QList<db::TTable *> &tables,
                               const QString &message = QString());
// A plain message and nothing else.
FailurePath ShowFailure(const QString &message);
// The table layer's own text in the application's standard error display.
FailurePath ShowTableError();

// For a failure path whose message does not tell a table file that has gone
// from something else at its name: says on the standard error output, as the
// connection step does, when a FIFO, folder, socket or device stands at the
// file of one of the tables or at its journal, or a link at its journal (the
// one SQLite keeps, beside the file a table's links lead to;
// db::OtherThanAFileAt): "<path>: not a regular file", for the first such
// only. Returns the table it named, null when it named none.
db::TTable *ReportOtherThanAFile(const QList<db::TTable *> &tables);

}  // namespace core

// The common failure path of table work: hides the progress window, closes the
// handler's tables, shows the protection message (or the handler's own), hides
// the handler's window, clears the connected flag and shows the main window
// (which reconnects).
void DatabaseProtectionRecovery(QWidget *ownWindow, const QList<db::TTable *> &tables,
                                const QString &message = QString());
QString DatabaseProtectionMessage();

// The application's standard display of an error that escaped a handler.
void ShowApplicationError(const QString &text);
