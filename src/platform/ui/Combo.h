#pragma once
#include <QComboBox>
#include <QStringList>

namespace ui {
// Replaces a combo's items with the list (in its order) in one step; long
// look-up lists fill far faster this way than item by item.
void SetComboItems(QComboBox *combo, const QStringList &items);
}  // namespace ui
