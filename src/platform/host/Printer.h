#pragma once
// The printer the user chose in the printer setup dialog; every print goes to it.
class QPrinter;

namespace host {

QPrinter *AppPrinter();
// Test seam: prints go to this PDF file instead of the printer (empty: the printer).
void SetPdfOutput(const char *path);

}  // namespace host
