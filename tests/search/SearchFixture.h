#pragma once
// Rows for the search tests: master rows with every text field "Nothing"
// unless given, and changes to an employee's row of any table.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QtTest>

#include "core/Tables.h"
#include "platform/db/Table.h"

using Values = QList<QPair<QString, QVariant>>;

inline void setField(db::TTable *t, const QString &name, const QVariant &v)
{
    db::TField f = t->FieldByName(name);
    switch (v.typeId()) {
    case QMetaType::Int:
        f.SetAsInteger(v.toInt());
        break;
    case QMetaType::Double:
        f.SetAsFloat(v.toDouble());
        break;
    case QMetaType::QDate:
        f.SetAsDate(v.toDate());
        break;
    default:
        f.SetAsString(v.toString());
    }
}

// Appends and posts an employed employee's master row.
inline void appendMasterRow(db::TTable *master, const QString &id, const QString &surname, const QString &given,
                            const Values &fields = {})
{
    master->Append();
    for (int f = 0; f < master->FieldCount(); ++f)
        if (master->Fields(f).DataType() == db::FieldType::Text)
            master->Fields(f).SetAsString(QStringLiteral("Nothing"));
    setField(master, field::ManageId, id);
    setField(master, field::Surname, surname);
    setField(master, field::GivenName, given);
    setField(master, field::Status, QStringLiteral("就業中"));
    for (const auto &v : fields)
        setField(master, v.first, v.second);
    master->Post();
}

// Changes the employee's row of a table.
inline void editRow(db::TTable *t, const QString &id, const Values &values)
{
    t->SetFilter(field::ManageId, id);
    t->SetFiltered(true);
    QVERIFY(t->FindFirst());
    t->Edit();
    for (const auto &v : values)
        setField(t, v.first, v.second);
    t->Post();
    t->SetFiltered(false);
}
