/*
 * Supplies the placeholder values written into new records. MasterMarker gives each marked master
 * field its marker, and RegistrationMarkers lists those markers for every marked field but the two
 * name fields. ScheduleRowSet pairs each schedule table name with its starting row values.
 * SetValues writes such a list into a table through FieldByName, choosing the setter from each
 * QVariant's type.
 */
#include "core/RegistrationRows.h"

#include <stdexcept>

#include "core/Tables.h"
#include "platform/db/Table.h"

namespace tables {

QStringList MarkedMasterFields()
{
    return {field::Surname,  field::GivenName, field::Furigana,  field::Sex,          field::BirthYear, field::BirthMonth,
            field::BirthDay, field::Commute,   field::Zip1,      field::Zip2,         field::Address1,  field::Address2,
            field::Phone,    field::Fax,       field::Mobile,    field::EntryDate,    field::StoreCode, field::EmployeeCode,
            field::Section,  field::Kind,      field::Wage};
}

QVariant MasterMarker(const QString &f, const QDate &today)
{
    // Any field outside MarkedMasterFields throws std::invalid_argument, so a caller may only ask
    // for one of those 21 fields.
    if (!MarkedMasterFields().contains(f))
        throw std::invalid_argument("no marker for the master field " + f.toStdString());
    if (f == field::Sex)
        return QStringLiteral("×");
    if (f == field::Zip1 || f == field::Zip2)
        return QStringLiteral("Non");
    if (f == field::BirthYear)
        return 9999;
    if (f == field::BirthMonth || f == field::BirthDay)
        return 99;
    if (f == field::EntryDate)
        return today;
    if (f == field::Wage)
        return 0.0;
    // Every other marked field, the two names and the codes among them, gets the text marker.
    return QStringLiteral("Nothing");
}

FieldValues RegistrationMarkers(const QDate &today)
{
    FieldValues v;
    for (const QString &f : MarkedMasterFields())
        if (f != field::Surname && f != field::GivenName)
            v << qMakePair(f, MasterMarker(f, today));
    return v;
}

QList<TInitialRow> ScheduleRowSet()
{
    FieldValues summary;
    for (const QString &f : {field::StartYear, field::StartMonth, field::StartDay, field::EndYear, field::EndMonth,
                             field::EndDay})
        summary << qMakePair(f, QVariant(0));
    summary << qMakePair(field::WorkingHours, QVariant(0.0));
    for (const QString &f : {field::WorkDays, field::Holidays, field::DaysOff, field::MainStartHour,
                             field::MainStartMinute, field::MainEndHour, field::MainEndMinute})
        summary << qMakePair(f, QVariant(0));
    summary << qMakePair(field::WageTotal, QVariant(0.0));

    // Slot value 99 is a day outside any period; "-" a slot never scheduled.
    auto allSlots = [](QString (*slot)(int), const QVariant &value) {
        FieldValues v;
        for (int n = 1; n <= 31; ++n)
            v << qMakePair(slot(n), value);
        return v;
    };
    const QVariant dash(QStringLiteral("-"));

    FieldValues hours;
    for (const QString &f : {field::MainStartHour, field::MainStartMinute, field::MainEndHour, field::MainEndMinute,
                             field::BreakMinutes})
        hours << qMakePair(f, QVariant(0));

    // Six tables each get one row: the summary and hours rows are all zeros, the day slots are 99,
    // and the time, rest and week slots are "-".
    return {{QStringLiteral("vuvadovudor20"), summary},
            {QStringLiteral("kovsystemdb21"), allSlots(field::Day, 99)},
            {QStringLiteral("kovsystemdb22"), allSlots(field::Time, dash)},
            {QStringLiteral("kovsystemdb23"), allSlots(field::Rest, dash)},
            {QStringLiteral("kovsystemdb24"), allSlots(field::Week, dash)},
            {QStringLiteral("kovsystemdb25"), hours}};
}

void SetValues(db::TTable *t, const FieldValues &values)
{
    for (const auto &[name, v] : values) {
        db::TField f = t->FieldByName(name);
        // Int, Double and QDate values use the matching typed setter; an invalid QVariant clears
        // the field.
        switch (v.typeId()) {
        case QMetaType::UnknownType:
            f.Clear();
            break;
        case QMetaType::Int:
            f.SetAsInteger(v.toInt());
            break;
        case QMetaType::Double:
            f.SetAsFloat(v.toDouble());
            break;
        case QMetaType::QDate:
            f.SetAsDate(v.toDate());
            break;
        // Any other type, QString included, is set as text; a null string, as opposed to an empty
        // one, clears the field.
        default:
            if (v.toString().isNull())
                f.Clear();
            else
                f.SetAsString(v.toString());
        }
    }
}

}  // namespace tables
