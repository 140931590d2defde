#pragma once
// The three one-line settings files in the start folder: values, each followed
// by ",", in code page 932. Line breaks at a file's very end (a text editor
// leaves one) belong to no value; one anywhere else stays in its value. Each
// owner window loads its file while it is created and stores it when it is
// closed; it passes the start folder.
#include <QString>
#include <QStringList>
#include <functional>

namespace settings {

struct SettingsFileDef {
    QString fileName;
    int limit;  // bytes read and written; a last value (with its comma) this long or longer is refused
    bool shortStackMessage;  // the password file's creation at start says "STACK ERROR!!" only
    bool overLongLocks;      // a file longer than the limit is one value that no password matches
    bool ownerSorts;         // the owner lists the values sorted: their order is no change of the user's
};

SettingsFileDef DepartmentFile();  // kovsystem01.kov
SettingsFileDef WorkPeriodFile();  // kovsystem02.kov
SettingsFileDef PasswordFile();    // kovsystem03.kov

// Splits file text at every ","; empty pieces are skipped; text after the last comma counts.
QStringList SplitValues(const QString &text);
// The file content for the values: each value followed by ",".
QByteArray Compose(const QStringList &values);
// What keeps the bytes from being a settings file as Compose writes it (code
// page 932 text without control characters, each value ending in ","), line
// breaks at the very end aside; empty when nothing does. A copy cut short or
// overwritten with other bytes fails.
QString FormatProblem(const QByteArray &bytes);

// Whether the file for these values stays within the setting's limit.
bool FitsLimit(const SettingsFileDef &setting, const QStringList &values);
// Whether the text can be stored as it is: it holds no character a stored
// text may not hold (the file is one line) and reads back from code page 932
// as it was typed.
bool StorableText(const QString &text);

// Load: creates the file from currentValues when the name holds nothing, then
// reads it up to its limit and returns its values (a longer file is cut at its
// last comma within the limit; see overLongLocks). Only a regular file (or a
// link to one) is read, opened without blocking, so a FIFO or a folder at the
// name cannot hold the start. Any failure ends the process (exit code 1)
// after its message; nothing at the name is ever deleted.
QStringList Load(const QString &startDir, const SettingsFileDef &setting, const std::function<QStringList()> &currentValues,
                 bool atStart);

// Store: writes the values to a temporary file beside the old one and replaces
// it only when every byte is in the file and synced to the disk. Nothing is
// written when the name holds anything but a regular file (or nothing), when
// a value is not StorableText or holds a comma (the message names it, the
// reason on the error output names it whole), nor when the file would
// pass its limit: a file that already holds these values then keeps its
// bytes without a word. Otherwise, when the store fails, the
// old file stays and the user is told the setting was not saved. Returns the
// values read back from the file (the old ones after a failure), or the given
// ones when there is no file the program can read. Nothing is written, and
// the user is told so, when startDir no longer names the folder the program
// holds; the given values come back.
QStringList Store(const QString &startDir, const SettingsFileDef &setting, const QStringList &values);

// Removes the temporary files that a store cut short by a crash left beside
// the settings files in the folder ("kovsystem01.kov.AbCdEf"); returns them.
QStringList RemoveStaleTemporaryFiles(const QString &dir);

// Once a restore has put other settings files in place, what the windows hold
// is stale: while held, Store writes nothing and returns the values unchanged.
// A new run of the program starts without the hold.
void HoldStores(bool on = true);
bool StoresHeld();

// Ends the process with the exit code. Tests replace the handler.
void ExitProcess(int code);
void SetExitHandler(std::function<void(int)> handler);

// Message shown when a store fails.
QString NotSavedMessage(const QString &fileName);
// Message shown when the store refuses a value: it names the value as a
// message box quotes it (db::QuotedText), a comma counting as the refused
// character.
QString NotSavedMessage(const QString &fileName, const QString &refusedValue);

}  // namespace settings
