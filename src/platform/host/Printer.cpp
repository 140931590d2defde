/*
 * Keeps one high-resolution printer for the whole process, created on first use and never freed.
 */
#include "platform/host/Printer.h"

#include <QPrinter>
#include <QString>

namespace host {

QPrinter *AppPrinter()
{
    static QPrinter *printer = new QPrinter(QPrinter::HighResolution);
    return printer;
}

void SetPdfOutput(const char *path)
{
    QPrinter *p = AppPrinter();
    // A null or empty path sends prints back to the native printer and clears the file name.
    if (path && *path) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromLocal8Bit(path));
    } else {
        p->setOutputFormat(QPrinter::NativeFormat);
        p->setOutputFileName(QString());
    }
}

}  // namespace host
