// An employee's tables: finding his row by key and switching filters off,
// which never stores an edit left open. No window is built.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"

class TestEmployeeTables : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    std::unique_ptr<TDataModule1> dm_;

    // kovsystemdb22 with A000001, A000003 and HA000002, stored.
    db::TTable *bands() const { return dm_->kovsystemdb22; }
    QString band(const QString &id) const
    {
        return bands()->LocateKey(id) ? bands()->FieldByName(field::Time(1)).AsString() : QStringLiteral("-");
    }

private slots:
    void init()
    {
        tmp_ = std::make_unique<QTemporaryDir>();
        dm_ = std::make_unique<TDataModule1>();
        dm_->OpenNewFolder(tmp_->path());
        for (const char *id : {"A000001", "A000003", "HA000002"}) {
            bands()->Append();
            bands()->FieldByName(field::ManageId).SetAsString(QString::fromLatin1(id));
            bands()->FieldByName(field::Time(1)).SetAsString(QStringLiteral("09:00 - 18:00 ") + QLatin1String(id));
            bands()->Post();
        }
        bands()->CommitUpdates();
        bands()->First();
    }
    void cleanup()
    {
        dm_.reset();
        tmp_.reset();
    }

    void locateEmployee_data()
    {
        QTest::addColumn<QString>("filterOn");  // an employee the table is filtered on first; empty: none
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("current");  // the row the table stands on afterwards
        QTest::newRow("found") << QString() << "HA000002" << true << "HA000002";
        QTest::newRow("missing: the cursor stays") << QString() << "A000002" << false << "A000001";
        QTest::newRow("hidden by a filter") << "A000001" << "A000003" << true << "A000003";
        QTest::newRow("key taken exactly") << QString() << "a000003" << false << "A000001";
    }
    void locateEmployee()
    {
        QFETCH(QString, filterOn);
        QFETCH(QString, id);
        QFETCH(bool, found);
        QFETCH(QString, current);
        if (!filterOn.isEmpty()) {
            bands()->SetFilter(field::ManageId, filterOn);
            bands()->SetFiltered(true);
            QVERIFY(bands()->FindFirst());
        }
        QCOMPARE(core::LocateEmployee(bands(), id), found);
        QVERIFY(!bands()->Filtered());
        QCOMPARE(bands()->FieldByName(field::ManageId).AsString(), current);
        if (found)
            QCOMPARE(bands()->RecordCount(), 3);
    }

    // Every way the filters go off drops an edit left open first: switching
    // the filter would otherwise post it, and a commit store it.
    void switchingOffDropsAnOpenEdit_data()
    {
        QTest::addColumn<int>("way");  // 0 switch off, 1 quietly, 2 rewind, 3 look-up, 4 the guard, 5 rewind what is open
        QTest::newRow("switch off") << 0;
        QTest::newRow("quietly") << 1;
        QTest::newRow("rewind") << 2;
        QTest::newRow("look-up") << 3;
        QTest::newRow("guard") << 4;
        QTest::newRow("rewind what is open") << 5;
    }
    void switchingOffDropsAnOpenEdit()
    {
        QFETCH(int, way);
        db::TTable *t = bands();
        t->SetFilter(field::ManageId, QStringLiteral("A000003"));
        t->SetFiltered(true);
        QVERIFY(t->FindFirst());
        t->Edit();
        t->FieldByName(field::Time(1)).SetAsString(QStringLiteral("changed"));
        switch (way) {
        case 0:
            core::SwitchFiltersOff({t});
            break;
        case 1:
            core::SwitchFiltersOffQuietly({t});
            break;
        case 2:
            core::Rewind({t});
            QCOMPARE(t->RecNo(), 0);
            break;
        case 3:
            QVERIFY(core::LocateEmployee(t, QStringLiteral("HA000002")));
            break;
        case 5:
            core::RewindOpen({t});
            QCOMPARE(t->RecNo(), 0);
            break;
        default: {
            db::TFiltersOff off({t});
        }
        }
        QCOMPARE(t->GetState(), db::TTable::State::Browse);
        QVERIFY(!t->Filtered());
        QVERIFY(!t->UpdatesPending());
        t->CommitUpdates();
        QCOMPARE(band(QStringLiteral("A000003")), QStringLiteral("09:00 - 18:00 A000003"));
    }

    // A closed table: a rewind fails as table work does, the quiet switch
    // and a hide's rewind pass over it (and over a table not there) and
    // leave it closed, and a look-up for a row that must exist refuses a
    // missing one.
    void closedAndMissing()
    {
        db::TTable *summary = dm_->vuvadovudor20;
        summary->Close();
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, core::Rewind({bands(), summary}));
        QVERIFY(!bands()->Filtered());
        core::SwitchFiltersOffQuietly({nullptr, summary, bands()});
        bands()->SetFilter(field::ManageId, QStringLiteral("HA000002"));
        bands()->SetFiltered(true);
        QVERIFY(bands()->FindFirst());
        core::RewindOpen({nullptr, summary, bands()});
        QVERIFY(!summary->Active());
        QVERIFY(!bands()->Filtered());
        QCOMPARE(bands()->FieldByName(field::ManageId).AsString(), QStringLiteral("A000001"));
        // Opened on the way; it has no rows.
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, core::LocateEmployeeRow(summary, QStringLiteral("A000001")));
        QVERIFY(summary->Active());
        core::LocateEmployeeRow(bands(), QStringLiteral("HA000002"));
        QCOMPARE(bands()->FieldByName(field::ManageId).AsString(), QStringLiteral("HA000002"));
    }
};

QTEST_GUILESS_MAIN(TestEmployeeTables)
#include "tst_employee_tables.moc"
