// dienvo-init DIR: creates the eleven empty table files of the program in DIR.
// A table file that exists already is left as it is.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "core/Tables.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: dienvo-init DIR\n";
        return 2;
    }
    const QDir dir(args[1]);
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        err << "dienvo-init: cannot create folder " << dir.path() << "\n";
        return 1;
    }
    int rc = 0;
    for (const db::TableDef &def : tables::Definitions()) {
        const QString path = dir.filePath(def.fileName);
        if (QFileInfo::exists(path)) {
            err << "dienvo-init: " << path << " exists; left unchanged\n";
            rc = 1;
            continue;
        }
        try {
            db::TDatabase::CreateTableFile(path, def);
            out << "created " << path << "\n";
        } catch (const db::EDatabaseError &e) {
            err << "dienvo-init: " << e.message() << "\n";
            rc = 1;
        }
    }
    return rc;
}
