#include "platform/db/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include <limits>
#include <memory>

#include "platform/db/SqliteFile.h"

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

EDatabaseError notAnInteger(const QString &text, const QString &fieldName)
{
    return EDatabaseError(QStringLiteral("'%1' は整数値として正しくありません（項目：%2）").arg(text, fieldName));
}

EDatabaseError notANumber(const QString &text, const QString &fieldName)
{
    return EDatabaseError(QStringLiteral("'%1' は数値として正しくありません（項目：%2）").arg(text, fieldName));
}

// A number field holds finite values only: SQLite would store NaN as NULL and
// an infinity as a value no later reader expects.
double finiteOrThrow(double v, const QString &text, const QString &fieldName)
{
    if (!std::isfinite(v))
        throw notANumber(text, fieldName);
    return v;
}

int intOrThrow(double v, const QString &text, const QString &fieldName)
{
    if (!(v >= double(std::numeric_limits<int>::min()) && v <= double(std::numeric_limits<int>::max())))
        throw notAnInteger(text, fieldName);
    return static_cast<int>(v);
}

QVariant fromText(FieldType type, const QString &text, const QString &fieldName)
{
    bool ok = true;
    const QString t = text.trimmed();
    switch (type) {
    case FieldType::Text:
        return text;
    case FieldType::Integer: {
        if (t.isEmpty())
            return QVariant();
        const int v = t.toInt(&ok);
        if (!ok)
            throw notAnInteger(text, fieldName);
        return v;
    }
    case FieldType::Float:
    case FieldType::Money: {
        if (t.isEmpty())
            return QVariant();
        const double v = t.toDouble(&ok);
        if (!ok)
            throw notANumber(text, fieldName);
        return finiteOrThrow(v, text, fieldName);
    }
    case FieldType::Date: {
        if (t.isEmpty())
            return QVariant();
        QDate d = QDate::fromString(t, QStringLiteral("yyyy/M/d"));
        if (!d.isValid())
            d = QDate::fromString(t, Qt::ISODate);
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

// Code point order, which is the order of the UTF-8 bytes that SQLite sorts
// the file by: UTF-16 units agree with it except that surrogates (characters
// beyond U+FFFF) come after every other unit.
int compareText(QStringView a, QStringView b)
{
    const auto rank = [](char16_t u) -> int { return u >= 0xE000 ? u - 0x800 : (u >= 0xD800 ? u + 0x2000 : u); };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return rank(x) < rank(y) ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (b.size() < a.size() ? 1 : 0);
}

const QString *textIn(const QVariant &v)
{
    return v.typeId() == QMetaType::QString ? static_cast<const QString *>(v.constData()) : nullptr;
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
        const QString *x = textIn(a);
        const QString *y = textIn(b);
        if (x && y)
            return compareText(*x, *y);
        return compareText(a.toString(), b.toString());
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

bool textEquals(const QVariant &v, const QString &text)
{
    if (const QString *s = textIn(v))
        return *s == text;
    return v.toString() == text;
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
    ++generation_;
}

void TDatabase::CreateTableFile(const QString &path, const TableDef &def)
{
    if (QFileInfo::exists(path))
        throw EDatabaseError(QStringLiteral("File exists: %1").arg(path));
    QStringList cols;
    for (const FieldDef &f : def.fields) {
        QString col = quoteIdent(f.name) + QLatin1Char(' ') + FieldTypeSql(f.type);
        if (f.name == def.keyField)
            col += QStringLiteral(" NOT NULL UNIQUE");
        cols << col;
    }
    try {
        sqlite::File file(path, true);
        if (!file.IsOpen())
            throw EDatabaseError(QStringLiteral("Cannot create %1: %2").arg(path, file.Error()));
        file.Exec(QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("Cannot set journal mode"));
        file.Exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdent(def.name), cols.join(QStringLiteral(", "))),
                  QStringLiteral("Cannot create table %1").arg(def.name));
    } catch (const EDatabaseError &) {
        QFile::remove(path);
        throw;
    }
}

QString TDatabase::TableFileProblem(const QString &path, const TableDef &def)
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("no file %1").arg(path);
    try {
        sqlite::File file(path);
        if (!file.IsOpen())
            return QStringLiteral("cannot open %1: %2").arg(path, file.Error());
        return sqlite::ColumnProblem(file, def);
    } catch (const EDatabaseError &e) {
        return e.message();
    }
}

QStringList TDatabase::RemoveStaleSuperJournals() const
{
    QStringList removed;
    for (const QString &path : sqlite::StaleSuperJournals(directory_.isEmpty() ? QDir::currentPath() : directory_))
        if (QFile::remove(path))
            removed << path;
    return removed;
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
    QList<bool> mirrored;
    for (TTable *t : tables)
        mirrored << (t->stamp_.valid && t->CurrentStamp() == t->stamp_);

    QHash<TTable *, QHash<qint64, qint64>> newRowids;
    {
        // The first file is opened and the others attached without creating
        // any of them: a table file that has gone makes the commit fail.
        sqlite::File file(FilePath(tables.first()->def_.fileName));
        if (!file.IsOpen())
            throw EDatabaseError(QStringLiteral("Cannot open %1: %2").arg(tables.first()->def_.fileName, file.Error()));
        QStringList schemas;
        schemas << QStringLiteral("main");
        for (int i = 1; i < tables.size(); ++i) {
            const QString schema = QStringLiteral("t%1").arg(i);
            sqlite::Statement attach(file, QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(schema),
                                     QStringLiteral("Cannot attach %1").arg(tables[i]->def_.fileName));
            attach.Bind(1, sqlite::File::AttachName(FilePath(tables[i]->def_.fileName)));
            attach.Step();
            schemas << schema;
        }
        file.Exec(QStringLiteral("BEGIN"), QStringLiteral("Cannot start transaction"));
        try {
            for (int i = 0; i < tables.size(); ++i) {
                TTable *t = tables[i];
                const QString target = schemas[i] + QLatin1Char('.') + quoteIdent(t->def_.name);
                if (!t->deletedRowids_.isEmpty()) {
                    sqlite::Statement del(file, QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(target),
                                          QStringLiteral("Delete failed in %1").arg(t->def_.name));
                    for (qint64 rowid : t->deletedRowids_) {
                        del.Bind(1, rowid);
                        del.Step();
                        del.Reset();
                    }
                }
                QStringList names, marks, sets;
                for (int f = 0; f < t->def_.fields.size(); ++f) {
                    names << quoteIdent(t->def_.fields[f].name);
                    marks << QStringLiteral("?%1").arg(f + 1);
                    sets << quoteIdent(t->def_.fields[f].name) + QStringLiteral(" = ?%1").arg(f + 1);
                }
                const int n = int(t->def_.fields.size());
                std::unique_ptr<sqlite::Statement> insert, update;
                for (const TTable::Row &row : t->rows_) {
                    if (!row.dirty)
                        continue;
                    std::unique_ptr<sqlite::Statement> &st = row.rowid == 0 ? insert : update;
                    if (!st) {
                        const QString sql = row.rowid == 0
                            ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(target, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                            : QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3").arg(target, sets.join(QLatin1Char(','))).arg(n + 1);
                        st = std::make_unique<sqlite::Statement>(file, sql, QStringLiteral("Write failed in %1").arg(t->def_.name));
                    }
                    for (int f = 0; f < n; ++f)
                        st->Bind(f + 1, toStorage(t->def_.fields[f].type, row.values[f]));
                    if (row.rowid != 0)
                        st->Bind(n + 1, row.rowid);
                    st->Step();
                    st->Reset();
                    if (row.rowid == 0)
                        newRowids[t].insert(row.uid, sqlite3_last_insert_rowid(file.Handle()));
                }
            }
            file.Exec(QStringLiteral("COMMIT"), QStringLiteral("Commit failed"));
        } catch (...) {
            if (!sqlite3_get_autocommit(file.Handle()))
                sqlite3_exec(file.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    for (int i = 0; i < tables.size(); ++i)
        tables[i]->AcceptCommitted(newRowids.value(tables[i]), mirrored[i]);
}

void TDatabase::WriteTogether(const QList<TTable *> &tables, const std::function<void()> &writes)
{
    try {
        writes();
        CommitTogether(tables);
    } catch (...) {
        for (TTable *t : tables) {
            if (!t || !t->Active())
                continue;
            try {
                t->CancelUpdates();
            } catch (const EDatabaseError &) {
                // The file cannot be read back: the caller's failure path
                // closes the table, which drops the changes as well.
            }
        }
        throw;
    }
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
            throw notAnInteger(v.toString(), FieldName());
        return i;
    }
    case FieldType::Float:
    case FieldType::Money:
        return intOrThrow(v.toDouble(), v.toString(), FieldName());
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
            throw notANumber(v.toString(), FieldName());
        return finiteOrThrow(d, v.toString(), FieldName());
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
        table_->SetValue(index_, intOrThrow(v, QString::number(v, 'g', 15), FieldName()));
        break;
    case FieldType::Date:
        throw EDatabaseError(QStringLiteral("Field '%1' is a date").arg(FieldName()));
    default:
        table_->SetValue(index_, finiteOrThrow(v, QString::number(v, 'g', 15), FieldName()));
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
    for (int i = 0; i < def_.fields.size(); ++i)
        fieldIndex_.insert(def_.fields[i].name, i);
    keyIndex_ = def_.keyField.isEmpty() ? -1 : fieldIndex_.value(def_.keyField, -1);
}

int TTable::FieldIndex(const QString &name) const { return fieldIndex_.value(name, -1); }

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

// ---- signals, held back while the controls are disabled

void TTable::NotifyActive()
{
    if (disabled_ > 0)
        held_ |= HeldActive;
    else
        emit activeChanged(Active());
}

void TTable::NotifyData()
{
    if (disabled_ > 0)
        held_ |= HeldData;
    else
        emit dataChanged();
}

void TTable::NotifyScrolled()
{
    if (disabled_ > 0)
        held_ |= HeldData;
    else
        emit scrolled();
}

void TTable::NotifyState()
{
    if (disabled_ > 0)
        held_ |= HeldState;
    else
        emit stateChanged();
}

void TTable::NotifyField(int index)
{
    if (disabled_ > 0)
        held_ |= HeldData;
    else
        emit fieldChanged(index);
}

void TTable::DisableControls() { ++disabled_; }

void TTable::EnableControls()
{
    if (disabled_ == 0 || --disabled_ > 0)
        return;
    const int held = held_;
    held_ = 0;
    if (held & HeldActive)
        emit activeChanged(Active());
    if (held & HeldState)
        emit stateChanged();
    if (held) {
        emit dataChanged();
        emit scrolled();
    }
}

TQuietWalk::TQuietWalk(const QList<TTable *> &tables) : tables_(tables)
{
    for (TTable *t : tables_)
        t->DisableControls();
}

TQuietWalk::~TQuietWalk()
{
    for (TTable *t : tables_) {
        try {
            t->EnableControls();
        } catch (...) {
            // A control failing to show the table must not end the program
            // while an error of the walk itself is on its way out.
        }
    }
}

TFiltersOff::~TFiltersOff()
{
    for (TTable *t : tables_) {
        try {
            // An edit still open here was interrupted: switching the filter
            // would post it, so it is dropped first.
            t->Cancel();
            t->SetFiltered(false);
        } catch (...) {
            // Nothing may leave a destructor; the table stays as it is.
        }
    }
}

// ---- opening and reading

TTable::FileStamp TTable::CurrentStamp() const
{
    FileStamp s;
    s.path = database_->FilePath(def_.fileName);
    s.generation = database_->generation_;
    const QByteArray native = QFile::encodeName(s.path);
    struct stat st {};
    // A journal beside the file may still undo pages of it.
    if (::stat(native.constData(), &st) != 0 || QFileInfo::exists(s.path + QStringLiteral("-journal")))
        return s;
    s.inode = quint64(st.st_ino);
    s.size = quint64(st.st_size);
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return s;
    s.header.resize(100);
    const ssize_t n = ::read(fd, s.header.data(), size_t(s.header.size()));
    ::close(fd);
    s.valid = n == s.header.size();
    return s;
}

void TTable::Open()
{
    if (Active())
        return;
    if (!database_)
        throw EDatabaseError(QStringLiteral("%1: no database").arg(def_.name));
    if (!database_->Connected())
        database_->Open();
    if (closedStamp_.valid && CurrentStamp() == closedStamp_) {
        rows_ = std::move(closedRows_);
        stamp_ = closedStamp_;
    } else {
        LoadFromFile();
    }
    closedRows_.clear();
    closedStamp_ = FileStamp();
    state_ = State::Browse;
    deletedRowids_.clear();
    RebuildView(0);
    First();
    NotifyActive();
    NotifyData();
}

void TTable::LoadFromFile()
{
    const QString path = database_->FilePath(def_.fileName);
    if (!QFileInfo::exists(path))
        throw EDatabaseError(QStringLiteral("Table does not exist. File: %1").arg(path));
    const FileStamp before = CurrentStamp();
    sqlite::File file(path);
    if (!file.IsOpen())
        throw EDatabaseError(QStringLiteral("Cannot open %1: %2").arg(path, file.Error()));
    // Columns are read by name: a file with other columns would give wrong
    // values and refuse every write.
    const QString problem = sqlite::ColumnProblem(file, def_);
    if (!problem.isEmpty())
        throw EDatabaseError(QStringLiteral("%1: the file's columns do not match the table (%2)").arg(path, problem));
    QStringList cols;
    for (const FieldDef &f : def_.fields)
        cols << quoteIdent(f.name);
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2").arg(cols.join(QLatin1Char(',')), quoteIdent(def_.name));
    if (keyIndex_ >= 0) {
        sql += QStringLiteral(" ORDER BY %1%2, rowid")
                   .arg(quoteIdent(def_.keyField),
                        def_.fields[keyIndex_].type == FieldType::Text ? QStringLiteral(" COLLATE BINARY") : QString());
    } else {
        sql += QStringLiteral(" ORDER BY rowid");
    }
    sqlite::Statement st(file, sql, QStringLiteral("Cannot read %1").arg(def_.name));
    sqlite3_stmt *stmt = st.Handle();
    const int n = def_.fields.size();
    // Equal text in a column on consecutive rows (the markers, the slot
    // defaults) shares the previous row's string instead of a copy per row.
    std::vector<std::string> lastText(static_cast<size_t>(n));
    std::vector<char> hasLastText(static_cast<size_t>(n), 0);
    QVector<Row> rows;
    while (st.Step()) {
        Row r;
        r.uid = nextUid_++;
        r.rowid = sqlite3_column_int64(stmt, 0);
        r.values.reserve(n);
        for (int i = 0; i < n; ++i) {
            const int col = i + 1;
            const bool isText = def_.fields[i].type == FieldType::Text;
            if (sqlite3_column_type(stmt, col) == SQLITE_NULL) {
                r.values.emplaceBack();
                hasLastText[size_t(i)] = 0;
                continue;
            }
            switch (def_.fields[i].type) {
            case FieldType::Integer:
                r.values.emplaceBack(sqlite3_column_int(stmt, col));
                break;
            case FieldType::Float:
            case FieldType::Money:
                r.values.emplaceBack(sqlite3_column_double(stmt, col));
                break;
            case FieldType::Text: {
                const char *txt = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
                const size_t len = size_t(sqlite3_column_bytes(stmt, col));
                std::string &last = lastText[size_t(i)];
                if (hasLastText[size_t(i)] && last.size() == len && std::memcmp(last.data(), txt, len) == 0) {
                    r.values.push_back(rows.back().values[i]);
                } else {
                    last.assign(txt, len);
                    r.values.emplaceBack(QString::fromUtf8(txt, qsizetype(len)));
                }
                break;
            }
            case FieldType::Date: {
                const char *txt = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
                r.values.emplaceBack(QDate::fromString(QString::fromUtf8(txt, sqlite3_column_bytes(stmt, col)), Qt::ISODate));
                break;
            }
            }
            hasLastText[size_t(i)] = isText;
        }
        rows.push_back(std::move(r));
    }
    rows_ = std::move(rows);
    const FileStamp after = CurrentStamp();
    stamp_ = before.valid && after == before ? after : FileStamp();
}

void TTable::Close()
{
    if (!Active())
        return;
    // Closing drops any change not yet committed. Rows that mirror the file
    // are kept for the next opening, which takes them while the file is as
    // it was.
    if (stamp_.valid && !UpdatesPending()) {
        closedRows_ = std::move(rows_);
        closedStamp_ = stamp_;
    } else {
        closedRows_.clear();
        closedStamp_ = FileStamp();
    }
    rows_.clear();
    stamp_ = FileStamp();
    view_.clear();
    viewAll_ = true;
    viewStale_ = false;
    deletedRowids_.clear();
    buffer_.clear();
    editUid_ = 0;
    modified_ = false;
    cursor_ = -1;
    eof_ = bof_ = true;
    state_ = State::Inactive;
    NotifyActive();
    NotifyData();
}

void TTable::SetActive(bool on)
{
    if (on)
        Open();
    else
        Close();
}

// ---- key order and the visible rows

int TTable::KeyLowerBound(const QVariant &key) const
{
    const FieldType type = def_.fields[keyIndex_].type;
    int lo = 0, hi = rows_.size();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (compareValues(type, rows_[mid].values[keyIndex_], key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int TTable::SortedPosition(const QVector<QVariant> &values) const
{
    if (keyIndex_ < 0)
        return rows_.size();
    // After the rows of an equal key, as the file's order (key, then rowid) has it.
    const FieldType type = def_.fields[keyIndex_].type;
    int lo = 0, hi = rows_.size();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (compareValues(type, values[keyIndex_], rows_[mid].values[keyIndex_]) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

bool TTable::Matches(const Row &row) const
{
    for (const Condition &c : conditions_) {
        if (c.impossible)
            return false;
        const FieldType type = def_.fields[c.field].type;
        if (type == FieldType::Text) {
            if (!textEquals(row.values[c.field], c.text))
                return false;
        } else if (compareValues(type, row.values[c.field], c.value) != 0) {
            return false;
        }
    }
    return true;
}

void TTable::BuildView() const
{
    viewStale_ = false;
    view_.clear();
    viewAll_ = !filtered_;
    if (viewAll_)
        return;
    for (const Condition &c : conditions_)
        if (c.impossible)
            return;
    // A condition on the key: its rows sit together in the key-ordered rows.
    for (const Condition &c : conditions_) {
        if (c.field != keyIndex_ || !c.value.isValid() || (textIn(c.value) && textIn(c.value)->isEmpty()))
            continue;
        const FieldType type = def_.fields[keyIndex_].type;
        for (int i = KeyLowerBound(c.value); i < rows_.size(); ++i) {
            if (compareValues(type, rows_[i].values[keyIndex_], c.value) != 0)
                break;
            if (Matches(rows_[i]))
                view_.push_back(i);
        }
        return;
    }
    view_.reserve(rows_.size());
    for (int i = 0; i < rows_.size(); ++i)
        if (Matches(rows_[i]))
            view_.push_back(i);
}

void TTable::SyncView() const
{
    if (!viewStale_)
        return;
    BuildView();
    cursor_ = ViewSize() == 0 ? -1 : 0;
    bof_ = true;
    eof_ = ViewSize() == 0;
}

int TTable::RowIndexOfUid(qint64 uid, int hint) const
{
    if (hint >= 0 && hint < rows_.size() && rows_[hint].uid == uid)
        return hint;
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].uid == uid)
            return i;
    return -1;
}

void TTable::RebuildView(qint64 keepUid)
{
    SyncView();  // the cursor as a pending filter change leaves it
    BuildView();
    if (keepUid == 0)
        return;
    int keep = -1;
    if (viewAll_) {
        keep = RowIndexOfUid(keepUid, -1);
    } else {
        for (int p = 0; p < view_.size(); ++p)
            if (rows_[view_[p]].uid == keepUid) {
                keep = p;
                break;
            }
    }
    if (keep >= 0)
        cursor_ = keep;
    else if (ViewSize() == 0)
        cursor_ = -1;
    else
        cursor_ = std::clamp(cursor_, 0, ViewSize() - 1);
    eof_ = bof_ = ViewSize() == 0;
}

// ---- moving

bool TTable::Eof() const
{
    SyncView();
    return eof_;
}

bool TTable::Bof() const
{
    SyncView();
    return bof_;
}

int TTable::RecNo() const
{
    SyncView();
    return cursor_;
}

void TTable::First()
{
    RequireActive("First");
    if (state_ != State::Browse)
        Post();
    SyncView();
    cursor_ = ViewSize() == 0 ? -1 : 0;
    bof_ = true;
    eof_ = ViewSize() == 0;
    NotifyScrolled();
}

void TTable::Last()
{
    RequireActive("Last");
    if (state_ != State::Browse)
        Post();
    SyncView();
    cursor_ = ViewSize() == 0 ? -1 : ViewSize() - 1;
    eof_ = true;
    bof_ = ViewSize() == 0;
    NotifyScrolled();
}

void TTable::Next()
{
    RequireActive("Next");
    if (state_ != State::Browse)
        Post();
    SyncView();
    bof_ = false;
    if (cursor_ + 1 < ViewSize()) {
        ++cursor_;
        eof_ = false;
    } else {
        eof_ = true;
    }
    NotifyScrolled();
}

void TTable::Prior()
{
    RequireActive("Prior");
    if (state_ != State::Browse)
        Post();
    SyncView();
    eof_ = false;
    if (cursor_ > 0) {
        --cursor_;
        bof_ = false;
    } else {
        bof_ = true;
    }
    NotifyScrolled();
}

void TTable::MoveTo(int recNo)
{
    RequireActive("MoveTo");
    if (state_ != State::Browse)
        Post();
    SyncView();
    if (ViewSize() == 0) {
        cursor_ = -1;
        eof_ = bof_ = true;
    } else {
        cursor_ = std::clamp(recNo, 0, ViewSize() - 1);
        eof_ = bof_ = false;
    }
    NotifyScrolled();
}

int TTable::RecordCount() const
{
    RequireActive("RecordCount");
    SyncView();
    return ViewSize();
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
    const int idx = RowIndexOfUid(editUid_, -1);
    if (idx < 0)
        return true;
    for (int i = 0; i < buffer_.size(); ++i)
        if (compareValues(def_.fields[i].type, buffer_[i], rows_[idx].values[i]) != 0)
            return true;
    return false;
}

// ---- filters

void TTable::SetFilter(const QString &field, const QString &value)
{
    SetFilter(QList<QPair<QString, QString>>{{field, value}});
}

void TTable::SetFilter(const QList<QPair<QString, QString>> &conditions)
{
    QList<Condition> compiled;
    for (const auto &c : conditions) {
        Condition cond;
        cond.field = FieldIndexOrThrow(c.first);
        cond.text = c.second;
        try {
            cond.value = fromText(def_.fields[cond.field].type, c.second, c.first);
        } catch (const EDatabaseError &) {
            cond.impossible = true;
        }
        compiled << cond;
    }
    filter_ = conditions;
    conditions_ = compiled;
    if (filtered_ && Active()) {
        if (state_ != State::Browse)
            Post();
        MarkViewStale();
        NotifyScrolled();
        NotifyData();
    }
}

void TTable::SetFiltered(bool on)
{
    if (filtered_ == on)
        return;
    if (Active() && state_ != State::Browse)
        Post();
    filtered_ = on;
    if (Active()) {
        MarkViewStale();
        NotifyScrolled();
        NotifyData();
    }
}

bool TTable::LocateKey(const QString &value)
{
    RequireActive("LocateKey");
    if (keyIndex_ < 0)
        throw EDatabaseError(QStringLiteral("%1: no key to locate by").arg(def_.name));
    if (state_ != State::Browse)
        Post();
    SyncView();
    // The key condition compiled as a filter compiles it.
    Condition c;
    c.field = keyIndex_;
    c.text = value;
    try {
        c.value = fromText(def_.fields[keyIndex_].type, value, def_.fields[keyIndex_].name);
    } catch (const EDatabaseError &) {
        return false;
    }
    const FieldType type = def_.fields[keyIndex_].type;
    auto matches = [&](const Row &row) {
        return type == FieldType::Text ? textEquals(row.values[keyIndex_], c.text)
                                       : compareValues(type, row.values[keyIndex_], c.value) == 0;
    };
    int found = -1;
    if (viewAll_ && !(textIn(c.value) && textIn(c.value)->isEmpty())) {
        const int i = KeyLowerBound(c.value);
        if (i < rows_.size() && matches(rows_[i]))
            found = i;
    } else {
        for (int p = 0; p < ViewSize(); ++p)
            if (matches(rows_[ViewRow(p)])) {
                found = p;
                break;
            }
    }
    if (found < 0)
        return false;
    cursor_ = found;
    eof_ = bof_ = false;
    NotifyScrolled();
    return true;
}

bool TTable::FindFirst()
{
    RequireActive("FindFirst");
    First();
    return ViewSize() > 0;
}

// ---- fields

const QVector<QVariant> *TTable::CurrentValues() const
{
    if (state_ == State::Edit || state_ == State::Insert)
        return &buffer_;
    SyncView();
    if (cursor_ < 0 || cursor_ >= ViewSize())
        return nullptr;
    return &rows_[ViewRow(cursor_)].values;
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
    NotifyField(index);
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
    if (!Active() || fieldIndex < 0 || fieldIndex >= def_.fields.size())
        return QVariant();
    SyncView();
    if (recNo < 0 || recNo >= ViewSize())
        return QVariant();
    if ((state_ == State::Edit) && recNo == cursor_)
        return buffer_[fieldIndex];
    return rows_[ViewRow(recNo)].values[fieldIndex];
}

QString TTable::CellText(int recNo, int fieldIndex) const
{
    if (fieldIndex < 0 || fieldIndex >= def_.fields.size())
        return QString();
    return toText(def_.fields[fieldIndex].type, CellValue(recNo, fieldIndex));
}

// ---- editing

void TTable::Edit()
{
    RequireActive("Edit");
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    SyncView();
    if (cursor_ < 0 || cursor_ >= ViewSize())
        throw EDatabaseError(QStringLiteral("%1: Cannot edit: no current record").arg(def_.name));
    const Row &r = rows_[ViewRow(cursor_)];
    buffer_ = r.values;
    editUid_ = r.uid;
    modified_ = false;
    state_ = State::Edit;
    NotifyState();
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
    NotifyState();
}

void TTable::CheckKey(const QVector<QVariant> &values, qint64 exceptUid) const
{
    if (keyIndex_ < 0)
        return;
    const QVariant &key = values[keyIndex_];
    const FieldType type = def_.fields[keyIndex_].type;
    if (!key.isValid() || key.isNull() || (type == FieldType::Text && key.toString().isEmpty()))
        throw EDatabaseError(QStringLiteral("%1: Field '%2' must have a value").arg(def_.name, def_.keyField));
    // Rows are kept in key order: only the neighbours of the key's place can be equal.
    for (int i = KeyLowerBound(key); i < rows_.size() && compareValues(type, rows_[i].values[keyIndex_], key) == 0; ++i)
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
        SyncView();
        const int hint = cursor_ >= 0 && cursor_ < ViewSize() ? ViewRow(cursor_) : -1;
        const int idx = RowIndexOfUid(editUid_, hint);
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
    NotifyState();
    NotifyData();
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
    NotifyState();
    NotifyData();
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
    SyncView();
    if (cursor_ < 0 || cursor_ >= ViewSize())
        throw EDatabaseError(QStringLiteral("%1: Cannot delete: no current record").arg(def_.name));
    const int idx = ViewRow(cursor_);
    if (rows_[idx].rowid != 0)
        deletedRowids_.push_back(rows_[idx].rowid);
    rows_.remove(idx);
    // The view holds row positions in ascending order: only the entries after
    // the deleted one move, so emptying a table from its end stays linear.
    const int keep = cursor_;
    if (!viewAll_) {
        view_.remove(cursor_);
        for (int k = cursor_; k < view_.size(); ++k)
            --view_[k];
    }
    if (ViewSize() == 0) {
        cursor_ = -1;
        eof_ = bof_ = true;
    } else {
        cursor_ = std::min(keep, ViewSize() - 1);
        eof_ = bof_ = false;
    }
    NotifyData();
    NotifyScrolled();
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
    SyncView();
    const qint64 keepRowid = (cursor_ >= 0 && cursor_ < ViewSize()) ? rows_[ViewRow(cursor_)].rowid : 0;
    const int keepPos = cursor_;
    LoadFromFile();  // a failed read leaves the rows as they were
    RebuildView(0);
    cursor_ = -1;
    for (int i = 0; i < ViewSize(); ++i)
        if (keepRowid != 0 && rows_[ViewRow(i)].rowid == keepRowid) {
            cursor_ = i;
            break;
        }
    if (cursor_ < 0 && ViewSize() > 0)
        cursor_ = std::clamp(keepPos, 0, ViewSize() - 1);
    eof_ = bof_ = ViewSize() == 0;
    NotifyData();
    NotifyScrolled();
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
    NotifyState();
    NotifyData();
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

void TTable::AcceptCommitted(const QHash<qint64, qint64> &newRowids, bool mirrored)
{
    // The rows mirror the file after the commit only when they did before it.
    stamp_ = mirrored ? CurrentStamp() : FileStamp();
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
