#pragma once
// Prints a report window's report straight to the chosen printer, with the
// progress window up while it runs. A print that fails is shown to the user
// (the printer could not be started, a page could not be begun, a step of the
// report failed); the caller learns it from the result. A report whose window
// names its own failure message shows that message in place of the reason.
#include <QString>

namespace report {
class Report;
}

bool PrintReport(report::Report &report, const QString &failureMessage = QString());
