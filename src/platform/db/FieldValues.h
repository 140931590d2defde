#pragma once
// Field values as text and in order (inside the table layer only): a typed
// text read as a field's type, a value written as text, and values compared
// as the file sorts them.
#include <QString>
#include <QStringView>
#include <QVariant>

#include "platform/db/Field.h"

namespace db::values {

// The text as the field's type; empty text is NULL. A text the type cannot
// take throws EDatabaseError naming the field.
QVariant fromText(FieldType type, const QString &text, const QString &fieldName);
QString toText(FieldType type, const QVariant &v);
// Code point order of two texts.
int compareText(QStringView a, QStringView b);
// NULL first, then by value (text in code point order).
int compareValues(FieldType type, const QVariant &a, const QVariant &b);

// The refusals of a text a number field cannot take, naming the field.
EDatabaseError notAnInteger(const QString &text, const QString &fieldName);
EDatabaseError notANumber(const QString &text, const QString &fieldName);
// The value, when finite; else notANumber.
double finiteOrThrow(double v, const QString &text, const QString &fieldName);

}  // namespace db::values
