#pragma once
// The connection step's table work, apart from the windows it fills: the
// leftovers of a killed run cleared, the eleven table files checked in their
// fixed order, the connection opened, and the look-up rows the windows take
// from it. The main window's one-second step calls these and fills its own
// controls and those of the master form and the data window.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TDataModule1;

namespace core {

// The eleven table files in the order the step checks them, each with the
// message shown when it is the first that cannot be used.
QList<QPair<QString, QString>> TableFileChecks();

// The message of the first table file that is missing (looked for in the
// current folder, then the start folder) or whose columns differ from its
// table's; empty when all eleven can be used. A name that cannot be looked
// at, a symbolic link that leads nowhere or a loop of links among them, is
// no missing file: the look stops there, with the table's message, and
// names it on the standard error output ("<path>: a symbolic link that leads
// nowhere"), as it does what else stands at a table's name and is no file.
QString FirstUnusableTableMessage(const QString &startDir);

// Clears the leftovers of a killed run, checks the files and, when all can be
// used, connects the database, enables the data sources and opens the tables.
// False after the first unusable file's message (an error dialog): nothing is
// connected or opened then, and nothing is written. A start folder whose path
// no longer leads to the folder the program holds (host::IsHeldFolder) is
// refused first, with the first table's message, and nothing in either
// folder is touched.
bool OpenConnection(TDataModule1 *dm, const QString &startDir);

// What the windows take from a connection, read from the open tables.
struct TConnectionLookups {
    QStringList localities;      // 所在地 of kovsystemini1, in table order, empty and repeated ones too
    QStringList municipalities;  // 市区町村 of kovsystemini2, sorted by reading
    // The time patterns of kovsystemini3 in table order: start hour, start
    // minute, end hour, end minute, each of at least two digits.
    QList<QStringList> timePatterns;
};
TConnectionLookups ReadConnectionLookups(TDataModule1 *dm);

}  // namespace core
