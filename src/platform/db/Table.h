#pragma once
// The table layer: one SQLite file per table, read into memory when its rows
// are first needed, with the navigation, filter, edit and cached-update
// operations the forms use.
//
// Posted changes of a table with cached updates stay in memory (and are visible
// to the table's own walks, counts and filters) until they are committed; only a
// commit writes the file. Several tables can be committed in one SQLite
// transaction over the attached files, so that either all of them are stored or
// none is. Filters compare field values in memory: no value, typed or stored,
// ever becomes part of SQL text. A filter on the key field finds its rows by
// binary search over the key-ordered rows; other filters scan them.
//
// A walk done by code keeps the data-aware controls still: DisableControls (or
// a TQuietWalk) holds back the table's signals, and the last EnableControls
// sends one refresh.
//
// The layer's parts: Field.h (types, definitions, the exception, a field),
// Database.h (the folder, the files, commits over several files), this
// header (the table and its cursor); callers include this one.

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/RowStore.h"

namespace db {

class TTable : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    TTable(TDatabase *database, const TableDef &def, QObject *parent = nullptr);
    ~TTable() override;

    const TableDef &Definition() const { return def_; }
    QString TableName() const { return def_.name; }
    TDatabase *Database() const { return database_; }
    int FieldCount() const { return def_.fields.size(); }
    int FieldIndex(const QString &name) const;  // -1 when unknown

    // Open checks the file (it must be there and hold the table's columns);
    // the rows are read when something first needs them, and a file that
    // cannot be read then throws EDatabaseError from that operation. Opening
    // an open table changes nothing.
    void Open();
    void Close();
    bool Active() const { return state_ != State::Inactive; }
    void SetActive(bool on);
    State GetState() const { return state_; }

    // Walking the rows visible under the current filter.
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const;
    bool Bof() const;
    // 0-based position in the visible rows, -1 when none (also when the rows
    // cannot be read: grids ask while they paint).
    int RecNo() const;
    void MoveTo(int recNo);
    int RecordCount() const;
    // Rows of the table whatever the filter (posted rows included, the row
    // being inserted not).
    int UnfilteredRecordCount() const;

    // Filters: field = value (one or more fields, all must match).
    //
    // Switching filtering on or off, changing the filter while it is on, and
    // LocateKey drop an edit or insert left open (as Cancel does), never post
    // it: the row it was on may leave the view, and work interrupted there
    // must not store half of itself. Nothing is thrown for it.
    void SetFilter(const QString &field, const QString &value);
    void SetFilter(const QList<QPair<QString, QString>> &conditions);
    QList<QPair<QString, QString>> Filter() const { return filter_; }
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool on);
    // Positions on the first row that matches the filter; false when none.
    bool FindFirst();
    // Positions on the first visible row whose key equals the value, as a
    // filter on the key would find it but without changing the filter: by
    // binary search while no filter is on. False, the cursor where it was,
    // when there is none. For joins that look up thousands of keys.
    bool LocateKey(const QString &value);

    TField FieldByName(const QString &name);
    TField Fields(int index);
    // Reads a visible row without moving the cursor (for grids).
    QVariant CellValue(int recNo, int fieldIndex) const;
    QString CellText(int recNo, int fieldIndex) const;

    void Edit();
    void Append();
    void Insert() { Append(); }
    void Post();
    void Cancel();
    void Delete();
    // True once a field was set since Edit or Append (data-aware controls post
    // a changed row when it is left and drop an untouched one).
    bool Modified() const { return modified_; }
    // Field changes not yet posted: a row being inserted once a field of it was
    // set, or an edited row whose buffer differs from the stored values.
    bool RowChanged() const;

    // Which record the cursor shows, for a control that keeps something of
    // what it showed (an edit's undo): equal answers mean the same record of
    // the same reading of the rows. A row being inserted is a record of its
    // own and stays that record once posted; reading the rows anew (an
    // opening, a refresh, dropped updates) makes every record another. No
    // record (a closed table, no row in view): reading 0.
    struct RecordId {
        quint64 reading = 0;
        qint64 row = 0;
        bool operator==(const RecordId &) const = default;
    };
    RecordId CurrentRecord() const;
    // Reads the file again, keeping the filter and, where it still exists, the
    // current row; a row being edited is posted first. Refused while cached
    // changes are pending (they would be lost).
    void Refresh();

    bool UpdatesPending() const;
    // Drops every change not yet committed: the table shows the file's rows again.
    void CancelUpdates();
    // Writes this table's pending changes (one transaction).
    void CommitUpdates();
    void ApplyUpdates() { CommitUpdates(); }

    // Nested: while any DisableControls is not matched by EnableControls the
    // signals below are held back; the last EnableControls sends one refresh
    // (activeChanged and stateChanged when they were held, then dataChanged
    // and scrolled).
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disabled_ > 0; }

    // Test seam: called when an operation is about to read a table's file
    // (its rows or its count) because the rows are not read yet; nothing
    // when null.
    static void SetFileReadHook(std::function<void(const TTable &)> hook);
    // Test seam: how many rows held in memory were moved to other memory as
    // the rows grew, since they were read.
    qint64 RowsMoved() const { return rows_.store.RowsMoved(); }

signals:
    void activeChanged(bool active);
    void dataChanged();   // rows or filter changed
    void scrolled();      // the current row moved
    void stateChanged();  // edit/insert/browse
    void fieldChanged(int fieldIndex);  // a field of the edit buffer was set

private:
    friend class TField;
    friend class TDatabase;

    // The rows: packed in their slots, walked in the order of `order` (key
    // order for a keyed table, file order for the others).
    struct Rows {
        TRowStore store;
        std::vector<int> order;  // slots in walk order
        // The slots of the rows changed since the file was read or written
        // (each marked dirty in the store), each once, in no order: a commit
        // finds its rows here, whatever the number of rows left as they were.
        std::vector<int> changed;
    };

    // A value as the rows hold it: text as UTF-8, numbers and dates as numbers.
    struct Probe {
        bool null = true;
        QByteArray text;
        qint32 i = 0;
        double r = 0;
        qint64 day = 0;
    };

    // One filter condition with its value converted once.
    struct Condition {
        int field = -1;
        QString text;   // the value as given
        QVariant value;  // the value as the field's type
        Probe probe;     // the value as the rows hold it
        bool impossible = false;  // the value cannot be of the field's type: no row matches
        // The number of the text among the table's texts, taken when the view
        // is built (the texts grow with the table's edits).
        mutable quint32 textId = TTextPool::kAbsent;
    };

    void RequireActive(const char *op) const;
    // What a filter switch or a key look-up does to an edit left open.
    void DropOpenEdit();
    void RequireBrowse(const char *op) const;
    int FieldIndexOrThrow(const QString &name) const;
    // The slot of the current row, -1 when there is none (or the row is in
    // the edit buffer).
    int CurrentSlot() const;
    QVariant GetValue(int index) const;
    // The field as text, read straight from the stored row where it is text.
    QString GetText(int index) const;
    QString GetSharedText(int index) const;
    bool TextIs(int index, QStringView text) const;
    // The slot whose stored row holds the field's text, -1 when the text is
    // read otherwise (another type, the edit buffer, no current row).
    int StoredTextSlot(int index) const;
    void SetValue(int index, const QVariant &v);
    bool Matches(int slot) const;
    void ResolveConditionTexts() const;
    // The visible rows: every row while unfiltered, else the matching ones.
    int ViewSize() const { return viewAll_ ? int(rows_.order.size()) : int(view_.size()); }
    int ViewRow(int pos) const { return viewAll_ ? pos : view_[pos]; }
    void BuildView() const;
    // A changed filter is applied when the rows are next read, with the cursor
    // on the first visible row; a filter set and replaced in a quiet walk
    // never scans the rows.
    void MarkViewStale() { viewStale_ = true; }
    void SyncView() const;
    void RebuildView(int keepSlot);
    // The cursor after a post: on the row in its slot, wherever it went.
    void PlaceAfterPost(int slot, int pos, bool moved);
    int PositionOfSlot(int slot) const;
    Probe MakeProbe(int field, const QVariant &v) const;
    // A field of the row in the slot against a value: NULL first, text in
    // code point order.
    int CompareCell(int slot, int field, const Probe &p) const;
    int SortedPosition(const Probe &key) const;
    int KeyLowerBound(const Probe &key) const;
    void StoreBuffer(int slot);
    // Rows are read when something first needs them: Open only checks the
    // file. EnsureLoaded reads them then (and throws EDatabaseError when the
    // file cannot be read any more).
    void EnsureLoaded() const;
    void CheckFile() const;
    // Reading the file: started (the file opened, its columns checked when
    // they are not known), read some rows at a time, and finished (the rows
    // in key order take the place of the table's). Any step may throw
    // EDatabaseError; the reading is then dropped.
    struct Reading;
    void StartReading();
    // True once the last row is read: reads at most maxRows rows, or (0)
    // until the deadline.
    bool ReadSome(int maxRows, const QDeadlineTimer &deadline);
    void FinishReading();
    void DropReading();
    // Reads every row now, as a table operation needs them.
    void LoadFromFile();
    void SortByKey(Rows &rows) const;
    Rows NoRows() const;
    // How many rows the file holds, for a count asked before the rows are
    // read; a file that has gone or holds other columns throws EDatabaseError.
    int FileRowCount() const;
    void CheckKey(const QVector<QVariant> &values, int exceptSlot) const;
    void WriteNow();  // for tables without cached updates

    // Signals go through these, so that DisableControls can hold them back.
    void NotifyActive();
    void NotifyData();
    void NotifyScrolled();
    void NotifyState();
    void NotifyField(int index);

    // The changed rows in walk order (key order for a keyed table, slot order
    // for the others), as the commit writes them: new rows take their row ids
    // in that order. Only the changed rows are looked at.
    std::vector<int> ChangedInWalkOrder() const;
    // Called by TDatabase::CommitTogether once the transaction is stored;
    // mirrored tells whether the rows mirrored the file before it.
    void AcceptCommitted(const QHash<int, qint64> &newRowids, bool mirrored);

    // The state of a table file: where it is (within which connection), its
    // identity, size and time, and its header (which holds the counter of changes every commit
    // raises). A table closed on rows that mirror the file takes them back on
    // opening while the file is still in that state, instead of reading
    // every row again.
    struct FileStamp {
        QString path;
        quint64 generation = 0;  // of the database connection
        quint64 inode = 0, size = 0;
        qint64 mtimeNs = 0;
        QByteArray header;
        bool valid = false;
        bool operator==(const FileStamp &) const = default;
    };
    FileStamp CurrentStamp() const;

    TDatabase *database_;
    TableDef def_;
    QHash<QString, int> fieldIndex_;
    int keyIndex_ = -1;
    State state_ = State::Inactive;
    Rows rows_;
    bool loaded_ = false;  // rows_ holds the file's rows (and the changes since)
    std::unique_ptr<Reading> reading_;  // a reading under way, not yet in rows_
    bool readingFailed_ = false;        // a slice failed: left to the next operation that needs the rows
    mutable QVector<int> view_;  // positions in rows_.order visible under the filter
    mutable bool viewAll_ = true;
    mutable bool viewStale_ = false;
    QList<qint64> deletedRowids_;
    FileStamp stamp_;         // the file as rows_ last mirrored it; invalid when unknown
    Rows closedRows_;  // the rows kept over a close, for the file as closedStamp_ says
    FileStamp closedStamp_;
    mutable int cursor_ = -1;
    mutable bool eof_ = true;
    mutable bool bof_ = true;
    QList<QPair<QString, QString>> filter_;
    QList<Condition> conditions_;
    bool filtered_ = false;
    QVector<QVariant> buffer_;  // edit/insert buffer
    int editSlot_ = -1;         // row being edited
    bool modified_ = false;
    // What CurrentRecord tells apart: the reading of the rows (numbered
    // over every table), the row being inserted, and the rows inserted since
    // that reading by slot.
    void NewReading();
    quint64 readingNumber_ = 0;
    qint64 insertNumber_ = 0;
    QHash<int, qint64> insertedRows_;
    int disabled_ = 0;
    enum Held { HeldActive = 1, HeldState = 2, HeldData = 4 };
    int held_ = 0;
};

// Disables the controls of the tables for the guard's life (a walk done by
// code), and enables them again however the walk ends.
class TQuietWalk {
public:
    explicit TQuietWalk(const QList<TTable *> &tables);
    ~TQuietWalk();
    TQuietWalk(const TQuietWalk &) = delete;
    TQuietWalk &operator=(const TQuietWalk &) = delete;

private:
    QList<TTable *> tables_;
};

// Switches the filters of the tables off when it goes, however the work that
// set them ends (an edit left open then is dropped, as by every switch).
class TFiltersOff {
public:
    explicit TFiltersOff(const QList<TTable *> &tables) : tables_(tables) {}
    ~TFiltersOff();
    TFiltersOff(const TFiltersOff &) = delete;
    TFiltersOff &operator=(const TFiltersOff &) = delete;

private:
    QList<TTable *> tables_;
};

// A data source: the link between a table and its data-aware controls.
class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(TTable *dataSet = nullptr, QObject *parent = nullptr)
        : QObject(parent), dataSet_(dataSet) {}
    TTable *DataSet() const { return dataSet_; }
    void SetDataSet(TTable *t) { dataSet_ = t; emit dataSetChanged(); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; emit enabledChanged(on); }

signals:
    void dataSetChanged();
    void enabledChanged(bool on);

private:
    TTable *dataSet_;
    bool enabled_ = false;
};

}  // namespace db
