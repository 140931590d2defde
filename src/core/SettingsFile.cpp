#include "core/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "core/MainState.h"
#include "platform/db/Field.h"
#include "platform/host/HeldFolder.h"
#include "platform/host/RegularFile.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/Dialogs.h"

namespace settings {

namespace {

std::function<void(int)> &exitHandler()
{
    static std::function<void(int)> handler = [](int code) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(code);
    };
    return handler;
}

void reportToStderr(const QString &text, const QString &systemError)
{
    const QByteArray line = (text + QStringLiteral(": ") + systemError + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Whether the name holds something a store must not replace: anything but a
// regular file or a link to one. A rename over a FIFO or a device would take
// it away from whoever put it there, and no rename replaces a folder. Nor
// is a name replaced that cannot be looked at (a link leading nowhere).
bool holdsOtherThanAFile(const QString &path, QString *error)
{
    const host::FileAtName at = host::LookAt(path, host::Links::Follow);
    if (at.kind != host::FileAtName::Kind::Other)
        return false;
    *error = at.reason;
    return true;
}

bool holdsNothing(const QString &path)
{
    return host::LookAt(path, host::Links::Refuse).kind == host::FileAtName::Kind::None;
}

enum class WriteResult { Ok, CannotCreate, WriteFailed };

// QSaveFile::write only fills Qt's buffer, and commit() may replace the old
// file although flushing that buffer failed (a full disk, a file size limit):
// the bytes are flushed and synced here, and the temporary must hold every
// one of them, before anything replaces the old file.
bool writeWhole(QSaveFile &file, const QByteArray &content, QString *error)
{
    if (file.write(content) != content.size() || !file.flush()) {
        *error = file.errorString();
        return false;
    }
    if (::fsync(file.handle()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st;
    if (::fstat(file.handle(), &st) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (qint64(st.st_size) != content.size()) {
        *error = QStringLiteral("%1 of %2 bytes written").arg(qint64(st.st_size)).arg(content.size());
        return false;
    }
    return true;
}

// Writes the content through a temporary file that replaces the target only
// when the whole content reached it.
WriteResult writeAtomically(const QString &path, const QByteArray &content, QString *error)
{
    if (holdsOtherThanAFile(path, error))
        return WriteResult::CannotCreate;
    // A file without any write permission is read-only, whoever runs the program.
    // WriteUser is left out: Qt fills it from access(), which always allows root.
    QFileInfo existing(path);
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (existing.exists() && !(existing.permissions() & writeBits)) {
        *error = QStringLiteral("file is read-only");
        return WriteResult::WriteFailed;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return WriteResult::CannotCreate;
    }
    if (MainState)
        MainState->SettingsFileHandle = file.handle();
    const bool whole = writeWhole(file, content, error);
    if (MainState)
        MainState->SettingsFileHandle = 0;
    if (!whole) {
        file.cancelWriting();
        return WriteResult::WriteFailed;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return WriteResult::WriteFailed;
    }
    return WriteResult::Ok;
}

bool lastValueTooLong(const SettingsFileDef &setting, const QStringList &values)
{
    const QString last = values.isEmpty() ? QString() : values.last();
    return ui::Cp932Length(last + QLatin1Char(',')) >= setting.limit;
}

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// Whether the rest of the file holds line breaks only: 1 yes, 0 no, -1 a
// read failed (see errno).
int onlyLineBreaksFollow(int fd)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            return 1;
        if (!std::all_of(buffer, buffer + n, isLineBreak))
            return 0;
    }
}

struct FileValues {
    bool read = false;  // false: no regular file the program can read, see error
    QStringList values;
    QString error;
};

// Reads at most the file's limit, whatever the file's size, and the line
// breaks after it. Line breaks at the file's very end (a text editor's, after
// the last comma) belong to no value. A longer file is cut at its last comma
// within the limit, so that a value cut in two does not count; a file within
// the limit keeps a value after its last comma.
FileValues readFile(const QString &path, const SettingsFileDef &setting)
{
    FileValues out;
    // Opened without blocking (a FIFO would wait for a writer for good), and
    // read only when it is a regular file or a link to one.
    const int fd = host::OpenRegularFile(path, &out.error);
    if (fd < 0)
        return out;
    QByteArray bytes(qsizetype(setting.limit) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.error = systemError();
            ::close(fd);
            return out;
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    // A file that goes past its limit with line breaks only is within it.
    bool longer = bytes.size() > setting.limit;
    if (longer && isLineBreak(bytes.back())) {
        const int breaks = onlyLineBreaksFollow(fd);
        if (breaks < 0) {
            out.error = systemError();
            ::close(fd);
            return out;
        }
        longer = breaks == 0;
    }
    ::close(fd);
    out.read = true;
    if (!longer) {
        while (!bytes.isEmpty() && isLineBreak(bytes.back()))
            bytes.chop(1);
    } else {
        bytes.truncate(setting.limit);
        // The program never writes a password file this long. Its first value
        // may still be a whole hash; what was read, commas and all, is one
        // value instead, with a comma after it: longer than any password and
        // holding a comma no hash holds, it matches nothing typed, and so
        // does the hash of it that the next store writes.
        if (setting.overLongLocks) {
            out.values = QStringList{ui::FromCp932(bytes) + QLatin1Char(',')};
            return out;
        }
        bytes.truncate(bytes.lastIndexOf(',') + 1);
    }
    out.values = SplitValues(ui::FromCp932(bytes));
    return out;
}

// The load's reading: a file it cannot read ends the start, and whatever is
// at the name stays there.
QStringList readValues(const QString &path, const SettingsFileDef &setting)
{
    const FileValues file = readFile(path, setting);
    if (!file.read) {
        const QString text = QStringLiteral("既存KOV環境設定OPEN失敗・・・");
        ui::ShowMessage(text);
        reportToStderr(text, file.error);
        ExitProcess(1);
        return {};
    }
    return file.values;
}

// Whether a settings file keeps the value as it is: a comma would end it
// at the next read.
bool keepsValue(const QString &value) { return StorableText(value) && !value.contains(QLatin1Char(',')); }

// Where the value first breaks that rule: a character no stored text may
// hold, one code page 932 lacks, or a comma; -1 when no one character does.
qsizetype firstRefused(const QString &value)
{
    for (qsizetype i = 0; i < value.size();) {
        const qsizetype n = value[i].isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate() ? 2 : 1;
        const QString c = value.mid(i, n);
        if (c == QLatin1String(",") || !StorableText(c))
            return i;
        i += n;
    }
    return -1;
}

// Whether the file already holds the values the owner would store.
bool sameValues(const SettingsFileDef &setting, QStringList held, QStringList values)
{
    if (setting.ownerSorts) {
        std::sort(held.begin(), held.end());
        std::sort(values.begin(), values.end());
    }
    return held == values;
}

}  // namespace

SettingsFileDef DepartmentFile() { return {QStringLiteral("kovsystem01.kov"), 4096, false, false, true}; }
SettingsFileDef WorkPeriodFile() { return {QStringLiteral("kovsystem02.kov"), 20, false, false, false}; }
SettingsFileDef PasswordFile() { return {QStringLiteral("kovsystem03.kov"), 2048, true, true, false}; }

void ExitProcess(int code) { exitHandler()(code); }

void SetExitHandler(std::function<void(int)> handler) { exitHandler() = std::move(handler); }

QString NotSavedMessage(const QString &fileName)
{
    return QStringLiteral("▼ 設定ファイル〔%1〕を保存できませんでした．．．\r\n\r\n変更した設定は保存されていません．").arg(fileName);
}

QString NotSavedMessage(const QString &fileName, const QString &refusedValue)
{
    return QStringLiteral("▼ 設定ファイル〔%1〕を保存できませんでした．．．\r\n\r\n保存できない値：'%2'\r\n\r\n"
                          "変更した設定は保存されていません．")
        .arg(fileName, db::QuotedText(refusedValue, firstRefused(refusedValue)));
}

QStringList RemoveStaleTemporaryFiles(const QString &dir)
{
    // The store writes through QSaveFile, whose temporary file (where the file
    // system cannot keep it nameless) is the target's name, a dot and six
    // random letters.
    QStringList removed;
    const QDir folder(dir);
    for (const SettingsFileDef &setting : {DepartmentFile(), WorkPeriodFile(), PasswordFile()}) {
        const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(setting.fileName)
                                         + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
        for (const QString &name : folder.entryList({setting.fileName + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
            if (pattern.match(name).hasMatch() && QFile::remove(folder.filePath(name)))
                removed << folder.filePath(name);
    }
    return removed;
}

QStringList SplitValues(const QString &text)
{
    QStringList out;
    for (const QString &token : text.split(QLatin1Char(',')))
        if (!token.isEmpty())
            out << token;
    return out;
}

QByteArray Compose(const QStringList &values)
{
    QByteArray out;
    for (const QString &v : values)
        out += ui::ToCp932(v + QLatin1Char(','));
    return out;
}

bool FitsLimit(const SettingsFileDef &setting, const QStringList &values)
{
    return Compose(values).size() <= setting.limit;
}

bool StorableText(const QString &text)
{
    return !db::HasUnstorableCharacter(text) && ui::Cp932Holds(text);
}

QString FormatProblem(const QByteArray &file)
{
    // Line breaks at the very end are no part of the file's values.
    QByteArray bytes = file;
    while (!bytes.isEmpty() && isLineBreak(bytes.back()))
        bytes.chop(1);
    if (bytes.isEmpty())
        return QString();
    for (const char c : bytes)
        if (uchar(c) < 0x20 || uchar(c) == 0x7F)
            return QStringLiteral("control character 0x%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    if (!bytes.endsWith(','))
        return QStringLiteral("the last value has no comma");
    // Bytes the code page cannot read come back as other bytes.
    if (ui::ToCp932(ui::FromCp932(bytes)) != bytes)
        return QStringLiteral("not code page 932 text");
    return QString();
}

QStringList Load(const QString &startDir, const SettingsFileDef &setting, const std::function<QStringList()> &currentValues,
                 bool atStart)
{
    QDir::setCurrent(startDir);
    const QString path = QDir(startDir).filePath(setting.fileName);
    if (holdsNothing(path)) {
        QStringList values;
        QByteArray content;
        try {
            values = currentValues();
            content = Compose(values);
        } catch (...) {
            ui::MessageDlg(QStringLiteral("環境設定時エラー\n\n連絡先：Marlune"), ui::MsgType::Error, ui::mbOK);
            ExitProcess(1);
            return {};
        }
        QString error;
        switch (writeAtomically(path, content, &error)) {
        case WriteResult::CannotCreate: {
            const QString text = QStringLiteral("KOV環境設定ファイル作成失敗・・・");
            ui::ShowMessage(text);
            reportToStderr(text, error);
            ExitProcess(1);
            return {};
        }
        case WriteResult::WriteFailed:
            QFile::remove(path);
            ui::MessageDlg(QStringLiteral("環境設定時エラー\n\n連絡先：Marlune"), ui::MsgType::Error, ui::mbOK);
            ExitProcess(1);
            return {};
        case WriteResult::Ok:
            break;
        }
        if (lastValueTooLong(setting, values)) {
            ui::ShowMessage(atStart && setting.shortStackMessage ? QStringLiteral("STACK ERROR!!\r\nCALL KOV_HEAD,Please！")
                                                              : QStringLiteral("ARRAYSZ STACK ERROR!!\r\nCALL KOV_HEAD,Please！"));
            ExitProcess(1);
            return {};
        }
    }
    return readValues(path, setting);
}

namespace {
bool storesHeld = false;
}

void HoldStores(bool on) { storesHeld = on; }
bool StoresHeld() { return storesHeld; }

QStringList Store(const QString &startDir, const SettingsFileDef &setting, const QStringList &values)
{
    if (storesHeld)
        return values;
    // Written by path: a folder renamed while the program runs, and another put
    // at its path, would take the store. The window keeps what it holds.
    if (!host::IsHeldFolder(startDir)) {
        ui::ShowMessage(NotSavedMessage(setting.fileName));
        reportToStderr(NotSavedMessage(setting.fileName), host::NotHeldReason(startDir));
        return values;
    }
    QDir::setCurrent(startDir);
    const QString path = QDir(startDir).filePath(setting.fileName);
    QString error;
    const QByteArray content = Compose(values);
    // Every value stays one line as typed and one value, whoever stores it:
    // one read from an older file that breaks the rule is refused too, until
    // it is removed.
    const auto refused = std::find_if(values.cbegin(), values.cend(), [](const QString &v) { return !keepsValue(v); });
    // A file of its limit whose last value has no comma reads as values that
    // Compose writes a byte longer: written, the next start would read one
    // value less. Such a file keeps its bytes as long as the values are its own.
    bool stored = false;
    if (refused != values.cend()) {
        error = StorableText(*refused)
                    ? QStringLiteral("the value '%1' holds a comma, which would split it in two")
                          .arg(db::WithCodesShown(*refused))
                    : QStringLiteral("the value '%1' holds a character a settings file cannot keep as typed")
                          .arg(db::WithCodesShown(*refused));
    } else if (content.size() > setting.limit) {
        const FileValues held = readFile(path, setting);
        if (held.read && sameValues(setting, held.values, values))
            return held.values;
        error = QStringLiteral("%1 bytes, more than the file's limit of %2").arg(content.size()).arg(setting.limit);
    } else {
        stored = writeAtomically(path, content, &error) == WriteResult::Ok;
    }
    if (!stored) {
        ui::ShowMessage(refused != values.cend() ? NotSavedMessage(setting.fileName, *refused)
                                                 : NotSavedMessage(setting.fileName));
        reportToStderr(NotSavedMessage(setting.fileName), error);
        // With no file to go back to, the window keeps the values it held:
        // an empty list would drop the password and the departments.
        const FileValues old = readFile(path, setting);
        return old.read ? old.values : values;
    }
    if (lastValueTooLong(setting, values)) {
        ui::ShowMessage(QStringLiteral("ARRAYSZ STACK ERROR!!\r\nCALL KOV_HEAD,Please！"));
        ExitProcess(1);
        return {};
    }
    // What was written, as the next start reads it; a file swapped for
    // something else since is no reason to end the program.
    const FileValues written = readFile(path, setting);
    return written.read ? written.values : values;
}

}  // namespace settings
