#pragma once
// Prints a report window's report straight to the chosen printer, with the
// progress window up while it runs. A print that fails is shown to the user
// (the printer could not be started, a page could not be begun, a step of the
// report failed); the caller learns it from the result.
#include <functional>

namespace report {
class Report;
struct PrintResult;
}

bool PrintReport(report::Report &report);
// The same, the caller telling the user of a failed print itself.
bool PrintReport(report::Report &report, const std::function<void(const report::PrintResult &)> &onFailure);
