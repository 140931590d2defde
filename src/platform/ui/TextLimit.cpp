/*
 * Measures a text for a limit: CP932 bytes when asked, else UTF-16 code units.
 */
#include "platform/ui/TextLimit.h"

#include "platform/ui/Cp932.h"

namespace ui {

int TextLength(const QString &text, TextCount count)
{
    return count == TextCount::Cp932Bytes ? Cp932Length(text) : int(text.size());
}

}  // namespace ui
