#include "platform/host/HeldFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace host {

namespace {

struct Held {
    bool held = false;
    QStringList places;  // where it was taken
    dev_t device = 0;
    ino_t inode = 0;
};

// Never destroyed: the start folder's lock lets go of it from its own
// destructor, which exit() may run after this record's (the display's end
// calls exit() with the folder still held).
Held &heldFolder()
{
    static Held *const held = new Held;
    return *held;
}

// Where a path stands: its name in its folder, the links on the way
// followed; and, when that name is a link itself, where the link leads. A
// folder put at a held folder's place, or a link put there to another
// folder, stands where the held folder stood.
QStringList placesOf(const QString &path)
{
    const QFileInfo named(QDir::cleanPath(QDir(path).absolutePath()));
    const QString folder = QFileInfo(named.path()).canonicalFilePath();
    QStringList places{folder.isEmpty() ? named.filePath() : QDir(folder).filePath(named.fileName())};
    const QString target = named.canonicalFilePath();
    if (!target.isEmpty() && !places.contains(target))
        places << target;
    return places;
}

}  // namespace

void HoldFolder(const QString &path, int descriptor)
{
    struct stat st;
    Held &held = heldFolder();
    held = Held();
    if (::fstat(descriptor, &st) == 0)
        held = {true, placesOf(path), st.st_dev, st.st_ino};
}

void LetGoOfFolder() { heldFolder() = Held(); }

bool IsHeldFolder(const QString &path)
{
    const Held &held = heldFolder();
    if (!held.held)
        return true;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && st.st_dev == held.device && st.st_ino == held.inode)
        return true;
    for (const QString &place : placesOf(path))
        if (held.places.contains(place))
            return false;
    return true;
}

QString NotHeldReason(const QString &path)
{
    return QStringLiteral("%1 is no longer the folder this program holds").arg(QDir::toNativeSeparators(path));
}

}  // namespace host
