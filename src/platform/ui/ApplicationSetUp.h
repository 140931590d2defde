#pragma once
// How the application is set up before any window is made: by main() and by
// every test that shows a window, so that the tests draw what users see.
#include <QString>

namespace ui {

// The application's title ("Dienvo Ver.1.0"): the task bar's name and the
// caption of plain messages.
QString ApplicationTitle();

// Under a QApplication, before any window: the title, quitting only when the
// main window closes, the font substitutions, the program's widget style and
// Qt's own dialogs in Japanese.
void SetUpApplication();

}  // namespace ui
