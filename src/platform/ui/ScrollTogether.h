#pragma once
// Twin lists (an ID list and a name list side by side, entry i of one
// belonging to entry i of the other) scroll as one: whatever moves one list's
// rows (the wheel, its scroll bar, the keyboard, a choice made by code), the
// other shows the same rows. Neither list gets a horizontal scroll bar, so
// both show the same number of rows.
class QAbstractItemView;

namespace ui {

void ScrollTogether(QAbstractItemView *a, QAbstractItemView *b);

}  // namespace ui
