#pragma once
// The data module: the database connection, the eleven tables with their data
// sources, and the schedule row set every employee owns.
#include <QList>
#include <QObject>
#include <QString>

#include "platform/db/Table.h"

class TDataModule1 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule1(QObject *parent = nullptr);

    db::TDatabase *Database1;

    db::TTable *kovsystemdb01;
    db::TTable *kovsystemini1;
    db::TTable *kovsystemini2;
    db::TTable *kovsystemini3;
    db::TTable *vuvadovudor20;
    db::TTable *kovsystemdb21;
    db::TTable *kovsystemdb22;
    db::TTable *kovsystemdb23;
    db::TTable *vuvadovudor20b;
    db::TTable *kovsystemdb24;
    db::TTable *kovsystemdb25;

    db::TDataSource *DataSource1;
    db::TDataSource *DataSourceini1;
    db::TDataSource *DataSourceini2;
    db::TDataSource *DataSourceini3;
    db::TDataSource *DataSource20;
    db::TDataSource *DataSource20b;
    db::TDataSource *DataSource21;
    db::TDataSource *DataSource22;
    db::TDataSource *DataSource23;
    db::TDataSource *DataSource24;
    db::TDataSource *DataSource25;

    // All tables in the order the connection step opens them.
    QList<db::TTable *> OpenOrder() const;
    // Creates the eleven table files empty in the folder and opens every
    // table there (a folder for the tools and tests, never the user's).
    void OpenNewFolder(const QString &dir);
    // All tables in the order their rows are needed, for the reading while
    // nobody waits after the connection: the master, the summaries, the slot
    // and default-hours tables, the look-up tables, the history last.
    QList<db::TTable *> ReadingOrder() const;
    // All data sources in the order the connection step enables them.
    QList<db::TDataSource *> DataSourceOrder() const;

    // The six tables of an employee's schedule row set, in writing order.
    QList<db::TTable *> ScheduleRowSetTables() const;
    // Appends and posts one row to each of the six tables for a new employee,
    // with their initial values. The caller commits them (with the master row).
    void AppendScheduleRowSet(const QString &id);
    // Stores a new employee as one unit: the master row being inserted in
    // kovsystemdb01 (its fields set by the caller) and the six rows of the
    // schedule row set. When any write fails none is stored, the pending
    // changes of the seven tables are dropped and EDatabaseError is thrown.
    void CommitNewEmployee(const QString &id);
};

extern TDataModule1 *DataModule1;
