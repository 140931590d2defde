#pragma once
// The one limit on a line's length, for every line the program limits.
#include <QString>

namespace ui {

// How long a text is, for a limit on it.
enum class TextCount { Characters, Cp932Bytes };
int TextLength(const QString &text, TextCount count);

// What becomes of the user's edit that would leave a line longer than its
// limit.
enum class OverLimit {
    // What the edit brings is cut, by whole characters, to its longest
    // beginning that fits; the rest of the text stays whole. An edit of which
    // not even the first character fits is taken back whole.
    CutToFit,
    // The edit is taken back whole, unless it leaves the text shorter than it
    // was (a value shown from the record may be longer, and is shortened).
    TakeBack,
};

// A limit on what the user may put into a line (max 0: none), counted once
// the line breaks at the ends of a paste are dropped. A text the program
// puts in is never cut.
struct TTextLimit {
    int max = 0;
    TextCount count = TextCount::Characters;
    OverLimit over = OverLimit::CutToFit;
    int Length(const QString &text) const { return TextLength(text, count); }
    bool Exceeds(const QString &text) const { return max > 0 && Length(text) > max; }
};

}  // namespace ui
