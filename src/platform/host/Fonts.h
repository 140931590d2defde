#pragma once
namespace host {
// Maps the font names the windows ask for to the Japanese fonts installed here.
void InstallFontSubstitutions();
}  // namespace host
