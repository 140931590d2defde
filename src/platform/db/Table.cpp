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
#include "platform/db/TableFiles.h"
#include "platform/db/TableReading.h"

namespace db {

using namespace files;

EDatabaseError::EDatabaseError(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message) {}

namespace {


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


// Binds a stored field as the file keeps it (dates as ISO text).
void bindCell(sqlite::Statement &st, int index, const TRowStore &store, int slot, int f)
{
    if (store.IsNull(slot, f)) {
        st.BindNull(index);
        return;
    }
    switch (store.Kind(f)) {
    case CellKind::Text: {
        const QByteArrayView b = store.Texts().Bytes(store.TextId(slot, f));
        st.BindText(index, b.data(), b.size());
        break;
    }
    case CellKind::Integer:
        st.BindInt64(index, store.Int(slot, f));
        break;
    case CellKind::Real:
        st.BindDouble(index, store.Real(slot, f));
        break;
    case CellKind::Day: {
        const QByteArray iso = QDate::fromJulianDay(store.Day(slot, f)).toString(Qt::ISODate).toUtf8();
        st.BindText(index, iso.constData(), iso.size());
        break;
    }
    }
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
    StopReading();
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
    FileState now;
    const FileFacts *known = knownFacts(path, &now);
    if (known && known->table == shapeOf(def))
        return QString();
    try {
        sqlite::File file(path);
        if (!file.IsOpen())
            return QStringLiteral("cannot open %1: %2").arg(path, file.Error());
        const QString problem = sqlite::ColumnProblem(file, def);
        // Counted while the file is open: a table whose rows are not read
        // yet answers a count from this.
        if (problem.isEmpty() && !now.header.isEmpty())
            learn(path, now, shapeOf(def), countRows(file, def));
        return problem;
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

    QHash<TTable *, QHash<int, qint64>> newRowids;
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
                const TRowStore &store = t->rows_.store;
                std::unique_ptr<sqlite::Statement> insert, update;
                for (int slot : t->rows_.order) {
                    if (!store.Dirty(slot))
                        continue;
                    const qint64 rowid = store.Rowid(slot);
                    std::unique_ptr<sqlite::Statement> &st = rowid == 0 ? insert : update;
                    if (!st) {
                        const QString sql = rowid == 0
                            ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(target, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                            : QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3").arg(target, sets.join(QLatin1Char(','))).arg(n + 1);
                        st = std::make_unique<sqlite::Statement>(file, sql, QStringLiteral("Write failed in %1").arg(t->def_.name));
                    }
                    for (int f = 0; f < n; ++f)
                        bindCell(*st, f + 1, store, slot, f);
                    if (rowid != 0)
                        st->BindInt64(n + 1, rowid);
                    st->Step();
                    st->Reset();
                    if (rowid == 0)
                        newRowids[t].insert(slot, sqlite3_last_insert_rowid(file.Handle()));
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

QString TField::AsString() const { return table_->GetText(index_); }

QString TField::AsSharedString() const { return table_->GetSharedText(index_); }

bool TField::Is(QStringView text) const { return table_->TextIs(index_, text); }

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
    rows_ = NoRows();
    closedRows_ = NoRows();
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
            // An edit still open here is dropped by the switch.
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
    FileState state;
    if (!readFileState(s.path, &state))
        return s;
    s.inode = state.inode;
    s.size = state.size;
    s.mtimeNs = state.mtimeNs;
    s.header = state.header;
    s.valid = true;
    return s;
}

TTable::Rows TTable::NoRows() const
{
    Rows r;
    r.store.Define(kindsOf(def_));
    return r;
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
        loaded_ = true;
    } else {
        CheckFile();
        rows_ = NoRows();
        stamp_ = FileStamp();
        loaded_ = false;
    }
    closedRows_ = NoRows();
    closedStamp_ = FileStamp();
    state_ = State::Browse;
    deletedRowids_.clear();
    view_.clear();
    viewAll_ = true;
    if (loaded_) {
        RebuildView(-1);
        First();
    } else {
        // The first reading puts the cursor on the first row.
        MarkViewStale();
        cursor_ = -1;
        eof_ = bof_ = true;
        NotifyScrolled();
    }
    NotifyActive();
    NotifyData();
}

void TTable::CheckFile() const
{
    const QString path = database_->FilePath(def_.fileName);
    FileState now;
    const FileFacts *known = knownFacts(path, &now);
    if (known && known->table == shapeOf(def_))
        return;
    auto file = openTableFile(path, def_, true);
    if (!now.header.isEmpty())
        learn(path, now, shapeOf(def_), countRows(*file, def_));
}

void TTable::Close()
{
    if (!Active())
        return;
    // A reading under way stops: the next opening reads the file as it is then.
    DropReading();
    readingFailed_ = false;
    // Closing drops any change not yet committed. Rows that mirror the file
    // are kept for the next opening, which takes them while the file is as
    // it was.
    if (loaded_ && stamp_.valid && !UpdatesPending()) {
        closedRows_ = std::move(rows_);
        closedStamp_ = stamp_;
    } else {
        closedRows_ = NoRows();
        closedStamp_ = FileStamp();
    }
    rows_ = NoRows();
    loaded_ = false;
    stamp_ = FileStamp();
    view_.clear();
    viewAll_ = true;
    viewStale_ = false;
    deletedRowids_.clear();
    buffer_.clear();
    editSlot_ = -1;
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

TTable::Probe TTable::MakeProbe(int field, const QVariant &v) const
{
    Probe p;
    if (!v.isValid() || v.isNull())
        return p;
    p.null = false;
    switch (kindsOf(def_.fields[field].type)) {
    case CellKind::Text:
        p.text = v.toString().toUtf8();
        break;
    case CellKind::Integer:
        p.i = v.toInt();
        break;
    case CellKind::Real:
        p.r = v.toDouble();
        break;
    case CellKind::Day:
        p.day = v.toDate().toJulianDay();
        break;
    }
    return p;
}

int TTable::CompareCell(int slot, int field, const Probe &p) const
{
    const TRowStore &store = rows_.store;
    const bool sn = store.IsNull(slot, field);
    if (sn || p.null)
        return sn == p.null ? 0 : (sn ? -1 : 1);
    switch (store.Kind(field)) {
    case CellKind::Text:
        return store.Texts().Compare(store.TextId(slot, field), QByteArrayView(p.text));
    case CellKind::Integer:
        return store.Int(slot, field) < p.i ? -1 : (p.i < store.Int(slot, field) ? 1 : 0);
    case CellKind::Real:
        return store.Real(slot, field) < p.r ? -1 : (p.r < store.Real(slot, field) ? 1 : 0);
    case CellKind::Day:
        return store.Day(slot, field) < p.day ? -1 : (p.day < store.Day(slot, field) ? 1 : 0);
    }
    return 0;
}

int TTable::KeyLowerBound(const Probe &key) const
{
    const auto &order = rows_.order;
    int lo = 0, hi = int(order.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (CompareCell(order[size_t(mid)], keyIndex_, key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int TTable::SortedPosition(const Probe &key) const
{
    const auto &order = rows_.order;
    if (keyIndex_ < 0)
        return int(order.size());
    // After the rows of an equal key, as the file's order (key, then rowid) has it.
    int lo = 0, hi = int(order.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (CompareCell(order[size_t(mid)], keyIndex_, key) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int TTable::PositionOfSlot(int slot) const
{
    const auto &order = rows_.order;
    if (slot < 0 || slot >= rows_.store.Slots())
        return -1;
    if (keyIndex_ < 0) {
        // Rows without a key are walked in slot order.
        const auto it = std::lower_bound(order.begin(), order.end(), slot);
        return it != order.end() && *it == slot ? int(it - order.begin()) : -1;
    }
    const TRowStore &store = rows_.store;
    int lo = 0, hi = int(order.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (store.Compare(order[size_t(mid)], slot, keyIndex_) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (int i = lo; i < int(order.size()) && store.Compare(order[size_t(i)], slot, keyIndex_) == 0; ++i)
        if (order[size_t(i)] == slot)
            return i;
    return -1;
}

bool TTable::Matches(int slot) const
{
    const TRowStore &store = rows_.store;
    for (const Condition &c : conditions_) {
        if (c.impossible)
            return false;
        if (store.Kind(c.field) == CellKind::Text) {
            // A NULL text reads as empty text.
            if (store.IsNull(slot, c.field)) {
                if (!c.text.isEmpty())
                    return false;
            } else if (store.TextId(slot, c.field) != c.textId) {
                return false;
            }
        } else if (CompareCell(slot, c.field, c.probe) != 0) {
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
    ResolveConditionTexts();
    const auto &order = rows_.order;
    // A condition on the key: its rows sit together in the key order.
    for (const Condition &c : conditions_) {
        if (c.field != keyIndex_ || c.probe.null || (rows_.store.Kind(c.field) == CellKind::Text && c.text.isEmpty()))
            continue;
        for (int i = KeyLowerBound(c.probe); i < int(order.size()); ++i) {
            if (CompareCell(order[size_t(i)], keyIndex_, c.probe) != 0)
                break;
            if (Matches(order[size_t(i)]))
                view_.push_back(i);
        }
        return;
    }
    view_.reserve(int(order.size()));
    for (int i = 0; i < int(order.size()); ++i)
        if (Matches(order[size_t(i)]))
            view_.push_back(i);
}

void TTable::ResolveConditionTexts() const
{
    // Texts are compared by their numbers among the table's texts, which
    // grow with its edits: a value no row held when the filter was set may
    // be held now.
    for (const Condition &c : conditions_)
        if (!c.impossible && rows_.store.Kind(c.field) == CellKind::Text)
            c.textId = rows_.store.Texts().Find(c.probe.text.constData(), c.probe.text.size());
}

void TTable::SyncView() const
{
    EnsureLoaded();
    if (!viewStale_)
        return;
    BuildView();
    cursor_ = ViewSize() == 0 ? -1 : 0;
    bof_ = true;
    eof_ = ViewSize() == 0;
}

void TTable::RebuildView(int keepSlot)
{
    SyncView();  // the cursor as a pending filter change leaves it
    BuildView();
    if (keepSlot < 0)
        return;
    int keep = -1;
    const int pos = PositionOfSlot(keepSlot);
    if (pos >= 0) {
        if (viewAll_) {
            keep = pos;
        } else {
            const auto it = std::lower_bound(view_.cbegin(), view_.cend(), pos);
            if (it != view_.cend() && *it == pos)
                keep = int(it - view_.cbegin());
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

void TTable::PlaceAfterPost(int slot, int pos, bool moved)
{
    // As RebuildView(slot) would place it, without scanning the rows where
    // the view can follow the change by itself.
    if (viewStale_ || (!viewAll_ && moved)) {
        RebuildView(slot);
        return;
    }
    if (viewAll_) {
        cursor_ = pos;
    } else {
        // The row stayed at its position; only its matching may have changed.
        ResolveConditionTexts();
        const auto it = std::lower_bound(view_.begin(), view_.end(), pos);
        const int at = int(it - view_.begin());
        const bool shown = it != view_.end() && *it == pos;
        const bool matches = Matches(slot);
        if (shown && matches) {
            cursor_ = at;
        } else {
            if (shown)
                view_.remove(at);
            else if (matches)
                view_.insert(at, pos);
            if (matches)
                cursor_ = at;
            else
                cursor_ = ViewSize() == 0 ? -1 : std::clamp(cursor_, 0, ViewSize() - 1);
        }
    }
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
    // Grids ask as they are shown and painted, outside any handler's trap:
    // rows that cannot be read show no current row, and the next table
    // operation of a handler reports the failure.
    try {
        SyncView();
    } catch (const EDatabaseError &) {
        return -1;
    }
    return cursor_;
}

void TTable::First()
{
    RequireActive("First");
    if (state_ != State::Browse)
        Post();
    // Rows not read yet: their reading leaves the cursor on the first visible
    // row, which is where this asks for it. Leaving a window reads nothing.
    if (!loaded_) {
        MarkViewStale();
        return;
    }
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
    // A count of every row does not need the rows: a grid that only shows
    // how many there are leaves them unread.
    if (!loaded_ && !filtered_)
        return FileRowCount();
    SyncView();
    return ViewSize();
}

int TTable::UnfilteredRecordCount() const
{
    RequireActive("RecordCount");
    if (!loaded_)
        return FileRowCount();
    return int(rows_.order.size());
}

bool TTable::RowChanged() const
{
    // A row being inserted counts once a field of it was set.
    if (state_ == State::Insert)
        return Modified();
    if (state_ != State::Edit)
        return false;
    if (PositionOfSlot(editSlot_) < 0)
        return true;
    for (int i = 0; i < buffer_.size(); ++i)
        if (compareValues(def_.fields[i].type, buffer_[i], rows_.store.Value(editSlot_, i)) != 0)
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
            cond.probe = MakeProbe(cond.field, cond.value);
        } catch (const EDatabaseError &) {
            cond.impossible = true;
        }
        compiled << cond;
    }
    filter_ = conditions;
    conditions_ = compiled;
    if (filtered_ && Active()) {
        DropOpenEdit();
        MarkViewStale();
        NotifyScrolled();
        NotifyData();
    }
}

void TTable::SetFiltered(bool on)
{
    // Dropped also when the switch changes nothing: whoever switches counts
    // on no edit being left open behind it.
    if (Active())
        DropOpenEdit();
    if (filtered_ == on)
        return;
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
    DropOpenEdit();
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
    c.probe = MakeProbe(keyIndex_, c.value);
    const bool text = rows_.store.Kind(keyIndex_) == CellKind::Text;
    if (text)
        c.textId = rows_.store.Texts().Find(c.probe.text.constData(), c.probe.text.size());
    const TRowStore &store = rows_.store;
    auto matches = [&](int slot) {
        if (!text)
            return CompareCell(slot, keyIndex_, c.probe) == 0;
        if (store.IsNull(slot, keyIndex_))
            return c.text.isEmpty();
        return store.TextId(slot, keyIndex_) == c.textId;
    };
    const auto &order = rows_.order;
    int found = -1;
    if (viewAll_ && !(text && c.text.isEmpty())) {
        const int i = KeyLowerBound(c.probe);
        if (i < int(order.size()) && matches(order[size_t(i)]))
            found = i;
    } else {
        for (int p = 0; p < ViewSize(); ++p)
            if (matches(order[size_t(ViewRow(p))])) {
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
    // Rows not read yet are read now: the answer needs them.
    SyncView();
    return ViewSize() > 0;
}

// ---- fields

int TTable::CurrentSlot() const
{
    SyncView();
    if (cursor_ < 0 || cursor_ >= ViewSize())
        return -1;
    return rows_.order[size_t(ViewRow(cursor_))];
}

QVariant TTable::GetValue(int index) const
{
    RequireActive("GetField");
    if (state_ == State::Edit || state_ == State::Insert)
        return buffer_[index];
    const int slot = CurrentSlot();
    return slot < 0 ? QVariant() : rows_.store.Value(slot, index);
}

int TTable::StoredTextSlot(int index) const
{
    if (def_.fields[index].type != FieldType::Text || state_ == State::Edit || state_ == State::Insert)
        return -1;
    RequireActive("GetField");
    const int slot = CurrentSlot();
    return slot >= 0 && rows_.store.Kind(index) == CellKind::Text ? slot : -1;
}

QString TTable::GetText(int index) const
{
    const int slot = StoredTextSlot(index);
    if (slot >= 0)
        return rows_.store.Text(slot, index);
    return toText(def_.fields[index].type, GetValue(index));
}

QString TTable::GetSharedText(int index) const
{
    const int slot = StoredTextSlot(index);
    return slot >= 0 ? rows_.store.SharedText(slot, index) : GetText(index);
}

bool TTable::TextIs(int index, QStringView text) const
{
    const int slot = StoredTextSlot(index);
    if (slot < 0)
        return GetText(index) == text;
    if (rows_.store.IsNull(slot, index))
        return text.isEmpty();
    const QByteArrayView stored = rows_.store.Texts().Bytes(rows_.store.TextId(slot, index));
    return QAnyStringView::equal(QUtf8StringView(stored.data(), stored.size()), text);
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
    try {
        SyncView();
    } catch (const EDatabaseError &) {
        // A grid painting rows that can no longer be read shows none; the
        // next table operation of a handler reports the failure.
        return QVariant();
    }
    if (recNo < 0 || recNo >= ViewSize())
        return QVariant();
    if ((state_ == State::Edit) && recNo == cursor_)
        return buffer_[fieldIndex];
    return rows_.store.Value(rows_.order[size_t(ViewRow(recNo))], fieldIndex);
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
    const int slot = rows_.order[size_t(ViewRow(cursor_))];
    buffer_.resize(def_.fields.size());
    for (int f = 0; f < def_.fields.size(); ++f)
        buffer_[f] = rows_.store.Value(slot, f);
    editSlot_ = slot;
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
    editSlot_ = -1;
    modified_ = false;
    state_ = State::Insert;
    NotifyState();
}

void TTable::CheckKey(const QVector<QVariant> &values, int exceptSlot) const
{
    if (keyIndex_ < 0)
        return;
    const QVariant &key = values[keyIndex_];
    const FieldType type = def_.fields[keyIndex_].type;
    if (!key.isValid() || key.isNull() || (type == FieldType::Text && key.toString().isEmpty()))
        throw EDatabaseError(QStringLiteral("%1: Field '%2' must have a value").arg(def_.name, def_.keyField));
    // Rows are kept in key order: only the neighbours of the key's place can be equal.
    const Probe p = MakeProbe(keyIndex_, key);
    const auto &order = rows_.order;
    for (int i = KeyLowerBound(p); i < int(order.size()) && CompareCell(order[size_t(i)], keyIndex_, p) == 0; ++i)
        if (order[size_t(i)] != exceptSlot)
            throw EDatabaseError(QStringLiteral("%1: Key violation (%2 = %3)").arg(def_.name, def_.keyField, toText(type, key)));
}

void TTable::StoreBuffer(int slot)
{
    TRowStore &store = rows_.store;
    for (int f = 0; f < def_.fields.size(); ++f)
        store.SetValue(slot, f, buffer_[f]);
    if (!store.Dirty(slot)) {
        store.SetDirty(slot, true);
        ++rows_.pending;
    }
}

void TTable::Post()
{
    RequireActive("Post");
    if (state_ == State::Browse)
        return;
    EnsureLoaded();  // an insert into rows not read yet
    auto &order = rows_.order;
    int slot = -1;
    int pos = -1;
    bool moved = true;
    if (state_ == State::Insert) {
        CheckKey(buffer_, -1);
        slot = rows_.store.Add();
        StoreBuffer(slot);
        pos = keyIndex_ < 0 ? int(order.size()) : SortedPosition(MakeProbe(keyIndex_, buffer_[keyIndex_]));
        order.insert(order.begin() + pos, slot);
    } else {
        SyncView();
        slot = editSlot_;
        pos = PositionOfSlot(slot);
        if (pos < 0)
            throw EDatabaseError(QStringLiteral("%1: Record was deleted").arg(def_.name));
        CheckKey(buffer_, slot);
        // The row is rewritten in its slot; it moves in the walk order only
        // when its key changed.
        moved = keyIndex_ >= 0
                && compareValues(def_.fields[keyIndex_].type, buffer_[keyIndex_], rows_.store.Value(slot, keyIndex_)) != 0;
        StoreBuffer(slot);
        if (moved) {
            order.erase(order.begin() + pos);
            pos = SortedPosition(MakeProbe(keyIndex_, buffer_[keyIndex_]));
            order.insert(order.begin() + pos, slot);
        }
    }
    buffer_.clear();
    editSlot_ = -1;
    modified_ = false;
    state_ = State::Browse;
    PlaceAfterPost(slot, pos, moved);
    NotifyState();
    NotifyData();
    if (!def_.cachedUpdates)
        WriteNow();
}

void TTable::DropOpenEdit()
{
    // An edit still open when the view changes under it was interrupted
    // (the window left, the work failed half way): storing half of it would
    // be worse than losing it. Never an error, so that a window that hides
    // goes on hiding.
    Cancel();
}

void TTable::Cancel()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    buffer_.clear();
    editSlot_ = -1;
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
    const int pos = ViewRow(cursor_);
    TRowStore &store = rows_.store;
    const int slot = rows_.order[size_t(pos)];
    if (store.Rowid(slot) != 0)
        deletedRowids_.push_back(store.Rowid(slot));
    if (store.Dirty(slot)) {
        store.SetDirty(slot, false);
        --rows_.pending;
    }
    rows_.order.erase(rows_.order.begin() + pos);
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
    if (!loaded_) {
        // Nothing read yet: the next reading reads the file as it is then.
        DropReading();
        readingFailed_ = false;
        NotifyData();
        NotifyScrolled();
        return;
    }
    SyncView();
    const int current = CurrentSlot();
    const qint64 keepRowid = current >= 0 ? rows_.store.Rowid(current) : 0;
    const int keepPos = cursor_;
    LoadFromFile();  // a failed read leaves the rows as they were
    RebuildView(-1);
    cursor_ = -1;
    for (int i = 0; i < ViewSize(); ++i)
        if (keepRowid != 0 && rows_.store.Rowid(rows_.order[size_t(ViewRow(i))]) == keepRowid) {
            cursor_ = i;
            break;
        }
    if (cursor_ < 0 && ViewSize() > 0)
        cursor_ = std::clamp(keepPos, 0, ViewSize() - 1);
    eof_ = bof_ = ViewSize() == 0;
    NotifyData();
    NotifyScrolled();
}

bool TTable::UpdatesPending() const { return !deletedRowids_.isEmpty() || rows_.pending > 0; }

void TTable::CancelUpdates()
{
    RequireActive("CancelUpdates");
    buffer_.clear();
    editSlot_ = -1;
    state_ = State::Browse;
    if (loaded_) {
        LoadFromFile();
        RebuildView(-1);
        First();
    } else {
        // Nothing was read, so nothing changed: the rows are read when needed.
        deletedRowids_.clear();
        MarkViewStale();
        NotifyScrolled();
    }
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

void TTable::AcceptCommitted(const QHash<int, qint64> &newRowids, bool mirrored)
{
    // The rows mirror the file after the commit only when they did before it.
    stamp_ = mirrored ? CurrentStamp() : FileStamp();
    TRowStore &store = rows_.store;
    for (int slot : rows_.order) {
        if (!store.Dirty(slot))
            continue;
        if (store.Rowid(slot) == 0)
            store.SetRowid(slot, newRowids.value(slot));
        store.SetDirty(slot, false);
    }
    rows_.pending = 0;
    deletedRowids_.clear();
}

}  // namespace db
