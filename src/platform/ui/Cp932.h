#pragma once
// Code page 932 (Shift-JIS) helpers: the byte lengths that name and settings
// limits count, and the text conversion of the settings files.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ui {

// Number of bytes the text takes in code page 932 (a full-width character counts 2).
int Cp932Length(const QString &text);
QByteArray ToCp932(const QString &text);
QString FromCp932(const QByteArray &bytes);
// Whether the code page holds the text: written and read back, every
// character comes back as itself or as the code page's spelling of the same
// glyph ("〜" as "～"). A character the code page lacks comes back as "?",
// and the yen sign, the overline and the no-break space as "\", "~" and a
// blank: none of these is held.
bool Cp932Holds(const QString &text);

// Japanese order as the code page has it (first-level kanji by reading),
// letters without case: the order of sorted lists and combos.
bool Cp932Less(const QString &a, const QString &b);
// The key that order compares: texts compare as their keys do.
QByteArray Cp932SortKey(const QString &text);
// Sorts into that order, equal texts keeping their order; each text is
// encoded once, so long lists sort quickly.
void SortCp932(QStringList &texts);

}  // namespace ui
