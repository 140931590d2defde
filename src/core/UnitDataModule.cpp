#include "UnitDataModule.h"

using db::FieldDef;
using db::FieldType;
using db::TableDef;

TDataModule1 *DataModule1 = nullptr;

namespace {

QList<FieldDef> slotFields(const QString &suffix, FieldType type)
{
    QList<FieldDef> f{{QStringLiteral("管理ID"), FieldType::Text}};
    for (int n = 1; n <= 31; ++n)
        f << FieldDef{QString::number(n) + suffix, type};
    return f;
}

QList<FieldDef> summaryFields()
{
    QList<FieldDef> f;
    for (const char *name : {"開始年", "開始月", "開始日", "終了年", "終了月", "終了日"})
        f << FieldDef{QString::fromUtf8(name), FieldType::Integer};
    f << FieldDef{QStringLiteral("実労時間"), FieldType::Float};
    for (const char *name : {"勤務日数", "公休日数", "私的休数", "主開始時", "主開始分", "主終了時", "主終了分"})
        f << FieldDef{QString::fromUtf8(name), FieldType::Integer};
    f << FieldDef{QStringLiteral("時間給計"), FieldType::Money};
    return f;
}

}  // namespace

QList<TableDef> TDataModule1::TableDefinitions()
{
    const FieldType T = FieldType::Text, I = FieldType::Integer;
    QList<TableDef> defs;

    TableDef master{QStringLiteral("kovsystemdb01"), QStringLiteral("kovsystemdb01.db"), {}, QStringLiteral("管理ID"), true};
    const QList<QPair<const char *, FieldType>> masterFields = {
        {"管理ID", T}, {"苗字", T}, {"名前", T}, {"フリガナ", T}, {"性別", T},
        {"誕生日年", I}, {"誕生日月", I}, {"誕生日日", I}, {"郵便1", T}, {"郵便2", T},
        {"住所1", T}, {"住所2", T}, {"電話番号", T}, {"FAX番号", T}, {"携帯番号", T},
        {"入社日", FieldType::Date}, {"店舗コード", T}, {"従業員コード", T}, {"所属部門", T},
        {"従業員種別", T}, {"基本給", FieldType::Money}, {"就業状態", T}, {"通勤手段", T}};
    for (const auto &f : masterFields)
        master.fields << FieldDef{QString::fromUtf8(f.first), f.second};
    defs << master;

    defs << TableDef{QStringLiteral("kovsystemini1"), QStringLiteral("kovsystemini1.db"),
                     {{QStringLiteral("都道府県"), T}, {QStringLiteral("市区町村"), T}, {QStringLiteral("所在地"), T},
                      {QStringLiteral("前Zip"), T}, {QStringLiteral("後Zip"), T}},
                     QString(), false};
    defs << TableDef{QStringLiteral("kovsystemini2"), QStringLiteral("kovsystemini2.db"),
                     {{QStringLiteral("都道府県"), T}, {QStringLiteral("市区町村"), T}}, QString(), false};
    defs << TableDef{QStringLiteral("kovsystemini3"), QStringLiteral("kovsystemini3.db"),
                     {{QStringLiteral("開始時"), I}, {QStringLiteral("開始分"), I}, {QStringLiteral("終了時"), I},
                      {QStringLiteral("終了分"), I}},
                     QString(), false};

    TableDef summary{QStringLiteral("vuvadovudor20"), QStringLiteral("vuvadovudor20.db"),
                     {{QStringLiteral("管理ID"), T}}, QStringLiteral("管理ID"), true};
    summary.fields << summaryFields();
    defs << summary;

    defs << TableDef{QStringLiteral("kovsystemdb21"), QStringLiteral("kovsystemdb21.db"), slotFields(QStringLiteral("day"), I),
                     QStringLiteral("管理ID"), true};
    defs << TableDef{QStringLiteral("kovsystemdb22"), QStringLiteral("kovsystemdb22.db"), slotFields(QStringLiteral("time"), T),
                     QStringLiteral("管理ID"), true};
    defs << TableDef{QStringLiteral("kovsystemdb23"), QStringLiteral("kovsystemdb23.db"), slotFields(QStringLiteral("rest"), T),
                     QStringLiteral("管理ID"), true};

    TableDef history{QStringLiteral("vuvadovudor20b"), QStringLiteral("vuvadovudor20b.db"),
                     {{QStringLiteral("Number"), I}, {QStringLiteral("管理ID"), T}}, QStringLiteral("Number"), true};
    history.fields << summaryFields();
    defs << history;

    defs << TableDef{QStringLiteral("kovsystemdb24"), QStringLiteral("kovsystemdb24.db"), slotFields(QStringLiteral("week"), T),
                     QStringLiteral("管理ID"), true};
    defs << TableDef{QStringLiteral("kovsystemdb25"), QStringLiteral("kovsystemdb25.db"),
                     {{QStringLiteral("管理ID"), T}, {QStringLiteral("主開始時"), I}, {QStringLiteral("主開始分"), I},
                      {QStringLiteral("主終了時"), I}, {QStringLiteral("主終了分"), I}, {QStringLiteral("休憩時間"), I}},
                     QStringLiteral("管理ID"), true};
    return defs;
}

TDataModule1::TDataModule1(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule1"));
    Database1 = new db::TDatabase(this);
    Database1->setObjectName(QStringLiteral("Database1"));

    const QList<TableDef> defs = TableDefinitions();
    auto make = [&](int i) { return new db::TTable(Database1, defs[i], this); };
    kovsystemdb01 = make(0);
    kovsystemini1 = make(1);
    kovsystemini2 = make(2);
    kovsystemini3 = make(3);
    vuvadovudor20 = make(4);
    kovsystemdb21 = make(5);
    kovsystemdb22 = make(6);
    kovsystemdb23 = make(7);
    vuvadovudor20b = make(8);
    kovsystemdb24 = make(9);
    kovsystemdb25 = make(10);

    auto source = [&](db::TTable *t, const char *name) {
        auto *s = new db::TDataSource(t, this);
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };
    DataSource1 = source(kovsystemdb01, "DataSource1");
    DataSourceini1 = source(kovsystemini1, "DataSourceini1");
    DataSourceini2 = source(kovsystemini2, "DataSourceini2");
    DataSourceini3 = source(kovsystemini3, "DataSourceini3");
    DataSource20 = source(vuvadovudor20, "DataSource20");
    DataSource20b = source(vuvadovudor20b, "DataSource20b");
    DataSource21 = source(kovsystemdb21, "DataSource21");
    DataSource22 = source(kovsystemdb22, "DataSource22");
    DataSource23 = source(kovsystemdb23, "DataSource23");
    DataSource24 = source(kovsystemdb24, "DataSource24");
    DataSource25 = source(kovsystemdb25, "DataSource25");
}

QList<db::TTable *> TDataModule1::OpenOrder() const
{
    return {vuvadovudor20, vuvadovudor20b, kovsystemdb21, kovsystemdb22, kovsystemdb23, kovsystemdb24,
            kovsystemdb25, kovsystemdb01, kovsystemini1, kovsystemini2, kovsystemini3};
}

QList<db::TDataSource *> TDataModule1::DataSourceOrder() const
{
    return {DataSource1, DataSourceini1, DataSourceini2, DataSourceini3, DataSource20, DataSource20b,
            DataSource21, DataSource22, DataSource23, DataSource24, DataSource25};
}

QList<db::TTable *> TDataModule1::ScheduleRowSetTables() const
{
    return {vuvadovudor20, kovsystemdb21, kovsystemdb22, kovsystemdb23, kovsystemdb24, kovsystemdb25};
}

void TDataModule1::AppendScheduleRowSet(const QString &id)
{
    const QString key = QStringLiteral("管理ID");
    for (db::TTable *t : ScheduleRowSetTables()) {
        t->Open();
        t->Append();
        t->FieldByName(key).SetAsString(id);
    }

    for (int f = 1; f < vuvadovudor20->FieldCount(); ++f) {
        if (vuvadovudor20->Fields(f).DataType() == FieldType::Integer)
            vuvadovudor20->Fields(f).SetAsInteger(0);
        else
            vuvadovudor20->Fields(f).SetAsFloat(0.0);
    }
    for (int n = 1; n <= 31; ++n) {
        kovsystemdb21->FieldByName(QString::number(n) + QStringLiteral("day")).SetAsInteger(99);
        kovsystemdb22->FieldByName(QString::number(n) + QStringLiteral("time")).SetAsString(QStringLiteral("-"));
        kovsystemdb23->FieldByName(QString::number(n) + QStringLiteral("rest")).SetAsString(QStringLiteral("-"));
        kovsystemdb24->FieldByName(QString::number(n) + QStringLiteral("week")).SetAsString(QStringLiteral("-"));
    }
    for (const char *name : {"主開始時", "主開始分", "主終了時", "主終了分", "休憩時間"})
        kovsystemdb25->FieldByName(QString::fromUtf8(name)).SetAsInteger(0);

    for (db::TTable *t : ScheduleRowSetTables())
        t->Post();
}

void TDataModule1::CommitNewEmployee(const QString &id)
{
    QList<db::TTable *> tables{kovsystemdb01};
    tables << ScheduleRowSetTables();
    try {
        kovsystemdb01->Post();
        AppendScheduleRowSet(id);
        Database1->CommitTogether(tables);
    } catch (...) {
        for (db::TTable *t : tables) {
            try {
                if (t->Active())
                    t->CancelUpdates();
            } catch (...) {
                // The table is closed by the caller's recovery in any case.
            }
        }
        throw;
    }
}
