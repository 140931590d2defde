#pragma once
// What a PDF says its glyphs stand for. The PDF writer names each embedded
// glyph by the lowest character the font draws with it, so where a font
// shares one glyph between two characters the text copied out of the PDF
// reads the other one: the full-width tilde of every period and band comes
// back as a wave dash, a blank as a tab. The files keep code page 932's
// characters, so those are the ones a shared glyph stands for here.
#include <QByteArray>
#include <QString>

namespace report {

// The character a shared glyph stands for, given the one the writer chose
// (itself when nothing better is known).
char16_t TextOfGlyph(char16_t chosen);

// The text maps (ToUnicode CMaps) of a PDF's fonts, their targets mended as
// above. Each target keeps its length, so the file's offsets stay valid.
// Returns how many targets changed.
int MendTextMaps(QByteArray &pdf);
// The same on a written file; false when it could not be read or written.
bool MendTextMapsOfFile(const QString &path);

}  // namespace report
