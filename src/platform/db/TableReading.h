#pragma once
// A table's reading under way (inside the table layer only): the file held
// open with its statement between slices, and the rows read so far, which
// take the table's place only when the last one is read.
#include <memory>
#include <vector>

#include "platform/db/SqliteFile.h"
#include "platform/db/Table.h"
#include "platform/db/TableFiles.h"

namespace db {

struct TTable::Reading {
    QString path;
    FileStamp before;        // the file when the reading began
    files::FileState state;  // the same, as the facts of the file know it
    std::unique_ptr<sqlite::File> file;
    std::unique_ptr<sqlite::Statement> statement;
    Rows rows;
    std::vector<CellKind> kinds;
    // The text of the previous row in each column: the markers and slot
    // values that repeat down a column are matched without a look-up.
    std::vector<quint32> last;
};

}  // namespace db
