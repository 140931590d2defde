#pragma once
// The page layouts of the three attendance-mark schedule lists: one ruled
// detail band per employee with his 31 slots (day, weekday, mark), a page
// header with the print target and the legend of the marks, and the count of
// employees in the summary.
#include "platform/report/Report.h"

namespace schelayout {

// B4 landscape, ten employees a page (TQRListFormScheB42).
report::Layout MarkListB4();
// A4 landscape, eleven employees a page (TQRListFormScheA42).
report::Layout MarkListA4();
// B4 landscape, simple, fourteen employees a page (TQRListFormScheB43).
report::Layout MarkListB4Simple();

}  // namespace schelayout
