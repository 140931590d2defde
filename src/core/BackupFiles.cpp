#include "core/BackupFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "core/SettingsFile.h"
#include "core/Tables.h"

namespace backup {

namespace {

const QString kTempSuffix = QStringLiteral(".tmp");     // a file being written, not yet in place
const QString kAsideSuffix = QStringLiteral(".old");    // a file being replaced, kept until all are in place
const QString kJournalSuffix = QStringLiteral("-journal");

QString tableNameOf(const QString &fileName)
{
    for (const db::TableDef &def : tables::Definitions())
        if (def.fileName == fileName)
            return def.name;
    return QString();
}

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool exists(const QFileInfo &fi) { return fi.exists() || fi.isSymLink(); }

// Runs the work on a connection of its own to the file. Returns SQLite's
// complaint, empty when all went well.
QString withDatabase(const QString &path, bool readOnly, const std::function<QString(QSqlDatabase &)> &work)
{
    static int serial = 0;
    const QString name = QStringLiteral("dienvo-backup-%1").arg(++serial);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000")
                                      : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open())
            error = db.lastError().text();
        else
            error = work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

// A table file is usable when SQLite finds nothing wrong in it and it holds its table.
QString checkTable(const QString &path, const QString &table)
{
    return withDatabase(path, true, [&](QSqlDatabase &db) -> QString {
        QSqlQuery check(db);
        if (!check.exec(QStringLiteral("PRAGMA integrity_check")))
            return check.lastError().text();
        QStringList answers;
        while (check.next())
            answers << check.value(0).toString();
        if (answers != QStringList{QStringLiteral("ok")})
            return answers.join(QStringLiteral("; "));
        QSqlQuery find(db);
        find.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
        find.addBindValue(table);
        if (!find.exec() || !find.next())
            return find.lastError().text();
        if (find.value(0).toInt() != 1)
            return QStringLiteral("no table %1").arg(table);
        return QString();
    });
}

// SQLite writes a snapshot of the committed content, whatever a journal beside
// the file says; a byte copy could catch a file half-way through a commit.
QString vacuumInto(const QString &source, const QString &target)
{
    return withDatabase(source, false, [&](QSqlDatabase &db) -> QString {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("VACUUM INTO ?"));
        q.addBindValue(target);
        return q.exec() ? QString() : q.lastError().text();
    });
}

bool syncPath(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

QString copyFlushed(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return out.errorString();
    QString error;
    for (;;) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                error = in.errorString();
            break;
        }
        if (out.write(chunk) != chunk.size()) {
            error = out.errorString();
            break;
        }
    }
    if (error.isEmpty() && !out.flush())
        error = out.errorString();
    if (error.isEmpty() && ::fsync(out.handle()) != 0)
        error = systemError();
    out.close();
    return error;
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

// One data file on its way: the source is copied to the temporary, which
// later takes the target's place.
struct Item {
    QString fileName;  // the data file it is a copy of
    QString source;
    QString temp;
    QString target;
};

enum class CopyKind { Snapshot, Bytes };

// Writes and checks one temporary. A leftover of an interrupted run under the
// temporary's name is removed; anything else in the way is a failure.
Result makeTemp(const Item &item, CopyKind kind)
{
    auto failed = [&](Status s, const QString &detail) { return Result{s, item.fileName, detail}; };
    const QFileInfo old(item.temp);
    if (exists(old) && (!old.isFile() || old.isSymLink() || !QFile::remove(item.temp)))
        return failed(Status::WriteFailed, QStringLiteral("%1 is in the way").arg(item.temp));

    const QString table = tableNameOf(item.fileName);
    QString error;
    if (!table.isEmpty() && kind == CopyKind::Snapshot) {
        error = vacuumInto(item.source, item.temp);
        if (error.isEmpty() && !syncPath(item.temp))
            error = systemError();
    } else {
        error = copyFlushed(item.source, item.temp);
    }
    if (!error.isEmpty())
        return failed(Status::WriteFailed, error);

    if (table.isEmpty())
        return sameBytes(item.source, item.temp) ? Result{}
                                                 : failed(Status::WriteFailed, QStringLiteral("read back differs"));
    error = checkTable(item.temp, table);
    if (error.isEmpty())
        return Result{};
    // A byte copy that fails its check is the copy's own fault when the copy fails too.
    if (kind == CopyKind::Bytes && !checkTable(item.source, table).isEmpty())
        return failed(Status::CopyDamaged, error);
    return failed(Status::WriteFailed, error);
}

void removeTemps(const QList<Item> &items)
{
    for (const Item &item : items) {
        const QFileInfo fi(item.temp);
        if (fi.isFile() && !fi.isSymLink())
            QFile::remove(item.temp);
    }
}

// Puts every temporary in its target's place. A target that exists is set
// aside first, and with a table file its journal too, which must not be
// played back into the new file. The set-aside files are deleted once all
// are in place; on a failure every rename is undone.
Result placeAll(const QList<Item> &items, const QString &folder)
{
    struct Rename {
        QString from, to;
    };
    QList<Rename> done;
    QStringList asides;
    Result failure;
    auto move = [&](const QString &from, const QString &to) {
        if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
            return false;
        done << Rename{from, to};
        return true;
    };

    for (const Item &item : items) {
        QStringList replaced{item.target};
        if (!tableNameOf(item.fileName).isEmpty())
            replaced << item.target + kJournalSuffix;
        for (const QString &path : replaced) {
            const QFileInfo fi(path);
            if (!exists(fi))
                continue;
            if (!fi.isFile() || fi.isSymLink()) {
                failure = {Status::WriteFailed, item.fileName, QStringLiteral("%1 is not a file").arg(path)};
                break;
            }
            if (!move(path, path + kAsideSuffix)) {
                failure = {Status::WriteFailed, item.fileName, path + QStringLiteral(": ") + systemError()};
                break;
            }
            asides << path + kAsideSuffix;
        }
        if (!failure.ok())
            break;
        if (!move(item.temp, item.target)) {
            failure = {Status::WriteFailed, item.fileName, item.target + QStringLiteral(": ") + systemError()};
            break;
        }
    }

    if (failure.ok()) {
        syncPath(folder);
        for (const QString &aside : asides)
            QFile::remove(aside);
        return failure;
    }

    QStringList stuck;
    for (auto r = done.crbegin(); r != done.crend(); ++r)
        if (::rename(QFile::encodeName(r->to).constData(), QFile::encodeName(r->from).constData()) != 0)
            stuck << QStringLiteral("%1 lies at %2").arg(r->from, r->to);
    syncPath(folder);
    if (!stuck.isEmpty())
        return {Status::PutBackFailed, failure.file, failure.detail + QStringLiteral("; ") + stuck.join(QStringLiteral("; "))};
    return failure;
}

// Counts the steps of a command and reports them as a percentage; 100 is
// kept for the end of a command that succeeded.
class Steps {
public:
    Steps(const Progress &progress, int total) : progress_(progress), total_(total + 1) { report(); }
    void Next()
    {
        ++done_;
        report();
    }
    void Finish()
    {
        if (progress_)
            progress_(100);
    }

private:
    void report()
    {
        if (progress_)
            progress_(done_ * 100 / total_);
    }
    Progress progress_;
    int total_;
    int done_ = 0;
};

// Makes and checks every temporary, then puts them all in place; on any
// failure nothing is left behind and nothing was replaced.
Result writeAll(const QList<Item> &items, CopyKind kind, const QString &folder, Steps &steps)
{
    for (const Item &item : items) {
        const Result made = makeTemp(item, kind);
        if (!made.ok()) {
            removeTemps(items);
            return made;
        }
        steps.Next();
    }
    const Result placed = placeAll(items, folder);
    removeTemps(items);
    steps.Next();
    return placed;
}

// The one generation a restore or a manual copy works from.
Result singleGeneration(const Listing &listing)
{
    if (!listing.HasCopies())
        return {Status::NoCopies, QString(), QString()};
    if (listing.SeveralGenerations()) {
        QStringList prefixes;
        for (const Generation &g : listing.generations)
            prefixes << g.prefix;
        return {Status::SeveralGenerations, QString(), prefixes.join(QStringLiteral(", "))};
    }
    return Result{};
}

}  // namespace

QStringList TableFileNames()
{
    QStringList names;
    for (const db::TableDef &def : tables::Definitions())
        names << def.fileName;
    return names;
}

QStringList SettingsFileNames()
{
    return {settings::DepartmentFile().fileName, settings::WorkPeriodFile().fileName,
            settings::PasswordFile().fileName};
}

QStringList DataFileNames() { return TableFileNames() + SettingsFileNames(); }

QString DatePrefix(const QDate &date)
{
    return QString::number(date.year()) + QString::number(date.month()) + QString::number(date.day());
}

QString LastBackupText(const QDate &date)
{
    return QStringLiteral("最終版⇒ %1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

QString CopyName(const QString &prefix, const QString &fileName) { return prefix + QLatin1Char('_') + fileName; }

bool ParseCopyName(const QString &name, QString *prefix, QString *fileName)
{
    const qsizetype mark = name.indexOf(QLatin1Char('_'));
    if (mark <= 0)
        return false;
    const QString digits = name.left(mark);
    const QString file = name.mid(mark + 1);
    if (!std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    if (!DataFileNames().contains(file))
        return false;
    if (prefix)
        *prefix = digits;
    if (fileName)
        *fileName = file;
    return true;
}

QStringList Generation::CopyNames() const
{
    QStringList names;
    for (const QString &f : fileNames)
        names << CopyName(prefix, f);
    return names;
}

bool Generation::HasAllTables() const
{
    const QStringList tables = TableFileNames();
    return std::all_of(tables.cbegin(), tables.cend(), [&](const QString &t) { return fileNames.contains(t); });
}

Listing List(const QString &dir)
{
    Listing listing;
    const QStringList data = DataFileNames();
    const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        QString prefix, file;
        if (data.contains(name)) {
            listing.liveFiles << name;
        } else if (ParseCopyName(name, &prefix, &file)) {
            listing.copies << name;
            auto g = std::find_if(listing.generations.begin(), listing.generations.end(),
                                  [&](const Generation &x) { return x.prefix == prefix; });
            if (g == listing.generations.end())
                g = listing.generations.insert(listing.generations.end(), Generation{prefix, {}});
            g->fileNames << file;
        }
    }
    for (Generation &g : listing.generations)
        std::sort(g.fileNames.begin(), g.fileNames.end(),
                  [&](const QString &a, const QString &b) { return data.indexOf(a) < data.indexOf(b); });
    return listing;
}

Result Backup(const QString &dir, const QDate &date, const Progress &progress)
{
    const Listing listing = List(dir);
    if (listing.liveFiles.isEmpty())
        return {Status::NoLiveFiles, QString(), QString()};
    for (const QString &name : DataFileNames())
        if (!listing.liveFiles.contains(name))
            return {Status::LiveFileMissing, name, QString()};
    if (!date.isValid())
        return {Status::WriteFailed, QString(), QStringLiteral("no valid date")};

    const QString prefix = DatePrefix(date);
    const QDir folder(dir);
    QList<Item> items;
    for (const QString &name : DataFileNames()) {
        const QString target = folder.filePath(CopyName(prefix, name));
        items << Item{name, folder.filePath(name), target + kTempSuffix, target};
    }
    Steps steps(progress, items.size() + 2);
    const Result written = writeAll(items, CopyKind::Snapshot, dir, steps);
    if (!written.ok())
        return written;

    Result result;
    for (const QString &copy : listing.copies) {
        QString copyPrefix;
        ParseCopyName(copy, &copyPrefix);
        if (copyPrefix != prefix && !QFile::remove(folder.filePath(copy)) && result.ok())
            result = {Status::OldCopiesLeft, copy, QString()};
    }
    syncPath(dir);
    steps.Next();
    if (result.ok())
        steps.Finish();
    return result;
}

Result Restore(const QString &dir, const Progress &progress)
{
    const Listing listing = List(dir);
    const Result single = singleGeneration(listing);
    if (!single.ok())
        return single;
    if (listing.liveFiles.isEmpty())
        return {Status::NoLiveFiles, QString(), QString()};
    const Generation &generation = listing.generations.first();
    for (const QString &table : TableFileNames())
        if (!generation.fileNames.contains(table))
            return {Status::TableCopyMissing, table, QString()};

    const QDir folder(dir);
    QList<Item> items;
    for (const QString &name : generation.fileNames) {
        const QString target = folder.filePath(name);
        items << Item{name, folder.filePath(CopyName(generation.prefix, name)), target + kTempSuffix, target};
    }
    Steps steps(progress, items.size() + 1);
    const Result result = writeAll(items, CopyKind::Bytes, dir, steps);
    if (result.ok())
        steps.Finish();
    return result;
}

Result CopyOut(const QString &dir, const QString &targetDir, const Progress &progress)
{
    const QFileInfo target(targetDir);
    if (!target.isDir() || target.canonicalFilePath() == QFileInfo(dir).canonicalFilePath())
        return {Status::TargetUnusable, QString(), targetDir};
    const Listing listing = List(dir);
    const Result single = singleGeneration(listing);
    if (!single.ok())
        return single;

    const Generation &generation = listing.generations.first();
    const QDir from(dir), to(targetDir);
    QList<Item> items;
    for (const QString &name : generation.fileNames) {
        const QString copy = CopyName(generation.prefix, name);
        items << Item{name, from.filePath(copy), to.filePath(copy) + kTempSuffix, to.filePath(copy)};
    }
    Steps steps(progress, items.size() + 1);
    const Result result = writeAll(items, CopyKind::Bytes, targetDir, steps);
    if (result.ok())
        steps.Finish();
    return result;
}

}  // namespace backup
