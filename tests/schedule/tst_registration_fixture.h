#pragma once
// The schedule registration as the user makes it, for the tests that start
// from a stored schedule: the creation form opened, Go for an employee and a
// period, the finish step answered, and the table files read back.
#include <QFile>
#include <QGroupBox>
#include <QProgressBar>
#include <QToolButton>

#include "core/MainState.h"
#include "core/UnitDataModule.h"
#include "core/UnitLog.h"
#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "platform/db/Table.h"
#include "platform/ui/Memo.h"
#include "schedule/UnitEndList.h"
#include "tst_schedule_fixture.h"

namespace fixture {

inline const QString kFinishFailed = QStringLiteral("ERROR-No.2+0-1-2-3+20_：開発元にご連絡ください．．．");
inline const QString kWorkBrokenOff = QStringLiteral("▽ スケジュール関連エラー．．．当該処理を中断します．．．");

// An employee whose schedule rows are lost (the master row and default
// hours remain).
inline void DropScheduleRows(const QString &id)
{
    TDataModule1 *dm = DataModule1;
    const QList<db::TTable *> tables{dm->kovsystemdb21, dm->kovsystemdb22, dm->kovsystemdb23, dm->kovsystemdb24};
    for (db::TTable *t : tables) {
        QVERIFY(core::LocateEmployee(t, id));
        t->Delete();
        t->SetFiltered(false);
    }
    dm->Database1->CommitTogether(tables);
}

// The employee of the name list's row chosen, the preview run, the break
// confirmed and the period set: Go opens the entry form.
inline void GoFor(int row, const QStringList &period, const QString &rest = QStringLiteral("60"))
{
    ChooseEmployee(row);
    PICK(FormTarget, "ComboBoxRest", rest);
    SetPeriodPanels(period);
    CLICK(FormTarget, "SpeedButtonGo");
    QVERIFY(FormSchedule->isVisible());
}

// The finish button clicked and the question answered.
inline void Finish(ui::ModalResult answer = ui::mrOk)
{
    ui::Dialogs::Instance().QueueAnswer(answer);
    CLICK(FormSchedule, "SpeedBtnFin");
}

inline QString TableFile(const TestApp &app, const QString &table) { return app.FilePath(table + QStringLiteral(".db")); }

// The employee's row of a table file (the history by another column).
inline QStringList FileRow(const TestApp &app, const QString &table, const QString &id, int keyColumn = 0)
{
    for (const QStringList &r : FileRows(TableFile(app, table), table))
        if (r.value(keyColumn) == id)
            return r;
    return {};
}

// The program started with the staff, the creation form opened.
class Registering : public ScheduleProgram {
public:
    explicit Registering(const QList<seed::Employee> &staff = Staff()) : ScheduleProgram(TestApp::Today(), staff) { OPEN_CREATION_FORM(); }
    QMap<QString, QString> Files() const { return DataFilesContent(app.StartDir()); }
    // A real SQLite failure of the table's writes.
    void Refuse(const QString &table, const char *when)
    {
        ExecSqlChecked(TableFile(app, table),
                       QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT,'x'); END;")
                           .arg(QLatin1String(when), table));
    }
    void Allow(const QString &table) { ExecSqlChecked(TableFile(app, table), QStringLiteral("DROP TRIGGER refuse;")); }
};

}  // namespace fixture
