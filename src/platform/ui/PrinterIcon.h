#pragma once
// The pictures of the printer buttons: a printer with a gear for its setup,
// or with a sheet coming out for printing.
#include <QIcon>

namespace ui {

QIcon PrinterIcon(bool setup);

}  // namespace ui
