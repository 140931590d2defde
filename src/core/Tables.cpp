/*
 * Builds the field names for the 31 numbered period slots and the list of table definitions, each
 * giving a table name, its file name, its fields in order, a key field and a flag. The four slot
 * tables share one shape built by slotFields. vuvadovudor20 and its history table vuvadovudor20b
 * share the fields of summaryFields after their own leading fields. The definitions come back in
 * the order they are appended.
 */
#include "core/Tables.h"

#include <stdexcept>

using db::FieldDef;
using db::FieldType;
using db::TableDef;

namespace field {

namespace {
// Joins the number and the suffix, so slot 7 with "day" gives "7day"; a number outside 1 to 31
// throws std::out_of_range rather than returning a name.
QString slot(int n, const char *suffix)
{
    if (n < 1 || n > 31)
        throw std::out_of_range("period slot " + std::to_string(n) + " (1 to 31)");
    return QString::number(n) + QLatin1String(suffix);
}
}  // namespace

QString Day(int n) { return slot(n, "day"); }
QString Time(int n) { return slot(n, "time"); }
QString Rest(int n) { return slot(n, "rest"); }
QString Week(int n) { return slot(n, "week"); }

}  // namespace field

namespace tables {

namespace {

// A slot table's fields: ManageId first, then slots 1 to 31 named by the given function, all of
// one type, so 32 fields in all (1day to 31day for kovsystemdb21).
QList<FieldDef> slotFields(QString (*slotName)(int), FieldType type)
{
    QList<FieldDef> f{{field::ManageId, FieldType::Text}};
    for (int n = 1; n <= 31; ++n)
        f << FieldDef{slotName(n), type};
    return f;
}

// Fifteen fields shared by the summary and its history table, with no key field of their own; each
// caller puts its own leading fields before them.
QList<FieldDef> summaryFields()
{
    const FieldType I = FieldType::Integer;
    return {{field::StartYear, I},     {field::StartMonth, I},      {field::StartDay, I},
            {field::EndYear, I},       {field::EndMonth, I},        {field::EndDay, I},
            {field::WorkingHours, FieldType::Float},
            {field::WorkDays, I},      {field::Holidays, I},        {field::DaysOff, I},
            {field::MainStartHour, I}, {field::MainStartMinute, I}, {field::MainEndHour, I},
            {field::MainEndMinute, I}, {field::WageTotal, FieldType::Money}};
}

}  // namespace

QList<TableDef> Definitions()
{
    const FieldType T = FieldType::Text, I = FieldType::Integer;
    const QString key = field::ManageId;
    QList<TableDef> defs;

    defs << TableDef{QStringLiteral("kovsystemdb01"), QStringLiteral("kovsystemdb01.db"),
                     {{field::ManageId, T}, {field::Surname, T}, {field::GivenName, T}, {field::Furigana, T},
                      {field::Sex, T}, {field::BirthYear, I}, {field::BirthMonth, I}, {field::BirthDay, I},
                      {field::Zip1, T}, {field::Zip2, T}, {field::Address1, T}, {field::Address2, T},
                      {field::Phone, T}, {field::Fax, T}, {field::Mobile, T}, {field::EntryDate, FieldType::Date},
                      {field::StoreCode, T}, {field::EmployeeCode, T}, {field::Section, T}, {field::Kind, T},
                      {field::Wage, FieldType::Money}, {field::Status, T}, {field::Commute, T}},
                     key, true};
    // The three ini tables have an empty key field name and the last flag false, unlike every
    // other table in the list.
    defs << TableDef{QStringLiteral("kovsystemini1"), QStringLiteral("kovsystemini1.db"),
                     {{field::Prefecture, T}, {field::Municipality, T}, {field::Locality, T},
                      {field::ZipHead, T}, {field::ZipTail, T}},
                     QString(), false};
    defs << TableDef{QStringLiteral("kovsystemini2"), QStringLiteral("kovsystemini2.db"),
                     {{field::Prefecture, T}, {field::Municipality, T}}, QString(), false};
    defs << TableDef{QStringLiteral("kovsystemini3"), QStringLiteral("kovsystemini3.db"),
                     {{field::StartHour, I}, {field::StartMinute, I}, {field::EndHour, I}, {field::EndMinute, I}},
                     QString(), false};

    // Built in two steps: ManageId first, then the 15 summary fields appended below, giving 16
    // fields.
    TableDef summary{QStringLiteral("vuvadovudor20"), QStringLiteral("vuvadovudor20.db"), {{field::ManageId, T}},
                     key, true};
    summary.fields << summaryFields();
    defs << summary;

    defs << TableDef{QStringLiteral("kovsystemdb21"), QStringLiteral("kovsystemdb21.db"), slotFields(field::Day, I), key,
                     true};
    defs << TableDef{QStringLiteral("kovsystemdb22"), QStringLiteral("kovsystemdb22.db"), slotFields(field::Time, T),
                     key, true};
    defs << TableDef{QStringLiteral("kovsystemdb23"), QStringLiteral("kovsystemdb23.db"), slotFields(field::Rest, T),
                     key, true};

    // Keyed by HistoryNumber rather than ManageId; its fields are HistoryNumber, ManageId and the
    // same 15 summary fields, 17 in all.
    TableDef history{QStringLiteral("vuvadovudor20b"), QStringLiteral("vuvadovudor20b.db"),
                     {{field::HistoryNumber, I}, {field::ManageId, T}}, field::HistoryNumber, true};
    history.fields << summaryFields();
    defs << history;

    defs << TableDef{QStringLiteral("kovsystemdb24"), QStringLiteral("kovsystemdb24.db"), slotFields(field::Week, T),
                     key, true};
    // Holds the main times and BreakMinutes under ManageId, with none of the summary's date or
    // wage fields.
    defs << TableDef{QStringLiteral("kovsystemdb25"), QStringLiteral("kovsystemdb25.db"),
                     {{field::ManageId, T}, {field::MainStartHour, I}, {field::MainStartMinute, I},
                      {field::MainEndHour, I}, {field::MainEndMinute, I}, {field::BreakMinutes, I}},
                     key, true};
    return defs;
}

}  // namespace tables
