#pragma once
namespace ui {
// Maps the font names the windows ask for to the Japanese fonts installed here.
void InstallFontSubstitutions();
}  // namespace ui
