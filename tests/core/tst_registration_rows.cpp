// The rows a registration leaves, as stated once for the master form, the
// data module and the seeder: the master fields' markers and the initial
// values of the six rows of the schedule row set. No window is built.
#include <QtTest>
#include <stdexcept>

#include "core/RegistrationRows.h"
#include "core/Tables.h"

namespace {

db::TableDef definition(const QString &table)
{
    for (const db::TableDef &def : tables::Definitions())
        if (def.name == table)
            return def;
    qFatal("no table %s", qPrintable(table));
}

QVariant valueOf(const tables::FieldValues &values, const QString &field)
{
    for (const auto &[name, v] : values)
        if (name == field)
            return v;
    return QVariant();
}

const QDate kToday(2024, 4, 2);

}  // namespace

class TestRegistrationRows : public QObject {
    Q_OBJECT
private slots:
    void masterMarkers_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("marker");
        for (const char *text : {"苗字", "名前", "フリガナ", "通勤手段", "住所1", "住所2", "電話番号", "FAX番号", "携帯番号",
                                 "店舗コード", "従業員コード", "所属部門", "従業員種別"})
            QTest::newRow(text) << QString::fromUtf8(text) << QVariant(QStringLiteral("Nothing"));
        QTest::newRow("性別") << QStringLiteral("性別") << QVariant(QStringLiteral("×"));
        QTest::newRow("郵便1") << QStringLiteral("郵便1") << QVariant(QStringLiteral("Non"));
        QTest::newRow("郵便2") << QStringLiteral("郵便2") << QVariant(QStringLiteral("Non"));
        QTest::newRow("誕生日年") << QStringLiteral("誕生日年") << QVariant(9999);
        QTest::newRow("誕生日月") << QStringLiteral("誕生日月") << QVariant(99);
        QTest::newRow("誕生日日") << QStringLiteral("誕生日日") << QVariant(99);
        QTest::newRow("入社日: today") << QStringLiteral("入社日") << QVariant(kToday);
        QTest::newRow("基本給") << QStringLiteral("基本給") << QVariant(0.0);
    }
    void masterMarkers()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, marker);
        const QVariant got = tables::MasterMarker(field, kToday);
        QCOMPARE(got, marker);
        // The type decides how the field is written: text, integer, money, date.
        QCOMPARE(got.typeId(), marker.typeId());
        QVERIFY(tables::MarkedMasterFields().contains(field));
        // A registration marks every field but the names it requires.
        const bool name = field == field::Surname || field == field::GivenName;
        QCOMPARE(valueOf(tables::RegistrationMarkers(kToday), field), name ? QVariant() : marker);
    }

    // The form writes the markers in this order; with the key and the status,
    // which have none, they are every field of the master.
    void markedFieldsAreTheMasterButKeyAndStatus()
    {
        const QStringList order{"苗字",   "名前",     "フリガナ", "性別",       "誕生日年", "誕生日月", "誕生日日",
                                "通勤手段", "郵便1",    "郵便2",    "住所1",      "住所2",    "電話番号", "FAX番号",
                                "携帯番号", "入社日",   "店舗コード", "従業員コード", "所属部門", "従業員種別", "基本給"};
        QCOMPARE(tables::MarkedMasterFields(), order);
        QStringList all = order + QStringList{field::ManageId, field::Status};
        QStringList master;
        for (const db::FieldDef &f : definition(QStringLiteral("kovsystemdb01")).fields)
            master << f.name;
        all.sort();
        master.sort();
        QCOMPARE(all, master);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tables::MasterMarker(field::ManageId, kToday));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tables::MasterMarker(field::Status, kToday));
    }

    void scheduleRowSet_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariant>("initial");   // of every field but 管理ID and the floats
        QTest::addColumn<QStringList>("floats");  // fields at 0.0
        QTest::newRow("summary") << "vuvadovudor20" << QVariant(0) << QStringList{"実労時間", "時間給計"};
        QTest::newRow("days") << "kovsystemdb21" << QVariant(99) << QStringList();
        QTest::newRow("bands") << "kovsystemdb22" << QVariant(QStringLiteral("-")) << QStringList();
        QTest::newRow("rests") << "kovsystemdb23" << QVariant(QStringLiteral("-")) << QStringList();
        QTest::newRow("weeks") << "kovsystemdb24" << QVariant(QStringLiteral("-")) << QStringList();
        QTest::newRow("default hours") << "kovsystemdb25" << QVariant(0) << QStringList();
    }
    void scheduleRowSet()
    {
        QFETCH(QString, table);
        QFETCH(QVariant, initial);
        QFETCH(QStringList, floats);
        const QList<tables::TInitialRow> rows = tables::ScheduleRowSet();
        QCOMPARE(rows.size(), 6);
        int found = -1;
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].table == table)
                found = i;
        QVERIFY(found >= 0);
        // Every field but the key gets a value, so no field of a new employee is left empty.
        QStringList named;
        for (const auto &[name, v] : rows[found].values)
            named << name;
        QStringList fields;
        for (const db::FieldDef &f : definition(table).fields)
            if (f.name != field::ManageId)
                fields << f.name;
        QCOMPARE(named, fields);
        for (const auto &[name, v] : rows[found].values) {
            const QVariant expected = floats.contains(name) ? QVariant(0.0) : initial;
            QVERIFY2(v == expected && v.typeId() == expected.typeId(), qPrintable(name + QStringLiteral(": ") + v.toString()));
        }
    }

    void scheduleRowSetInWritingOrder()
    {
        QStringList order;
        for (const tables::TInitialRow &row : tables::ScheduleRowSet())
            order << row.table;
        QCOMPARE(order, (QStringList{"vuvadovudor20", "kovsystemdb21", "kovsystemdb22", "kovsystemdb23", "kovsystemdb24",
                                     "kovsystemdb25"}));
    }
};

QTEST_GUILESS_MAIN(TestRegistrationRows)
#include "tst_registration_rows.moc"
