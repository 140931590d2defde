#pragma once
// Qt's line edit can be left by a redo with its cursor past the end of its
// text, or a selection that starts before it: the next character typed or
// pasted would then go in after a blank nobody typed, or replace one nobody
// selected. The repair puts such an edit right before the user's next edit
// reaches it.
#include <QLineEdit>

namespace ui {

// Puts the edit right (the cursor at the end of what it shows, the selection
// dropped); an edit in order, an input mask's blanks after its cursor
// included, is left as it is.
void RepairLineEdit(QLineEdit *edit);
// Repairs every line edit, an editable choice's among them, before a key, an
// input method's commit, a drop or a context menu reaches it. Installed on
// the application once, where it is set up.
void InstallLineEditRepair();

}  // namespace ui
