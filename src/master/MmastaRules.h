#pragma once

// The master form's rules that need no window: IDs, prefixes, prefectures,
// the birth year, the wage, names and the log line.

#include <QString>
#include <QStringList>

namespace mmasta {

// The serial of the next management ID: record count + 1, at least six digits.
QString IdSerial(int recordCount);
// The ID prefixes of the prefix choice, in its order.
QStringList IdPrefixes();
// The 47 prefecture items of the address choice (with their trailing blanks).
QStringList Prefectures();

enum class BirthYear { Empty, WrongLength, NotNumber, TooEarly, Valid };
// Checks the typed birth year; *year receives the number when it is valid.
BirthYear CheckBirthYear(const QString &text, int *year = nullptr);

// One line of the operation log: title, ID, "：", surname, one blank, given name.
QString LogLine(const QString &title, const QString &id, const QString &surname, const QString &given);

// The largest hourly wage either way: hours times the wage over any period
// stays exact to four decimals in a total.
inline constexpr double kWageLimit = 99999999;
// A wage from -kWageLimit to kWageLimit; never NaN or an infinity.
bool WageFits(double wage);
// The refusal of a typed hourly wage that is no number or does not fit, or
// nothing when it may be stored (an empty wage is one not given).
QString WageRefusal(const QString &text);

// The master form's tests of edit mode, each command by its own.
enum class EditModeTest {
    // Moving to another record or view (navigation, the status views): any
    // change, even right after a New Rec.
    AnyChange,
    // Back, Clear, the hide's notice and the blink: any change, but none
    // while New Rec was the last write.
    UnlessJustRegistered,
    // A search and its release: field changes only; a status set by the
    // form alone does not count.
    UnpostedFields,
};
struct TRecordChanges {
    bool unpostedFields = false;  // field changes (typed text included) not yet posted
    bool statusTouched = false;   // the status radio group clicked since the last show or Edit Rec
    bool justRegistered = false;  // New Rec was the last write
};
bool InEditMode(EditModeTest test, const TRecordChanges &changes);

// A name that is empty or made only of blanks (half- or full-width).
bool NameMissing(const QString &name);

}  // namespace mmasta
