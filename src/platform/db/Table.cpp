#include "Table.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>

namespace db {

EDatabaseError::EDatabaseError(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message) {}

namespace {

QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// A short-lived SQLite connection to one file, removed when it goes out of scope.
class Connection {
public:
    explicit Connection(const QString &path)
    {
        static QAtomicInteger<int> counter;
        name_ = QStringLiteral("dienvo-%1").arg(counter.fetchAndAddRelaxed(1));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
            if (!db.open())
                error_ = db.lastError().text();
        }
    }
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    QString error() const { return error_; }

private:
    QString name_;
    QString error_;
};

void execOrThrow(QSqlQuery &q, const QString &what)
{
    if (!q.exec())
        throw EDatabaseError(what + QStringLiteral(": ") + q.lastError().text());
}

QVariant fromText(FieldType type, const QString &text, const QString &fieldName)
{
    bool ok = true;
    switch (type) {
    case FieldType::Text:
        return text;
    case FieldType::Integer: {
        if (text.trimmed().isEmpty())
            return QVariant();
        int v = text.trimmed().toInt(&ok);
        if (!ok)
            throw EDatabaseError(QStringLiteral("'%1' は整数値として正しくありません（項目：%2）").arg(text, fieldName));
        return v;
    }
    case FieldType::Float:
    case FieldType::Money: {
        if (text.trimmed().isEmpty())
            return QVariant();
        double v = text.trimmed().toDouble(&ok);
        if (!ok)
            throw EDatabaseError(QStringLiteral("'%1' は数値として正しくありません（項目：%2）").arg(text, fieldName));
        return v;
    }
    case FieldType::Date: {
        if (text.trimmed().isEmpty())
            return QVariant();
        QDate d = QDate::fromString(text.trimmed(), QStringLiteral("yyyy/M/d"));
        if (!d.isValid())
            d = QDate::fromString(text.trimmed(), Qt::ISODate);
        if (!d.isValid())
            throw EDatabaseError(QStringLiteral("'%1' は日付として正しくありません（項目：%2）").arg(text, fieldName));
        return d;
    }
    }
    return QVariant();
}

QString toText(FieldType type, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (type) {
    case FieldType::Text:
        return v.toString();
    case FieldType::Integer:
        return QString::number(v.toInt());
    case FieldType::Float:
    case FieldType::Money:
        return QString::number(v.toDouble(), 'g', 15);
    case FieldType::Date:
        return v.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    }
    return QString();
}

// Value as stored in the file.
QVariant toStorage(FieldType type, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    if (type == FieldType::Date)
        return v.toDate().toString(Qt::ISODate);
    return v;
}

// Plain binary order of the key text (every "A..." before every "HA...").
int compareValues(FieldType type, const QVariant &a, const QVariant &b)
{
    const bool an = !a.isValid() || a.isNull();
    const bool bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (type) {
    case FieldType::Text: {
        const QByteArray x = a.toString().toUtf8();
        const QByteArray y = b.toString().toUtf8();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case FieldType::Integer:
        return a.toInt() < b.toInt() ? -1 : (b.toInt() < a.toInt() ? 1 : 0);
    case FieldType::Float:
    case FieldType::Money:
        return a.toDouble() < b.toDouble() ? -1 : (b.toDouble() < a.toDouble() ? 1 : 0);
    case FieldType::Date:
        return a.toDate() < b.toDate() ? -1 : (b.toDate() < a.toDate() ? 1 : 0);
    }
    return 0;
}

}  // namespace

QString FieldTypeSql(FieldType t)
{
    switch (t) {
    case FieldType::Text:
    case FieldType::Date:
        return QStringLiteral("TEXT");
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::Float:
    case FieldType::Money:
        return QStringLiteral("REAL");
    }
    return QStringLiteral("TEXT");
}

// ---------------------------------------------------------------------------
// TDatabase

TDatabase::TDatabase(QObject *parent) : QObject(parent) {}

QString TDatabase::FilePath(const QString &fileName) const
{
    const QString dir = directory_.isEmpty() ? QDir::currentPath() : directory_;
    return QDir(dir).filePath(fileName);
}

void TDatabase::Open()
{
    const QString dir = directory_.isEmpty() ? QDir::currentPath() : directory_;
    if (!QFileInfo(dir).isDir())
        throw EDatabaseError(QStringLiteral("Database folder not found: %1").arg(dir));
    connected_ = true;
}

void TDatabase::Close()
{
    connected_ = false;
}

void TDatabase::CreateTableFile(const QString &path, const TableDef &def)
{
    if (QFileInfo::exists(path))
        throw EDatabaseError(QStringLiteral("File exists: %1").arg(path));
    bool ok = false;
    {
        Connection c(path);
        if (!c.error().isEmpty())
            throw EDatabaseError(QStringLiteral("Cannot create %1: %2").arg(path, c.error()));
        QStringList cols;
        for (const FieldDef &f : def.fields) {
            QString col = quoteIdent(f.name) + QLatin1Char(' ') + FieldTypeSql(f.type);
            if (f.name == def.keyField)
                col += QStringLiteral(" NOT NULL UNIQUE");
            cols << col;
        }
        QSqlQuery q(c.db());
        q.prepare(QStringLiteral("PRAGMA journal_mode=DELETE"));
        execOrThrow(q, QStringLiteral("Cannot set journal mode"));
        QSqlQuery create(c.db());
        create.prepare(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdent(def.name), cols.join(QStringLiteral(", "))));
        ok = create.exec();
        if (!ok) {
            const QString err = create.lastError().text();
            QFile::remove(path);
            throw EDatabaseError(QStringLiteral("Cannot create table %1: %2").arg(def.name, err));
        }
    }
}

void TDatabase::CommitTogether(const QList<TTable *> &tablesIn)
{
    QList<TTable *> tables;
    for (TTable *t : tablesIn) {
        if (!t || tables.contains(t))
            continue;
        if (!t->Active())
            throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset: %1").arg(t->TableName()));
        if (t->state_ == TTable::State::Edit || t->state_ == TTable::State::Insert)
            t->Post();
        if (t->UpdatesPending())
            tables << t;
    }
    if (tables.isEmpty())
        return;

    QHash<TTable *, QHash<qint64, qint64>> newRowids;
    {
        Connection c(FilePath(tables.first()->def_.fileName));
        if (!c.error().isEmpty())
            throw EDatabaseError(QStringLiteral("Cannot open %1: %2").arg(tables.first()->def_.fileName, c.error()));
        QSqlDatabase sdb = c.db();
        QStringList schemas;
        schemas << QStringLiteral("main");
        for (int i = 1; i < tables.size(); ++i) {
            const QString path = FilePath(tables[i]->def_.fileName);
            if (!QFileInfo::exists(path))
                throw EDatabaseError(QStringLiteral("Table file not found: %1").arg(tables[i]->def_.fileName));
            const QString schema = QStringLiteral("t%1").arg(i);
            QSqlQuery attach(sdb);
            attach.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema));
            attach.addBindValue(path);
            execOrThrow(attach, QStringLiteral("Cannot attach %1").arg(tables[i]->def_.fileName));
            schemas << schema;
        }
        if (!sdb.transaction())
            throw EDatabaseError(QStringLiteral("Cannot start transaction: %1").arg(sdb.lastError().text()));
        try {
            for (int i = 0; i < tables.size(); ++i) {
                TTable *t = tables[i];
                const QString target = schemas[i] + QLatin1Char('.') + quoteIdent(t->def_.name);
                for (qint64 rowid : t->deletedRowids_) {
                    QSqlQuery q(sdb);
                    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(target));
                    q.addBindValue(rowid);
                    execOrThrow(q, QStringLiteral("Delete failed in %1").arg(t->def_.name));
                }
                QStringList names, marks, sets;
                for (const FieldDef &f : t->def_.fields) {
                    names << quoteIdent(f.name);
                    marks << QStringLiteral("?");
                    sets << quoteIdent(f.name) + QStringLiteral(" = ?");
                }
                const QString insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(target, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
                const QString updateSql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(target, sets.join(QLatin1Char(',')));
                for (const TTable::Row &row : t->rows_) {
                    if (!row.dirty)
                        continue;
                    QSqlQuery q(sdb);
                    q.prepare(row.rowid == 0 ? insertSql : updateSql);
                    for (int f = 0; f < t->def_.fields.size(); ++f)
                        q.addBindValue(toStorage(t->def_.fields[f].type, row.values[f]));
                    if (row.rowid != 0)
                        q.addBindValue(row.rowid);
                    execOrThrow(q, QStringLiteral("Write failed in %1").arg(t->def_.name));
                    if (row.rowid == 0)
                        newRowids[t].insert(row.uid, q.lastInsertId().toLongLong());
                }
            }
        } catch (...) {
            sdb.rollback();
            throw;
        }
        if (!sdb.commit()) {
            const QString err = sdb.lastError().text();
            sdb.rollback();
            throw EDatabaseError(QStringLiteral("Commit failed: %1").arg(err));
        }
    }
    for (TTable *t : tables)
        t->AcceptCommitted(newRowids.value(t));
}

// ---------------------------------------------------------------------------
// TField

QString TField::FieldName() const { return table_->def_.fields[index_].name; }
FieldType TField::DataType() const { return table_->def_.fields[index_].type; }
bool TField::IsNull() const
{
    const QVariant v = table_->GetValue(index_);
    return !v.isValid() || v.isNull();
}
QVariant TField::Value() const { return table_->GetValue(index_); }

QString TField::AsString() const { return toText(DataType(), table_->GetValue(index_)); }

int TField::AsInteger() const
{
    const QVariant v = table_->GetValue(index_);
    if (!v.isValid() || v.isNull())
        return 0;
    switch (DataType()) {
    case FieldType::Text: {
        bool ok = false;
        const int i = v.toString().trimmed().toInt(&ok);
        if (!ok)
            throw EDatabaseError(QStringLiteral("'%1' は整数値として正しくありません").arg(v.toString()));
        return i;
    }
    case FieldType::Float:
    case FieldType::Money:
        return static_cast<int>(v.toDouble());
    case FieldType::Date:
        return static_cast<int>(v.toDate().toJulianDay());
    case FieldType::Integer:
        return v.toInt();
    }
    return 0;
}

double TField::AsFloat() const
{
    const QVariant v = table_->GetValue(index_);
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (DataType() == FieldType::Text) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw EDatabaseError(QStringLiteral("'%1' は数値として正しくありません").arg(v.toString()));
        return d;
    }
    if (DataType() == FieldType::Date)
        return static_cast<double>(v.toDate().toJulianDay());
    return v.toDouble();
}

QDate TField::AsDate() const
{
    const QVariant v = table_->GetValue(index_);
    if (!v.isValid() || v.isNull())
        return QDate();
    if (DataType() == FieldType::Date)
        return v.toDate();
    if (DataType() == FieldType::Text)
        return fromText(FieldType::Date, v.toString(), FieldName()).toDate();
    throw EDatabaseError(QStringLiteral("Field '%1' is not a date").arg(FieldName()));
}

void TField::SetAsString(const QString &v) { table_->SetValue(index_, fromText(DataType(), v, FieldName())); }

void TField::SetAsInteger(int v)
{
    switch (DataType()) {
    case FieldType::Text:
        table_->SetValue(index_, QString::number(v));
        break;
    case FieldType::Float:
    case FieldType::Money:
        table_->SetValue(index_, static_cast<double>(v));
        break;
    case FieldType::Date:
        throw EDatabaseError(QStringLiteral("Field '%1' is a date").arg(FieldName()));
    case FieldType::Integer:
        table_->SetValue(index_, v);
        break;
    }
}

void TField::SetAsFloat(double v)
{
    switch (DataType()) {
    case FieldType::Text:
        table_->SetValue(index_, QString::number(v, 'g', 15));
        break;
    case FieldType::Integer:
        table_->SetValue(index_, static_cast<int>(v));
        break;
    case FieldType::Date:
        throw EDatabaseError(QStringLiteral("Field '%1' is a date").arg(FieldName()));
    default:
        table_->SetValue(index_, v);
    }
}

void TField::SetAsDate(const QDate &v)
{
    if (DataType() == FieldType::Text)
        table_->SetValue(index_, v.toString(QStringLiteral("yyyy/MM/dd")));
    else if (DataType() == FieldType::Date)
        table_->SetValue(index_, v);
    else
        throw EDatabaseError(QStringLiteral("Field '%1' is not a date").arg(FieldName()));
}

void TField::Clear() { table_->SetValue(index_, QVariant()); }

// ---------------------------------------------------------------------------
// TTable

TTable::TTable(TDatabase *database, const TableDef &def, QObject *parent)
    : QObject(parent), database_(database), def_(def)
{
    setObjectName(def.name);
}

int TTable::FieldIndex(const QString &name) const
{
    for (int i = 0; i < def_.fields.size(); ++i)
        if (def_.fields[i].name == name)
            return i;
    return -1;
}

int TTable::FieldIndexOrThrow(const QString &name) const
{
    const int i = FieldIndex(name);
    if (i < 0)
        throw EDatabaseError(QStringLiteral("%1: Field '%2' not found").arg(def_.name, name));
    return i;
}

void TTable::RequireActive(const char *op) const
{
    if (state_ == State::Inactive)
        throw EDatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset (%2)")
                                 .arg(def_.name, QString::fromLatin1(op)));
}

void TTable::RequireBrowse(const char *op) const
{
    RequireActive(op);
    if (state_ != State::Browse)
        throw EDatabaseError(QStringLiteral("%1: Dataset is in edit or insert mode (%2)").arg(def_.name, QString::fromLatin1(op)));
}

void TTable::Open()
{
    if (Active())
        return;
    if (!database_)
        throw EDatabaseError(QStringLiteral("%1: no database").arg(def_.name));
    if (!database_->Connected())
        database_->Open();
    LoadFromFile();
    state_ = State::Browse;
    deletedRowids_.clear();
    RebuildView(0);
    First();
    emit activeChanged(true);
    emit dataChanged();
}

void TTable::LoadFromFile()
{
    const QString path = database_->FilePath(def_.fileName);
    if (!QFileInfo::exists(path))
        throw EDatabaseError(QStringLiteral("Table does not exist. File: %1").arg(path));
    rows_.clear();
    Connection c(path);
    if (!c.error().isEmpty())
        throw EDatabaseError(QStringLiteral("Cannot open %1: %2").arg(path, c.error()));
    QStringList cols;
    for (const FieldDef &f : def_.fields)
        cols << quoteIdent(f.name);
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2").arg(cols.join(QLatin1Char(',')), quoteIdent(def_.name));
    if (!def_.keyField.isEmpty()) {
        const int k = FieldIndexOrThrow(def_.keyField);
        sql += QStringLiteral(" ORDER BY %1%2, rowid")
                   .arg(quoteIdent(def_.keyField),
                        def_.fields[k].type == FieldType::Text ? QStringLiteral(" COLLATE BINARY") : QString());
    } else {
        sql += QStringLiteral(" ORDER BY rowid");
    }
    // Bulk reading goes straight to SQLite through the connection's handle:
    // the driver's row cache would cost more than the read itself.
    sqlite3 *handle = nullptr;
    const QVariant hv = c.db().driver()->handle();
    if (hv.isValid() && qstrcmp(hv.typeName(), "sqlite3*") == 0)
        handle = *static_cast<sqlite3 *const *>(hv.data());
    if (!handle)
        throw EDatabaseError(QStringLiteral("Cannot read %1: no SQLite handle").arg(def_.name));
    sqlite3_stmt *stmt = nullptr;
    const QByteArray sqlUtf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, sqlUtf8.constData(), int(sqlUtf8.size()), &stmt, nullptr) != SQLITE_OK) {
        const QString err = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_finalize(stmt);
        throw EDatabaseError(QStringLiteral("Cannot read %1: %2").arg(def_.name, err));
    }
    const int n = def_.fields.size();
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row r;
        r.uid = nextUid_++;
        r.rowid = sqlite3_column_int64(stmt, 0);
        r.values.resize(n);
        for (int i = 0; i < n; ++i) {
            const int col = i + 1;
            const int ctype = sqlite3_column_type(stmt, col);
            if (ctype == SQLITE_NULL)
                continue;
            switch (def_.fields[i].type) {
            case FieldType::Integer:
                r.values[i] = sqlite3_column_int(stmt, col);
                break;
            case FieldType::Float:
            case FieldType::Money:
                r.values[i] = sqlite3_column_double(stmt, col);
                break;
            case FieldType::Text:
            case FieldType::Date: {
                const char *txt = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
                const QString text = QString::fromUtf8(txt, sqlite3_column_bytes(stmt, col));
                r.values[i] = def_.fields[i].type == FieldType::Text ? QVariant(text)
                                                                     : QVariant(QDate::fromString(text, Qt::ISODate));
                break;
            }
            }
        }
        rows_.push_back(std::move(r));
    }
    const QString err = QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        rows_.clear();
        throw EDatabaseError(QStringLiteral("Cannot read %1: %2").arg(def_.name, err));
    }
}

void TTable::Close()
{
    if (!Active())
        return;
    // Closing drops the memory copy and any change not yet committed.
    rows_.clear();
    view_.clear();
    deletedRowids_.clear();
    buffer_.clear();
    editUid_ = 0;
    modified_ = false;
    cursor_ = -1;
    eof_ = bof_ = true;
    state_ = State::Inactive;
    emit activeChanged(false);
    emit dataChanged();
}

void TTable::SetActive(bool on)
{
    if (on)
        Open();
    else
        Close();
}

bool TTable::KeyLess(const QVector<QVariant> &a, const QVector<QVariant> &b) const
{
    const int k = FieldIndex(def_.keyField);
    return compareValues(def_.fields[k].type, a[k], b[k]) < 0;
}

int TTable::SortedPosition(const QVector<QVariant> &values) const
{
    if (def_.keyField.isEmpty())
        return rows_.size();
    int lo = 0, hi = rows_.size();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (KeyLess(values, rows_[mid].values))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

bool TTable::Matches(const Row &row) const
{
    if (!filtered_)
        return true;
    for (const auto &cond : filter_) {
        const int i = FieldIndex(cond.first);
        if (i < 0)
            return false;
        const FieldType type = def_.fields[i].type;
        if (type == FieldType::Text) {
            if (row.values[i].toString() != cond.second)
                return false;
            continue;
        }
        QVariant want;
        try {
            want = fromText(type, cond.second, cond.first);
        } catch (const EDatabaseError &) {
            return false;  // a value that cannot be of this type matches no row
        }
        if (compareValues(type, row.values[i], want) != 0)
            return false;
    }
    return true;
}

void TTable::RebuildView(qint64 keepUid)
{
    view_.clear();
    view_.reserve(rows_.size());
    int keep = -1;
    for (int i = 0; i < rows_.size(); ++i) {
        if (Matches(rows_[i])) {
            if (rows_[i].uid == keepUid)
                keep = view_.size();
            view_.push_back(i);
        }
    }
    if (keepUid != 0) {
        if (keep >= 0) {
            cursor_ = keep;
        } else if (view_.isEmpty()) {
            cursor_ = -1;
        } else {
            cursor_ = std::clamp(cursor_, 0, int(view_.size()) - 1);
        }
        eof_ = bof_ = view_.isEmpty();
    }
}

void TTable::First()
{
    RequireActive("First");
    if (state_ != State::Browse)
        Post();
    cursor_ = view_.isEmpty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.isEmpty();
    emit scrolled();
}

void TTable::Last()
{
    RequireActive("Last");
    if (state_ != State::Browse)
        Post();
    cursor_ = view_.isEmpty() ? -1 : view_.size() - 1;
    eof_ = true;
    bof_ = view_.isEmpty();
    emit scrolled();
}

void TTable::Next()
{
    RequireActive("Next");
    if (state_ != State::Browse)
        Post();
    bof_ = false;
    if (cursor_ + 1 < view_.size()) {
        ++cursor_;
        eof_ = false;
    } else {
        eof_ = true;
    }
    emit scrolled();
}

void TTable::Prior()
{
    RequireActive("Prior");
    if (state_ != State::Browse)
        Post();
    eof_ = false;
    if (cursor_ > 0) {
        --cursor_;
        bof_ = false;
    } else {
        bof_ = true;
    }
    emit scrolled();
}

void TTable::MoveTo(int recNo)
{
    RequireActive("MoveTo");
    if (state_ != State::Browse)
        Post();
    if (view_.isEmpty()) {
        cursor_ = -1;
        eof_ = bof_ = true;
    } else {
        cursor_ = std::clamp(recNo, 0, int(view_.size()) - 1);
        eof_ = bof_ = false;
    }
    emit scrolled();
}

int TTable::RecordCount() const
{
    RequireActive("RecordCount");
    return view_.size();
}

int TTable::UnfilteredRecordCount() const
{
    RequireActive("RecordCount");
    return rows_.size();
}

bool TTable::RowChanged() const
{
    // A row being inserted counts once a field of it was set.
    if (state_ == State::Insert)
        return Modified();
    if (state_ != State::Edit)
        return false;
    for (const Row &r : rows_)
        if (r.uid == editUid_) {
            for (int i = 0; i < buffer_.size(); ++i)
                if (compareValues(def_.fields[i].type, buffer_[i], r.values[i]) != 0)
                    return true;
            return false;
        }
    return true;
}

void TTable::SetFilter(const QString &field, const QString &value)
{
    SetFilter(QList<QPair<QString, QString>>{{field, value}});
}

void TTable::SetFilter(const QList<QPair<QString, QString>> &conditions)
{
    for (const auto &c : conditions)
        FieldIndexOrThrow(c.first);
    filter_ = conditions;
    if (filtered_ && Active()) {
        RebuildView(0);
        First();
        emit dataChanged();
    }
}

void TTable::SetFiltered(bool on)
{
    if (filtered_ == on)
        return;
    filtered_ = on;
    if (Active()) {
        if (state_ != State::Browse)
            Post();
        RebuildView(0);
        First();
        emit dataChanged();
    }
}

bool TTable::FindFirst()
{
    RequireActive("FindFirst");
    First();
    return !view_.isEmpty();
}

const QVector<QVariant> *TTable::CurrentValues() const
{
    if (state_ == State::Edit || state_ == State::Insert)
        return &buffer_;
    if (cursor_ < 0 || cursor_ >= view_.size())
        return nullptr;
    return &rows_[view_[cursor_]].values;
}

QVariant TTable::GetValue(int index) const
{
    RequireActive("GetField");
    const QVector<QVariant> *vals = CurrentValues();
    if (!vals)
        return QVariant();
    return (*vals)[index];
}

void TTable::SetValue(int index, const QVariant &v)
{
    RequireActive("SetField");
    if (state_ != State::Edit && state_ != State::Insert)
        throw EDatabaseError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(def_.name));
    buffer_[index] = v;
    modified_ = true;
    emit fieldChanged(index);
}

TField TTable::FieldByName(const QString &name) { return TField(this, FieldIndexOrThrow(name)); }

TField TTable::Fields(int index)
{
    if (index < 0 || index >= def_.fields.size())
        throw EDatabaseError(QStringLiteral("%1: Field index out of range").arg(def_.name));
    return TField(this, index);
}

QVariant TTable::CellValue(int recNo, int fieldIndex) const
{
    if (!Active() || recNo < 0 || recNo >= view_.size() || fieldIndex < 0 || fieldIndex >= def_.fields.size())
        return QVariant();
    if ((state_ == State::Edit) && recNo == cursor_)
        return buffer_[fieldIndex];
    return rows_[view_[recNo]].values[fieldIndex];
}

QString TTable::CellText(int recNo, int fieldIndex) const
{
    if (fieldIndex < 0 || fieldIndex >= def_.fields.size())
        return QString();
    return toText(def_.fields[fieldIndex].type, CellValue(recNo, fieldIndex));
}

void TTable::Edit()
{
    RequireActive("Edit");
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    if (cursor_ < 0 || cursor_ >= view_.size())
        throw EDatabaseError(QStringLiteral("%1: Cannot edit: no current record").arg(def_.name));
    const Row &r = rows_[view_[cursor_]];
    buffer_ = r.values;
    editUid_ = r.uid;
    modified_ = false;
    state_ = State::Edit;
    emit stateChanged();
}

void TTable::Append()
{
    RequireActive("Append");
    if (state_ != State::Browse)
        Post();
    buffer_ = QVector<QVariant>(def_.fields.size());
    editUid_ = 0;
    modified_ = false;
    state_ = State::Insert;
    emit stateChanged();
}

void TTable::CheckKey(const QVector<QVariant> &values, qint64 exceptUid) const
{
    if (def_.keyField.isEmpty())
        return;
    const int k = FieldIndex(def_.keyField);
    const QVariant &key = values[k];
    if (!key.isValid() || key.isNull() || (def_.fields[k].type == FieldType::Text && key.toString().isEmpty()))
        throw EDatabaseError(QStringLiteral("%1: Field '%2' must have a value").arg(def_.name, def_.keyField));
    // Rows are kept in key order: only the neighbours of the key's place can be equal.
    const FieldType type = def_.fields[k].type;
    int lo = 0, hi = rows_.size();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (compareValues(type, rows_[mid].values[k], key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (int i = lo; i < rows_.size() && compareValues(type, rows_[i].values[k], key) == 0; ++i)
        if (rows_[i].uid != exceptUid)
            throw EDatabaseError(QStringLiteral("%1: Key violation (%2 = %3)").arg(def_.name, def_.keyField, toText(type, key)));
}

void TTable::Post()
{
    RequireActive("Post");
    if (state_ == State::Browse)
        return;
    qint64 uid = 0;
    if (state_ == State::Insert) {
        CheckKey(buffer_, 0);
        Row r;
        r.uid = uid = nextUid_++;
        r.dirty = true;
        r.values = buffer_;
        rows_.insert(SortedPosition(r.values), std::move(r));
    } else {
        int idx = -1;
        for (int i = 0; i < rows_.size(); ++i)
            if (rows_[i].uid == editUid_) {
                idx = i;
                break;
            }
        if (idx < 0)
            throw EDatabaseError(QStringLiteral("%1: Record was deleted").arg(def_.name));
        CheckKey(buffer_, editUid_);
        Row r = rows_[idx];
        r.values = buffer_;
        r.dirty = true;
        uid = r.uid;
        rows_.remove(idx);
        rows_.insert(SortedPosition(r.values), std::move(r));
    }
    buffer_.clear();
    editUid_ = 0;
    modified_ = false;
    state_ = State::Browse;
    RebuildView(uid);
    emit stateChanged();
    emit dataChanged();
    if (!def_.cachedUpdates)
        WriteNow();
}

void TTable::Cancel()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    buffer_.clear();
    editUid_ = 0;
    modified_ = false;
    state_ = State::Browse;
    emit stateChanged();
    emit dataChanged();
}

void TTable::Delete()
{
    RequireActive("Delete");
    if (state_ == State::Insert) {
        Cancel();
        return;
    }
    if (state_ == State::Edit)
        Cancel();
    if (cursor_ < 0 || cursor_ >= view_.size())
        throw EDatabaseError(QStringLiteral("%1: Cannot delete: no current record").arg(def_.name));
    const int idx = view_[cursor_];
    if (rows_[idx].rowid != 0)
        deletedRowids_.push_back(rows_[idx].rowid);
    rows_.remove(idx);
    // The view holds row positions in ascending order: only the entries after
    // the deleted one move, so emptying a table from its end stays linear.
    const int keep = cursor_;
    view_.remove(cursor_);
    for (int k = cursor_; k < view_.size(); ++k)
        --view_[k];
    if (view_.isEmpty()) {
        cursor_ = -1;
        eof_ = bof_ = true;
    } else {
        cursor_ = std::min(keep, int(view_.size()) - 1);
        eof_ = bof_ = false;
    }
    emit dataChanged();
    emit scrolled();
    if (!def_.cachedUpdates)
        WriteNow();
}

void TTable::Refresh()
{
    RequireActive("Refresh");
    if (state_ != State::Browse)
        Post();
    if (UpdatesPending())
        throw EDatabaseError(QStringLiteral("%1: Cannot refresh: cached changes are pending").arg(def_.name));
    const qint64 keepRowid = (cursor_ >= 0 && cursor_ < view_.size()) ? rows_[view_[cursor_]].rowid : 0;
    const int keepPos = cursor_;
    QVector<Row> old = rows_;
    try {
        LoadFromFile();
    } catch (...) {
        rows_ = std::move(old);  // a failed read leaves the table as it was
        throw;
    }
    RebuildView(0);
    cursor_ = -1;
    for (int i = 0; i < view_.size(); ++i)
        if (keepRowid != 0 && rows_[view_[i]].rowid == keepRowid) {
            cursor_ = i;
            break;
        }
    if (cursor_ < 0 && !view_.isEmpty())
        cursor_ = std::clamp(keepPos, 0, int(view_.size()) - 1);
    eof_ = bof_ = view_.isEmpty();
    emit dataChanged();
    emit scrolled();
}

bool TTable::UpdatesPending() const
{
    if (!deletedRowids_.isEmpty())
        return true;
    for (const Row &r : rows_)
        if (r.dirty)
            return true;
    return false;
}

void TTable::CancelUpdates()
{
    RequireActive("CancelUpdates");
    buffer_.clear();
    editUid_ = 0;
    state_ = State::Browse;
    LoadFromFile();
    deletedRowids_.clear();
    RebuildView(0);
    First();
    emit stateChanged();
    emit dataChanged();
}

void TTable::CommitUpdates()
{
    RequireActive("CommitUpdates");
    database_->CommitTogether({this});
}

void TTable::WriteNow()
{
    try {
        database_->CommitTogether({this});
    } catch (...) {
        // A direct write that failed leaves the table as the file holds it.
        try {
            CancelUpdates();
        } catch (...) {
        }
        throw;
    }
}

void TTable::AcceptCommitted(const QHash<qint64, qint64> &newRowids)
{
    for (Row &r : rows_) {
        if (!r.dirty)
            continue;
        if (r.rowid == 0)
            r.rowid = newRowids.value(r.uid);
        r.dirty = false;
    }
    deletedRowids_.clear();
}

}  // namespace db
