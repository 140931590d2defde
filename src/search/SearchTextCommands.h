#pragma once
// The commands of the search text that the main window's pop-up menu and the
// viewer share: the printer setup and the line print.

namespace search {

// The printer setup dialog: confirmed, the printer is ready for every print
// of the program; cancelled while no printer was ever made ready, the
// make-the-printer-ready message.
void PrinterSetupCommand();
// Prints the lines of the search text: the line print report is created on
// first use and kept. The main window's "印刷実行" is disabled while it runs
// and enabled again whatever happened; without a ready printer the
// make-the-printer-ready message, and nothing is created.
void LinePrintCommand();

}  // namespace search
