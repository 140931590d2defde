#include "core/BackupFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FolderLock.h"
#include "core/SettingsFile.h"
#include "core/Tables.h"
#include "platform/db/Table.h"
#include "platform/host/HeldFolder.h"
#include "platform/host/RegularFile.h"

namespace backup {

namespace {

const QString kTempSuffix = QStringLiteral(".tmp");     // a file being written, not yet in place
const QString kAsideSuffix = QStringLiteral(".old");    // a file being replaced, kept until all are in place
const QString kJournalSuffix = QStringLiteral("-journal");
const QString kRecordFile = QStringLiteral("kovsystem.sha256");
const QByteArray kJournalHeader = "dienvo file moves 3";
// Journals of the second form do not say which file each target was, those of
// the first not even what it held before.
const QByteArray kJournalHeaderWithoutIds = "dienvo file moves 2";
const QByteArray kJournalHeaderWithoutBefore = "dienvo file moves 1";
const QString kCopyTargets = QStringLiteral("dienvo.copytarget");

QString tableNameOf(const QString &fileName)
{
    for (const db::TableDef &def : tables::Definitions())
        if (def.fileName == fileName)
            return def.name;
    return QString();
}

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

// Anything under the name, a dangling link included.
bool present(const QString &path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0;
}

// The commands act on regular files only, never through a link.
bool regularFile(const QString &path) { return host::LookAt(path, host::Links::Refuse).IsRegularFile(); }

// Why a name the commands would rename stops them, for the standard error
// output: a link is named as one (they rename regular files only, never a
// link nor through one), anything else as no regular file.
QString notRenamedAt(const QString &path)
{
    struct stat st;
    if (::lstat(encoded(path).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return QStringLiteral("%1: a symbolic link; only regular files are renamed").arg(path);
    return host::NotARegularFileAt(path);
}

// A file of the folder's own opened for reading, without waiting and without
// following a link; false when it is no regular file.
bool openOwnFile(QFile &file, const QString &path)
{
    return host::OpenRegularFile(file, path, nullptr, host::Links::Refuse);
}

// A name that may be removed as a leftover: a file, or a link (removing it
// leaves what it points to alone).
bool removableName(const QString &path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode));
}

QString tempOf(const QString &path) { return path + kTempSuffix; }
QString asideOf(const QString &path) { return path + kAsideSuffix; }
QString journalOf(const QString &path) { return path + kJournalSuffix; }

bool isRecordName(const QString &name, QString *prefix = nullptr)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+)_kovsystem\\.sha256$"));
    const QRegularExpressionMatch m = pattern.match(name);
    if (m.hasMatch() && prefix)
        *prefix = m.captured(1);
    return m.hasMatch();
}

// A name the commands may put in place: a data file, a copy or a record.
bool movableName(const QString &name)
{
    return DataFileNames().contains(name) || ParseCopyName(name) || isRecordName(name);
}

// The data file a name in the moves stands for, as a result names it.
QString dataFileOf(const QString &name)
{
    QString file;
    if (ParseCopyName(name, nullptr, &file))
        return file;
    if (isRecordName(name))
        return kRecordFile;
    return name;
}

// ---------------------------------------------------------------------------
// File operations. Each one is counted for the test seam, which may end the
// process before it, as a kill there would.

OperationHook &operationHook()
{
    static OperationHook hook;
    return hook;
}
int operationCount = 0;

void startCounting() { operationCount = 0; }

// False when the seam makes the operation fail.
bool beforeOperation()
{
    ++operationCount;
    return !operationHook() || operationHook()(operationCount);
}

const QString kRefused = QStringLiteral("operation refused");

QString renameFile(const QString &from, const QString &to)
{
    if (!beforeOperation())
        return QStringLiteral("%1 -> %2: %3").arg(from, to, kRefused);
    if (::rename(encoded(from).constData(), encoded(to).constData()) == 0)
        return QString();
    return QStringLiteral("%1 -> %2: %3").arg(from, to, systemError());
}

QString removeFile(const QString &path)
{
    if (!beforeOperation())
        return QStringLiteral("%1: %2").arg(path, kRefused);
    if (::unlink(encoded(path).constData()) == 0 || errno == ENOENT)
        return QString();
    return QStringLiteral("%1: %2").arg(path, systemError());
}

// Flushes a file or a folder; empty when done, else why not. Opened without
// blocking: a FIFO put at the name would wait for a writer for good.
QString syncPath(const QString &path)
{
    QString error;
    const int fd = host::OpenFileOrFolder(path, &error);
    if (fd < 0)
        return error;
    if (::fsync(fd) != 0)
        error = systemError();
    ::close(fd);
    return error;
}

// Makes the names created, renamed and removed so far durable before the next
// step relies on them. A file system that cannot flush a folder is no reason
// to stop.
void syncFolder(const QString &dir)
{
    beforeOperation();
    syncPath(dir);
}

// Removes whatever has the name (a link or another name of a file elsewhere
// included), so that the file written under it is a new one of the folder's own.
QString clearName(const QString &path)
{
    if (::unlink(encoded(path).constData()) == 0 || errno == ENOENT)
        return QString();
    return path + QStringLiteral(": ") + systemError();
}

// Writes a new file whole and flushes it; anything of the name goes first.
QString writeFlushed(const QString &path, const QByteArray &content)
{
    if (!beforeOperation())
        return QStringLiteral("%1: %2").arg(path, kRefused);
    if (const QString error = clearName(path); !error.isEmpty())
        return error;
    const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return path + QStringLiteral(": ") + systemError();
    QString error;
    qsizetype done = 0;
    while (error.isEmpty() && done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n < 0 && errno != EINTR)
            error = path + QStringLiteral(": ") + systemError();
        else if (n > 0)
            done += n;
    }
    if (error.isEmpty() && ::fsync(fd) != 0)
        error = path + QStringLiteral(": ") + systemError();
    if (::close(fd) != 0 && error.isEmpty())
        error = path + QStringLiteral(": ") + systemError();
    return error;
}

// ---------------------------------------------------------------------------
// Checks

struct Digest {
    qint64 size = -1;  // -1: the file could not be read
    QByteArray sha256; // lower-case hex

    bool operator==(const Digest &o) const { return size == o.size && sha256 == o.sha256; }
    bool operator!=(const Digest &o) const { return !(*this == o); }
};

Digest digestOf(const QString &path)
{
    QFile f;
    if (!openOwnFile(f, path))
        return Digest();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 size = 0;
    for (;;) {
        const QByteArray chunk = f.read(1 << 20);
        if (chunk.isEmpty())
            break;
        hash.addData(chunk);
        size += chunk.size();
    }
    if (f.error() != QFileDevice::NoError)
        return Digest();
    return {size, hash.result().toHex()};
}

// One line per copy: "<sha256> <size> <copy name>".
QByteArray composeRecord(const QList<QPair<QString, Digest>> &copies)
{
    QByteArray out;
    for (const auto &[name, digest] : copies)
        out += digest.sha256 + ' ' + QByteArray::number(digest.size) + ' ' + name.toUtf8() + '\n';
    return out;
}

// False when the bytes are not a record of the prefix's copies as Backup writes it.
bool parseRecord(const QByteArray &bytes, const QString &prefix, QMap<QString, Digest> *digests)
{
    if (bytes.isEmpty() || !bytes.endsWith('\n'))
        return false;
    static const QRegularExpression line(QStringLiteral("^([0-9a-f]{64}) ([0-9]{1,18}) (\\S+)$"));
    for (const QByteArray &text : bytes.chopped(1).split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(text));
        QString copyPrefix;
        if (!m.hasMatch() || !ParseCopyName(m.captured(3), &copyPrefix) || copyPrefix != prefix
            || digests->contains(m.captured(3)))
            return false;
        digests->insert(m.captured(3), Digest{m.captured(2).toLongLong(), m.captured(1).toLatin1()});
    }
    return true;
}

// Why work on a table file was not done: SQLite's words, or what stood where
// the file or its journal belongs. Empty when it was done.
struct Complaint {
    QString text;
    bool notAFile = false;  // text is "<path>: not a regular file"

    bool isEmpty() const { return text.isEmpty(); }
};

// Runs the work on a connection of its own to the file. Returns SQLite's
// complaint, empty when all went well.
Complaint withDatabase(const QString &path, bool readOnly, const std::function<QString(QSqlDatabase &)> &work)
{
    // SQLite would open a FIFO and wait on its first read for good, at the
    // table's name or at its journal's (beside the file a link leads to),
    // which it reads to undo a commit cut short (and does not open through a
    // link).
    if (const QString name = db::OtherThanAFileAt(path); !name.isEmpty())
        return {host::NotARegularFileAt(name), true};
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
    return {error};
}

// A table file is usable when SQLite finds nothing wrong in it and it holds its table.
Complaint checkTable(const QString &path, const QString &table)
{
    if (!regularFile(path))
        return {QStringLiteral("%1 is not a file").arg(path)};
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

bool sameBytes(const QString &a, const QString &b)
{
    QFile fa, fb;
    return host::OpenRegularFile(fa, a) && host::OpenRegularFile(fb, b) && fa.readAll() == fb.readAll();
}

// The generation's record, read, and every copy it lists present: a copy the
// record lists and the folder lacks leaves the generation incomplete (a
// restore would bring the tables back without the settings that go with
// them, a manual copy would carry an incomplete set).
Result readRecord(const QString &dir, const Generation &generation, QMap<QString, Digest> *recorded)
{
    recorded->clear();
    const QString path = QDir(dir).filePath(RecordName(generation.prefix));
    QFile record;
    if (!openOwnFile(record, path) || !parseRecord(record.readAll(), generation.prefix, recorded))
        return {Status::CopyDamaged, kRecordFile, QStringLiteral("the record cannot be read")};
    for (const QString &name : DataFileNames())
        if (recorded->contains(CopyName(generation.prefix, name)) && !generation.fileNames.contains(name))
            return {Status::CopyDamaged, name, QStringLiteral("in the record, not in the folder")};
    return Result{};
}

// Every copy of the generation, before anything is touched: against the
// record when the generation has one, else each table by SQLite and each
// settings file by its format. The record's digests are kept for the
// temporaries.
Result checkCopies(const QString &dir, const Generation &generation, QMap<QString, Digest> *recorded)
{
    const QDir folder(dir);
    if (generation.hasRecord) {
        if (const Result read = readRecord(dir, generation, recorded); !read.ok())
            return read;
        for (const QString &name : generation.fileNames) {
            const QString copy = CopyName(generation.prefix, name);
            if (!recorded->contains(copy))
                return {Status::CopyDamaged, name, QStringLiteral("not in the record")};
            if (digestOf(folder.filePath(copy)) != recorded->value(copy))
                return {Status::CopyDamaged, name, QStringLiteral("differs from the record")};
        }
        return Result{};
    }
    for (const QString &name : generation.fileNames) {
        const QString path = folder.filePath(CopyName(generation.prefix, name));
        const QString table = tableNameOf(name);
        Complaint problem;
        if (!table.isEmpty()) {
            problem = checkTable(path, table);
        } else {
            QFile f;
            problem.text = openOwnFile(f, path) ? settings::FormatProblem(f.readAll()) : QStringLiteral("cannot be read");
        }
        if (!problem.isEmpty())
            return {Status::CopyDamaged, name, problem.text, problem.notAFile};
    }
    return Result{};
}

// ---------------------------------------------------------------------------
// Temporaries

// SQLite writes a snapshot of the committed content, whatever a journal beside
// the file says; a byte copy could catch a file half-way through a commit.
Complaint vacuumInto(const QString &source, const QString &target)
{
    return withDatabase(source, false, [&](QSqlDatabase &db) -> QString {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("VACUUM INTO ?"));
        q.addBindValue(target);
        return q.exec() ? QString() : q.lastError().text();
    });
}

QString copyFlushed(const QString &source, const QString &target)
{
    QFile in;
    QString error;
    if (!host::OpenRegularFile(in, source, &error))
        return error;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return out.errorString();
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

enum class CopyKind { Snapshot, Bytes };

// Writes one temporary from its source and flushes it. A table's snapshot is
// checked by SQLite and a byte copy read back, unless a record vouches for
// the copy (then the caller compares the digests).
Result makeTemp(const QString &fileName, const QString &source, const QString &temp, CopyKind kind, bool checked)
{
    auto failed = [&](const QString &detail) { return Result{Status::WriteFailed, fileName, detail}; };
    auto refused = [&](const Complaint &c) { return Result{Status::WriteFailed, fileName, c.text, c.notAFile}; };
    if (!beforeOperation())
        return failed(kRefused);
    // Written anew: SQLite opens its target and the journal beside it without
    // asking that they be new, and would write through another name of a
    // file outside the folder.
    QString error = clearName(temp);
    if (error.isEmpty())
        error = clearName(journalOf(temp));
    if (!error.isEmpty())
        return failed(error);
    const QString table = tableNameOf(fileName);
    if (!table.isEmpty() && kind == CopyKind::Snapshot) {
        if (const Complaint vacuum = vacuumInto(source, temp); !vacuum.isEmpty())
            return refused(vacuum);
        error = syncPath(temp);
    } else {
        error = copyFlushed(source, temp);
    }
    if (!error.isEmpty())
        return failed(error);
    if (checked)
        return Result{};
    if (table.isEmpty())
        return sameBytes(source, temp) ? Result{} : failed(QStringLiteral("read back differs"));
    const Complaint check = checkTable(temp, table);
    return check.isEmpty() ? Result{} : refused(check);
}

// ---------------------------------------------------------------------------
// The moves and their journal

// What tells a file from the one that replaces it: its size and the time it
// was last written. A rename keeps both; a temporary renamed in is a file
// written since. (Reading every target for a digest would cost a backup as
// much again as writing the record.)
struct Stamp {
    qint64 size = -1;  // -1: no regular file there
    qint64 modifiedNs = 0;

    bool operator==(const Stamp &o) const { return size == o.size && modifiedNs == o.modifiedNs; }
    bool operator!=(const Stamp &o) const { return !(*this == o); }
};

Stamp stampOf(const struct stat &st)
{
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

Stamp stampOf(const QString &path)
{
    struct stat st;
    if (::lstat(encoded(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return Stamp();
    return stampOf(st);
}

// Which file a name leads to: a rename keeps it; a copy, or another name of
// some other file put in its place, does not.
struct FileId {
    quint64 device = 0;
    quint64 inode = 0;  // 0: no regular file there

    bool operator==(const FileId &o) const { return device == o.device && inode == o.inode; }
    bool operator!=(const FileId &o) const { return !(*this == o); }
};

FileId idOf(const struct stat &st) { return {quint64(st.st_dev), quint64(st.st_ino)}; }

FileId idOf(const QString &path)
{
    struct stat st;
    if (::lstat(encoded(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return FileId();
    return idOf(st);
}

// One file the moves put in place: "<target>.tmp" takes the target's place,
// and what it replaces waits as "<target>.old" (with a table file, its
// rollback journal as "<target>-journal.old") until all are in place.
struct Move {
    QString target;          // a name in the folder
    bool hadTarget = false;  // the target was there when the moves were written down
    bool withJournal = false;
    Digest digest;           // of the temporary
    Stamp before;            // of the target when the moves were written down (size -1: none)
    bool beforeKnown = true; // false for a journal of the first form, which does not say
    FileId id;               // the target when the moves were written down: what "<target>.old" must be
    FileId journalId;        // the same of a table's rollback journal (inode 0: there was none)
    bool idsKnown = true;    // false for a journal of the earlier forms
};

// A move of a command, to a target in the folder as it is now.
Move moveTo(const QString &dir, const QString &target, bool withJournal)
{
    Move m;
    m.target = target;
    m.hadTarget = present(QDir(dir).filePath(target));
    m.withJournal = withJournal;
    return m;
}

struct Plan {
    bool undoing = false;
    QList<Move> moves;      // in order; a generation's record comes last
    QStringList removals;   // removed once every move is done: the older generations
};

QByteArray digestText(const Digest &d)
{
    return QByteArray::number(d.size) + ' ' + (d.size < 0 ? QByteArray(64, '0') : d.sha256);
}

QByteArray stampText(const Stamp &s) { return QByteArray::number(s.size) + ' ' + QByteArray::number(s.modifiedNs); }

QByteArray idText(const FileId &id) { return QByteArray::number(id.device) + ' ' + QByteArray::number(id.inode); }

// A journal of an earlier form, written again to say it is being undone,
// keeps its form: what it did not note stays unknown, where ids of 0 would
// read as files that are none and refuse every set-aside file.
QByteArray composeJournal(const Plan &plan)
{
    const bool withIds = std::all_of(plan.moves.cbegin(), plan.moves.cend(), [](const Move &m) { return m.idsKnown; });
    const bool withBefore =
        std::all_of(plan.moves.cbegin(), plan.moves.cend(), [](const Move &m) { return m.beforeKnown; });
    QByteArray out = withIds ? kJournalHeader : withBefore ? kJournalHeaderWithoutIds : kJournalHeaderWithoutBefore;
    out += '\n';
    out += plan.undoing ? "direction back\n" : "direction forward\n";
    for (const Move &m : plan.moves) {
        out += "move " + QByteArray(m.hadTarget ? "1 " : "0 ") + QByteArray(m.withJournal ? "1 " : "0 ")
               + digestText(m.digest) + ' ';
        if (withBefore)
            out += stampText(m.before) + ' ';
        if (withIds)
            out += idText(m.id) + ' ' + idText(m.journalId) + ' ';
        out += m.target.toUtf8() + '\n';
    }
    for (const QString &name : plan.removals)
        out += "remove " + name.toUtf8() + '\n';
    // The last line vouches for all before it.
    out += "end " + QCryptographicHash::hash(out, QCryptographicHash::Sha256).toHex() + '\n';
    return out;
}

enum class JournalRead { None, Read, Damaged };

JournalRead readJournal(const QString &dir, Plan *plan)
{
    const QString path = QDir(dir).filePath(JournalName());
    if (!present(path))
        return JournalRead::None;
    QFile f;
    if (!openOwnFile(f, path))
        return JournalRead::Damaged;
    const QByteArray all = f.readAll();
    const qsizetype end = all.lastIndexOf("\nend ");
    if (end < 0
        || all.mid(end + 1) != "end " + QCryptographicHash::hash(all.left(end + 1), QCryptographicHash::Sha256).toHex() + '\n')
        return JournalRead::Damaged;
    const QList<QByteArray> lines = all.left(end).split('\n');
    if (lines.size() < 2
        || (lines[0] != kJournalHeader && lines[0] != kJournalHeaderWithoutIds && lines[0] != kJournalHeaderWithoutBefore))
        return JournalRead::Damaged;
    const bool withIds = lines[0] == kJournalHeader;
    const bool withBefore = withIds || lines[0] == kJournalHeaderWithoutIds;
    if (lines[1] == "direction back")
        plan->undoing = true;
    else if (lines[1] != "direction forward")
        return JournalRead::Damaged;
    static const QRegularExpression move(
        QStringLiteral("^move ([01]) ([01]) (-?[0-9]{1,18}) ([0-9a-f]{64}) (\\S+)$"));
    static const QRegularExpression moveWithBefore(
        QStringLiteral("^move ([01]) ([01]) (-?[0-9]{1,18}) ([0-9a-f]{64}) (-?[0-9]{1,18}) (-?[0-9]{1,19}) (\\S+)$"));
    static const QRegularExpression moveWithIds(
        QStringLiteral("^move ([01]) ([01]) (-?[0-9]{1,18}) ([0-9a-f]{64}) (-?[0-9]{1,18}) (-?[0-9]{1,19}) "
                       "([0-9]{1,20}) ([0-9]{1,20}) ([0-9]{1,20}) ([0-9]{1,20}) (\\S+)$"));
    static const QRegularExpression removal(QStringLiteral("^remove (\\S+)$"));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]);
        QRegularExpressionMatch m = (withIds ? moveWithIds : withBefore ? moveWithBefore : move).match(line);
        const QString target = m.captured(withIds ? 11 : withBefore ? 7 : 5);
        if (m.hasMatch() && movableName(target)) {
            Move read;
            read.target = target;
            read.hadTarget = m.captured(1) == u'1';
            read.withJournal = m.captured(2) == u'1';
            read.digest = Digest{m.captured(3).toLongLong(), m.captured(4).toLatin1()};
            read.beforeKnown = withBefore;
            if (withBefore)
                read.before = Stamp{m.captured(5).toLongLong(), m.captured(6).toLongLong()};
            read.idsKnown = withIds;
            if (withIds) {
                read.id = FileId{m.captured(7).toULongLong(), m.captured(8).toULongLong()};
                read.journalId = FileId{m.captured(9).toULongLong(), m.captured(10).toULongLong()};
            }
            plan->moves << read;
            continue;
        }
        m = removal.match(line);
        if (m.hasMatch() && (ParseCopyName(m.captured(1)) || isRecordName(m.captured(1)))) {
            plan->removals << m.captured(1);
            continue;
        }
        return JournalRead::Damaged;
    }
    return JournalRead::Read;
}

// Written whole beside its place and renamed in, so that it is there complete or not at all.
QString writeJournal(const QString &dir, const Plan &plan)
{
    const QString path = QDir(dir).filePath(JournalName());
    QString error = writeFlushed(tempOf(path), composeJournal(plan));
    if (error.isEmpty())
        error = renameFile(tempOf(path), path);
    syncFolder(dir);
    return error;
}

// The names a plan renames, removes or reads, each of which must be one of
// the folder's own regular files where it is present: the moves never put a
// link in a data file's place, nor act on anything but a file.
QStringList namesOf(const QString &dir, const Move &m)
{
    const QString target = QDir(dir).filePath(m.target);
    QStringList names{target, tempOf(target), asideOf(target)};
    if (m.withJournal)
        names << journalOf(target) << asideOf(journalOf(target));
    return names;
}

QString notOwnFile(const QString &dir, const Plan &plan)
{
    for (const Move &m : plan.moves)
        for (const QString &path : namesOf(dir, m))
            if (present(path) && !regularFile(path))
                return QStringLiteral("%1 is not a file").arg(path);
    return QString();
}

// Where a temporary is gone, its move is done only when the target holds what
// the temporary held; anything else (a temporary removed before its move)
// cannot be carried forward.
bool moveDoneOrWaiting(const QString &dir, const Move &m)
{
    const QString target = QDir(dir).filePath(m.target);
    return present(tempOf(target)) ? digestOf(tempOf(target)) == m.digest : digestOf(target) == m.digest;
}

// Puts every temporary still waiting in its target's place, the target (and
// a table's rollback journal, which must not be played into the new file)
// set aside first. Each step is found undone or done by the names present,
// so a run killed anywhere here goes on where it stopped.
Result moveIn(const QString &dir, const Plan &plan)
{
    const QDir folder(dir);
    for (const Move &m : plan.moves) {
        const QString target = folder.filePath(m.target);
        if (!present(tempOf(target))) {
            if (digestOf(target) == m.digest)
                continue;
            return {Status::WriteFailed, dataFileOf(m.target),
                    QStringLiteral("%1 is gone and %2 does not hold it").arg(tempOf(target), target)};
        }
        QString error;
        if (m.withJournal && present(journalOf(target)))
            error = renameFile(journalOf(target), asideOf(journalOf(target)));
        if (error.isEmpty() && present(target))
            error = renameFile(target, asideOf(target));
        if (error.isEmpty())
            error = renameFile(tempOf(target), target);
        if (!error.isEmpty())
            return {Status::WriteFailed, dataFileOf(m.target), error};
    }
    syncFolder(dir);
    return Result{};
}

QString removeJournal(const QString &dir)
{
    const QString error = removeFile(QDir(dir).filePath(JournalName()));
    syncFolder(dir);
    return error;
}

// Once every move is done: what was set aside and the older generations go,
// and the journal last.
Result cleanUp(const QString &dir, const Plan &plan)
{
    const QDir folder(dir);
    for (const Move &m : plan.moves)
        for (const QString &aside : {asideOf(folder.filePath(m.target)), asideOf(journalOf(folder.filePath(m.target)))})
            if (regularFile(aside))
                removeFile(aside);
    Result result;
    for (const QString &name : plan.removals)
        if (present(folder.filePath(name)) && !removeFile(folder.filePath(name)).isEmpty() && result.ok())
            result = {Status::OldCopiesLeft, name, QString()};
    syncFolder(dir);
    const QString error = removeJournal(dir);
    if (!error.isEmpty())
        return {Status::PutBackFailed, QString(), error};
    return result;
}

// Whether the file at a set-aside name is the one set aside there: the very
// file (its device and inode as noted), or, since a file system mounted again
// numbers its files anew (a stick plugged in again gets another device, vfat
// and exFAT give inodes per mount), a file of the folder's own with the size
// and time noted for it. One of the folder's own has a single name: another
// name of a file outside has two while the outside one is there.
bool isSetAsideFile(const QString &aside, const FileId &id, const Stamp &before)
{
    struct stat st;
    if (::lstat(encoded(aside).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (id.inode != 0 && idOf(st) == id)
        return true;
    return before.size >= 0 && st.st_nlink == 1 && stampOf(st) == before;
}

// A set-aside name that holds another file than the one the moves set aside
// there (another name of a table from elsewhere, put there by hand): putting
// it back would make that file the live one, and lose what was set aside.
// Empty when every set-aside name present holds its own file, and for a
// journal of the earlier forms, which does not say. (A table's rollback
// journal set aside has no size and time noted: only its ids tell it.)
QString foreignSetAside(const QString &dir, const Move &m)
{
    if (!m.idsKnown)
        return QString();
    const QString target = QDir(dir).filePath(m.target);
    struct SetAside {
        QString name;
        FileId id;
        Stamp before;
    };
    QList<SetAside> asides{{asideOf(target), m.hadTarget ? m.id : FileId(), m.hadTarget ? m.before : Stamp()}};
    if (m.withJournal)
        asides.append({asideOf(journalOf(target)), m.journalId, Stamp()});
    for (const SetAside &aside : asides)
        if (present(aside.name) && !isSetAsideFile(aside.name, aside.id, aside.before))
            return QStringLiteral("%1 is not the file that was set aside").arg(aside.name);
    return QString();
}

// Before anything is put back: every target can be brought back to what it
// held when the moves were written down. Where its set-aside file is there,
// that file is what it held (when it is the very file set aside); where not,
// the target must still be the file it was: the same size and time, or at
// least not the bytes that replaced it (a copy of the folder keeps no times).
// A set-aside file gone (removed by hand or by a cleaning tool) after its
// target was replaced leaves nothing to put back.
QString cannotPutBack(const QString &dir, const Plan &plan)
{
    const QDir folder(dir);
    for (const Move &m : plan.moves) {
        const QString target = folder.filePath(m.target);
        if (const QString foreign = foreignSetAside(dir, m); !foreign.isEmpty())
            return foreign;
        if (present(asideOf(target)))
            continue;
        if (!m.hadTarget) {
            if (present(tempOf(target)) && present(target))
                return QStringLiteral("%1 was not there before").arg(target);
            continue;
        }
        const Stamp now = stampOf(target);
        if (now.size < 0 || ((!m.beforeKnown || now != m.before) && digestOf(target) == m.digest))
            return QStringLiteral("%1 is not the file it replaced, and %2 is gone").arg(target, asideOf(target));
    }
    return QString();
}

// Puts back what the moves replaced and removes what they brought. The
// journal says so first: after any temporary is gone, only undoing can go on.
Result undo(const QString &dir, Plan plan, const QString &cause)
{
    auto stuck = [&](const QString &error) {
        return Result{Status::PutBackFailed, QString(), cause.isEmpty() ? error : cause + QStringLiteral("; ") + error};
    };
    if (const QString error = cannotPutBack(dir, plan); !error.isEmpty())
        return stuck(error);
    if (!plan.undoing) {
        plan.undoing = true;
        const QString error = writeJournal(dir, plan);
        if (!error.isEmpty())
            return stuck(error);
    }
    const QDir folder(dir);
    for (const Move &m : plan.moves) {
        const QString target = folder.filePath(m.target);
        QString error;
        if (present(asideOf(target)))
            error = renameFile(asideOf(target), target);
        if (error.isEmpty() && m.withJournal && present(asideOf(journalOf(target))))
            error = renameFile(asideOf(journalOf(target)), journalOf(target));
        if (error.isEmpty() && !m.hadTarget && !present(tempOf(target)) && present(target))
            error = removeFile(target);
        if (!error.isEmpty())
            return stuck(error);
    }
    for (const Move &m : plan.moves) {
        const QString temp = tempOf(folder.filePath(m.target));
        const QString error = present(temp) ? removeFile(temp) : QString();
        if (!error.isEmpty())
            return stuck(error);
    }
    syncFolder(dir);
    const QString error = removeJournal(dir);
    return error.isEmpty() ? Result{} : stuck(error);
}

// What a killed run leaves that no journal needs: a temporary is only ever a
// copy of a file still in its place (SQLite's journal of one goes with it),
// and a set-aside copy only a spare. A live file set aside without a journal
// is left alone; it may be all that is left of it.
bool leftoverName(const QString &name)
{
    for (const QString &suffix : {kTempSuffix, kTempSuffix + kJournalSuffix}) {
        if (!name.endsWith(suffix))
            continue;
        const QString base = name.chopped(suffix.size());
        if (movableName(base) || base == JournalName() || base == kCopyTargets)
            return true;
    }
    if (name.endsWith(kAsideSuffix)) {
        const QString base = name.chopped(kAsideSuffix.size());
        return ParseCopyName(base) || isRecordName(base);
    }
    return false;
}

void removeLeftovers(const QString &dir)
{
    const QDir folder(dir);
    bool removed = false;
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (leftoverName(name) && removableName(folder.filePath(name))) {
            removeFile(folder.filePath(name));
            removed = true;
        }
    if (removed)
        syncFolder(dir);
}

Result finishInterrupted(const QString &dir)
{
    Plan plan;
    Result result;
    switch (readJournal(dir, &plan)) {
    case JournalRead::None:
        break;
    case JournalRead::Damaged:
        return {Status::PutBackFailed, JournalName(), QStringLiteral("the journal %1 cannot be read").arg(JournalName())};
    case JournalRead::Read: {
        // Nothing is renamed that is not a file of the folder's own.
        if (const QString error = notOwnFile(dir, plan); !error.isEmpty())
            return {Status::PutBackFailed, QString(), error};
        // Forward only with every move done or its temporary waiting as it was written down.
        const bool whole = std::all_of(plan.moves.cbegin(), plan.moves.cend(),
                                       [&](const Move &m) { return moveDoneOrWaiting(dir, m); });
        if (plan.undoing || !whole) {
            result = undo(dir, plan, QString());
        } else {
            result = moveIn(dir, plan);
            result = result.ok() ? cleanUp(dir, plan) : undo(dir, plan, result.detail);
        }
        if (result.status == Status::PutBackFailed)
            return result;
        break;
    }
    }
    removeLeftovers(dir);
    return result;
}

// Writes the moves down, then carries them out. A move that fails is undone
// with the others; what cannot be undone stays written down for the next start.
Result carryOut(const QString &dir, const Plan &plan)
{
    syncFolder(dir);
    const QString error = writeJournal(dir, plan);
    if (!error.isEmpty()) {
        removeLeftovers(dir);
        return {Status::WriteFailed, QString(), error};
    }
    const Result moved = moveIn(dir, plan);
    if (!moved.ok()) {
        const Result undone = undo(dir, plan, moved.detail);
        return undone.ok() ? moved : undone;
    }
    return cleanUp(dir, plan);
}

// Before anything is written: each target is a file or absent, and nothing
// lies where a temporary or a set-aside file will go. Each target's size and
// time are noted, so that an undoing can tell that it is the file it was, and
// which file it is (and its rollback journal), so that an undoing puts back
// only that file from its set-aside name.
Result clearWay(const QString &dir, QList<Move> &moves)
{
    const QDir folder(dir);
    for (Move &m : moves) {
        const QString target = folder.filePath(m.target);
        QStringList mustBeFiles{target};
        QStringList mustBeFree{tempOf(target), journalOf(tempOf(target)), asideOf(target)};
        if (m.withJournal) {
            mustBeFiles << journalOf(target);
            mustBeFree << asideOf(journalOf(target));
        }
        for (const QString &path : mustBeFiles)
            if (present(path) && !regularFile(path))
                return {Status::WriteFailed, dataFileOf(m.target), notRenamedAt(path), true};
        for (const QString &path : mustBeFree)
            if (present(path))
                return {Status::WriteFailed, dataFileOf(m.target), QStringLiteral("%1 is in the way").arg(path)};
        if (m.hadTarget && (m.before = stampOf(target)).size < 0)
            return {Status::WriteFailed, dataFileOf(m.target), QStringLiteral("%1 cannot be read").arg(target)};
        m.id = m.hadTarget ? idOf(target) : FileId();
        m.journalId = m.withJournal ? idOf(journalOf(target)) : FileId();
    }
    return Result{};
}

void removeTemps(const QString &dir, const QList<Move> &moves)
{
    const QDir folder(dir);
    for (const Move &m : moves) {
        const QString temp = tempOf(folder.filePath(m.target));
        for (const QString &path : {temp, journalOf(temp)})
            if (removableName(path))
                removeFile(path);
    }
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

// Writes the temporaries of copies taken byte for byte from the generation
// (restore, manual copy) and checks each: against the record, or as today.
Result writeCopiedTemps(const QString &fromDir, const Generation &generation, const QString &toDir,
                        QList<Move> &moves, const QStringList &sources, const QMap<QString, Digest> &recorded,
                        Steps &steps)
{
    const QDir from(fromDir), to(toDir);
    for (qsizetype i = 0; i < moves.size(); ++i) {
        Move &m = moves[i];
        const QString copy = sources[i];
        const QString name = dataFileOf(copy);
        const bool vouched = generation.hasRecord && recorded.contains(copy);
        const QString temp = tempOf(to.filePath(m.target));
        Result made = makeTemp(name, from.filePath(copy), temp, CopyKind::Bytes, vouched);
        if (made.ok()) {
            m.digest = digestOf(temp);
            if (m.digest.size < 0 || (vouched && m.digest != recorded.value(copy)))
                made = {Status::WriteFailed, name, QStringLiteral("read back differs")};
        }
        if (!made.ok()) {
            removeTemps(toDir, moves);
            return made;
        }
        steps.Next();
    }
    return Result{};
}

// The last steps of a restore and a manual copy: the copies (sources, in
// the order of the moves) written as temporaries where the moves go, then
// put in place.
Result bringIn(const QString &fromDir, const Generation &generation, const QString &toDir, Plan &plan,
               const QStringList &sources, const QMap<QString, Digest> &recorded, const Progress &progress)
{
    const Result way = clearWay(toDir, plan.moves);
    if (!way.ok())
        return way;
    Steps steps(progress, plan.moves.size() + 1);
    const Result written = writeCopiedTemps(fromDir, generation, toDir, plan.moves, sources, recorded, steps);
    if (!written.ok())
        return written;
    const Result result = carryOut(toDir, plan);
    if (!result.ok())
        return result;
    steps.Next();
    steps.Finish();
    return result;
}

// The start folder's note of the folders a manual copy is writing into: one
// path a line.
QStringList readCopyTargets(const QString &dir)
{
    const QString path = QDir(dir).filePath(kCopyTargets);
    QFile f;
    if (!openOwnFile(f, path))
        return {};
    QStringList targets;
    for (const QByteArray &line : f.read(1 << 20).split('\n'))
        if (!line.isEmpty() && !targets.contains(QString::fromUtf8(line)))
            targets << QString::fromUtf8(line);
    return targets;
}

// Replaces the note whole (written beside it and renamed in); without
// targets the note goes.
QString writeCopyTargets(const QString &dir, const QStringList &targets)
{
    const QString path = QDir(dir).filePath(kCopyTargets);
    QString error;
    if (targets.isEmpty()) {
        error = present(path) ? removeFile(path) : QString();
    } else {
        error = writeFlushed(tempOf(path), targets.join(QLatin1Char('\n')).toUtf8() + '\n');
        if (error.isEmpty())
            error = renameFile(tempOf(path), path);
    }
    syncFolder(dir);
    return error;
}

// The manual copy's work in its target, once the target is held and noted.
Result copyInto(const QString &dir, const Generation &generation, const QMap<QString, Digest> &recorded,
                const QString &targetDir, const Progress &progress)
{
    const Result leftover = finishInterrupted(targetDir);
    if (leftover.status == Status::PutBackFailed)
        return leftover;
    QStringList names = generation.CopyNames();
    // The record goes along, last, as in the start folder.
    if (generation.hasRecord)
        names << RecordName(generation.prefix);
    Plan plan;
    for (const QString &name : names)
        plan.moves << moveTo(targetDir, name, false);
    return bringIn(dir, generation, targetDir, plan, names, recorded, progress);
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

QString RecordName(const QString &prefix) { return CopyName(prefix, kRecordFile); }

QString JournalName() { return QStringLiteral("kovsystem.journal"); }

void SetOperationHook(OperationHook hook) { operationHook() = std::move(hook); }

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
        } else if (isRecordName(name)) {
            listing.records << name;
        }
    }
    for (Generation &g : listing.generations) {
        std::sort(g.fileNames.begin(), g.fileNames.end(),
                  [&](const QString &a, const QString &b) { return data.indexOf(a) < data.indexOf(b); });
        g.hasRecord = listing.records.contains(RecordName(g.prefix));
    }
    return listing;
}

Result CheckHeldFolder(const QString &dir)
{
    if (host::IsHeldFolder(dir))
        return Result{};
    return {Status::WriteFailed, QString(), host::NotHeldReason(dir)};
}

Result Backup(const QString &dir, const QDate &date, const Progress &progress)
{
    if (const Result held = CheckHeldFolder(dir); !held.ok())
        return held;
    startCounting();
    const Result leftover = finishInterrupted(dir);
    if (leftover.status == Status::PutBackFailed)
        return leftover;
    const Listing listing = List(dir);
    if (listing.liveFiles.isEmpty())
        return {Status::NoLiveFiles, QString(), QString()};
    // The listing holds regular files and links to them: a FIFO, folder,
    // socket or device at a data file's name is told from a name left empty.
    for (const QString &name : DataFileNames())
        if (!listing.liveFiles.contains(name)) {
            const QString path = QDir(dir).filePath(name);
            const bool notAFile = host::LookAt(path, host::Links::Follow).NotAFile();
            return {Status::LiveFileMissing, name, notAFile ? host::NotARegularFileAt(path) : QString(), notAFile};
        }
    if (!date.isValid())
        return {Status::WriteFailed, QString(), QStringLiteral("no valid date")};

    const QString prefix = DatePrefix(date);
    const QDir folder(dir);
    Plan plan;
    for (const QString &name : DataFileNames())
        plan.moves << moveTo(dir, CopyName(prefix, name), false);
    // The record comes last: a generation with its record is complete.
    plan.moves << moveTo(dir, RecordName(prefix), false);
    for (const QStringList &names : {listing.copies, listing.records})
        for (const QString &name : names)
            if (!name.startsWith(prefix + QLatin1Char('_')))
                plan.removals << name;
    const Result way = clearWay(dir, plan.moves);
    if (!way.ok())
        return way;

    Steps steps(progress, plan.moves.size() + 1);
    QList<QPair<QString, Digest>> recorded;
    for (qsizetype i = 0; i + 1 < plan.moves.size(); ++i) {
        Move &m = plan.moves[i];
        const QString name = DataFileNames().at(i);
        const QString temp = tempOf(folder.filePath(m.target));
        Result made = makeTemp(name, folder.filePath(name), temp, CopyKind::Snapshot, false);
        if (made.ok()) {
            m.digest = digestOf(temp);
            if (m.digest.size < 0)
                made = {Status::WriteFailed, name, QStringLiteral("cannot be read back")};
        }
        if (!made.ok()) {
            removeTemps(dir, plan.moves);
            return made;
        }
        recorded << qMakePair(m.target, m.digest);
        steps.Next();
    }
    Move &record = plan.moves.last();
    const QString recordTemp = tempOf(folder.filePath(record.target));
    QString error = writeFlushed(recordTemp, composeRecord(recorded));
    if (error.isEmpty() && (record.digest = digestOf(recordTemp)).size < 0)
        error = QStringLiteral("cannot be read back");
    if (!error.isEmpty()) {
        removeTemps(dir, plan.moves);
        return {Status::WriteFailed, kRecordFile, error};
    }
    steps.Next();

    const Result result = carryOut(dir, plan);
    if (!result.ok() && result.status != Status::OldCopiesLeft)
        return result;
    steps.Next();
    if (result.ok())
        steps.Finish();
    return result;
}

Result Restore(const QString &dir, const Progress &progress)
{
    if (const Result held = CheckHeldFolder(dir); !held.ok())
        return held;
    startCounting();
    const Result leftover = finishInterrupted(dir);
    if (leftover.status == Status::PutBackFailed)
        return leftover;
    const Listing listing = List(dir);
    const Result single = singleGeneration(listing);
    if (!single.ok())
        return single;
    if (listing.liveFiles.isEmpty())
        return {Status::NoLiveFiles, QString(), QString()};
    const Generation &generation = listing.generations.first();
    QMap<QString, Digest> recorded;
    // A copy its record lists is damaged when it is gone, a table's or a settings file's alike.
    if (generation.hasRecord)
        if (const Result read = readRecord(dir, generation, &recorded); !read.ok())
            return read;
    for (const QString &table : TableFileNames())
        if (!generation.fileNames.contains(table))
            return {Status::TableCopyMissing, table, QString()};
    const Result checked = checkCopies(dir, generation, &recorded);
    if (!checked.ok())
        return checked;

    Plan plan;
    for (const QString &name : generation.fileNames)
        plan.moves << moveTo(dir, name, !tableNameOf(name).isEmpty());
    return bringIn(dir, generation, dir, plan, generation.CopyNames(), recorded, progress);
}

Result CopyOut(const QString &dir, const QString &targetDir, const Progress &progress)
{
    if (const Result held = CheckHeldFolder(dir); !held.ok())
        return held;
    startCounting();
    const QFileInfo target(targetDir);
    if (!target.isDir() || target.canonicalFilePath() == QFileInfo(dir).canonicalFilePath())
        return {Status::TargetUnusable, QString(), targetDir};
    const QString targetPath = target.canonicalFilePath();
    const Listing listing = List(dir);
    const Result single = singleGeneration(listing);
    if (!single.ok())
        return single;
    const Generation &generation = listing.generations.first();
    QMap<QString, Digest> recorded;
    const Result checked = checkCopies(dir, generation, &recorded);
    if (!checked.ok())
        return checked;
    // A folder that a running program holds is its data folder: its start
    // and its commands would take this copy's moves for their own.
    core::TFolderLock lock;
    if (lock.Take(targetPath) == core::TFolderLock::Outcome::Busy)
        return {Status::TargetUnusable, QString(), targetPath + QStringLiteral(": ") + lock.Error()};
    // Noted before anything is written there, so that the next start can
    // finish what a kill leaves in the target; the note goes with the
    // target's journal.
    const QStringList targets = readCopyTargets(dir);
    if (!targets.contains(targetPath)) {
        if (const QString error = writeCopyTargets(dir, targets + QStringList{targetPath}); !error.isEmpty())
            return {Status::WriteFailed, QString(), error};
    }
    const Result result = copyInto(dir, generation, recorded, targetPath, progress);
    if (!present(QDir(targetPath).filePath(JournalName()))) {
        QStringList left = readCopyTargets(dir);
        left.removeAll(targetPath);
        writeCopyTargets(dir, left);
    }
    return result;
}

Result CheckRecordedCopies(const QString &dir)
{
    const Listing listing = List(dir);
    if (!listing.HasCopies() || listing.SeveralGenerations() || !listing.generations.first().hasRecord)
        return Result{};
    QMap<QString, Digest> recorded;
    return readRecord(dir, listing.generations.first(), &recorded);
}

QString CopyTargetsName() { return kCopyTargets; }

Result FinishInterrupted(const QString &dir, QStringList *unfinishedTargets)
{
    startCounting();
    const Result result = finishInterrupted(dir);
    if (result.status == Status::PutBackFailed)
        return result;
    const QStringList targets = readCopyTargets(dir);
    QStringList left;
    for (const QString &target : targets) {
        core::TFolderLock lock;
        if (!QFileInfo(target).isDir() || lock.Take(target) == core::TFolderLock::Outcome::Busy
            || finishInterrupted(target).status == Status::PutBackFailed)
            left << target;
    }
    if (left != targets || (left.isEmpty() && present(QDir(dir).filePath(kCopyTargets))))
        writeCopyTargets(dir, left);
    if (unfinishedTargets)
        *unfinishedTargets = left;
    return result;
}

}  // namespace backup
