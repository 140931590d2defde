#pragma once
// A start folder with employees, their default work hours and the standard
// time patterns, the program started and connected on a chosen day, and the
// schedule creation form opened from the main menu as the user opens it.
#include <QCheckBox>
#include <QListWidget>
#include <QtTest>
#include <memory>

#include "TestSupport.h"
#include "platform/ui/Clock.h"
#include "core/UnitData.h"
#include "master/UnitSetDay.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SelectCombo.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitSchedule3.h"
#include "schedule/UnitTarget.h"

namespace fixture {

struct Employee {
    QString id;
    QString surname;
    QString given;
    QString status = QStringLiteral("就業中");
    // Default work hours: start hour, start minute, end hour, end minute,
    // break; an empty list writes no default row, a value below 0 an empty field.
    QList<int> hours{9, 0, 18, 0, 60};
};

inline QList<Employee> Staff()
{
    return {{QStringLiteral("A000001"), QStringLiteral("山田"), QStringLiteral("太郎")},
            {QStringLiteral("A000002"), QStringLiteral("佐藤"), QStringLiteral("花子"), QStringLiteral("就業中"), {22, 0, 6, 0, 45}},
            {QStringLiteral("KA000003"), QStringLiteral("鈴木"), QStringLiteral("一郎"), QStringLiteral("退社済")},
            {QStringLiteral("SA000004"), QStringLiteral("田中"), QStringLiteral("美咲"), QStringLiteral("就業中"), {}}};
}

// The entry form's month rows, the first employee's band as Go writes it
// from his default hours, and the separator of every day list.
constexpr int kStart = TFormSchedule::StartMonth;
constexpr int kEnd = TFormSchedule::EndMonth;
const QString kBand = QStringLiteral("9:0 - 18:0");
const QString kSeparator = QStringLiteral("------------");

// Patterns as "hh:mm-hh:mm".
inline QStringList TwoPatterns() { return {QStringLiteral("08:00-17:00"), QStringLiteral("09:00-18:00")}; }

class Rig {
public:
    explicit Rig(const QDate &today = TestApp::Today(), const QList<Employee> &staff = Staff(),
                 const QStringList &patterns = TwoPatterns())
    {
        ui::SetNow(QDateTime(today, TestApp::Now().time()));
        for (const Employee &e : staff) {
            ExecSqlChecked(app.FilePath(QStringLiteral("kovsystemdb01.db")),
                           QStringLiteral("INSERT INTO kovsystemdb01 (管理ID, 苗字, 名前, フリガナ, 店舗コード, 従業員コード, "
                                          "所属部門, 従業員種別, 基本給, 就業状態) VALUES ('%1', '%2', '%3', 'フリ%3', 'S1', "
                                          "'E%1', '営業', 'パート', 1000, '%4')")
                               .arg(e.id, e.surname, e.given, e.status));
            // The rest of the row set a registration makes.
            for (const QString &t : {QStringLiteral("vuvadovudor20"), QStringLiteral("kovsystemdb21"),
                                     QStringLiteral("kovsystemdb22"), QStringLiteral("kovsystemdb23"),
                                     QStringLiteral("kovsystemdb24")})
                ExecSqlChecked(app.FilePath(t + QStringLiteral(".db")),
                               QStringLiteral("INSERT INTO %1 (管理ID) VALUES ('%2')").arg(t, e.id));
            if (e.hours.size() == 5) {
                QStringList values{QLatin1Char('\'') + e.id + QLatin1Char('\'')};
                for (int v : e.hours)
                    values << (v < 0 ? QStringLiteral("NULL") : QString::number(v));
                ExecSqlChecked(app.FilePath(QStringLiteral("kovsystemdb25.db")),
                               QStringLiteral("INSERT INTO kovsystemdb25 VALUES (%1)").arg(values.join(QLatin1Char(','))));
            }
        }
        for (const QString &p : patterns)
            ExecSqlChecked(app.FilePath(QStringLiteral("kovsystemini3.db")),
                           QStringLiteral("INSERT INTO kovsystemini3 VALUES (%1, %2, %3, %4)")
                               .arg(p.mid(0, 2).toInt())
                               .arg(p.mid(3, 2).toInt())
                               .arg(p.mid(6, 2).toInt())
                               .arg(p.mid(9, 2).toInt()));
        app.Start();
        MainWindow()->Show();
        app.Connect();
        app.ClearShown();
    }

    // The work period setting, as the work period window leaves it.
    void SetWorkPeriod(const QString &s, const QString &e, const QString &f = QStringLiteral("0"))
    {
        FormSetDay->StringGrid1->SetCell(0, 0, s);
        FormSetDay->StringGrid1->SetCell(1, 0, e);
        FormSetDay->StringGrid1->SetCell(2, 0, f);
    }

    TestApp app;
};

// The pointer moves over a point of a widget; what the widget leaves
// unhandled travels on to its parents, as it does on the screen.
inline void MoveOver(QWidget *w, const QPoint &at)
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// The user clicks the row of a list.
inline void ClickRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The user clicks a tick box.
inline void ClickTick(QCheckBox *box)
{
    QVERIFY(box->isVisible() && box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
}

inline QStringList Items(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

inline QStringList PeriodPanels()
{
    const sched::TPeriodTexts p = FormTarget->PeriodTexts();
    return {p.year, p.month, p.day, p.year2, p.month2, p.day2};
}

inline void SetPeriodPanels(const QStringList &p)
{
    FormTarget->SetPeriodTexts({p.value(0), p.value(1), p.value(2), p.value(3), p.value(4), p.value(5)});
}

// The employee of the row is chosen from the name list; the preview runs.
inline void ChooseEmployee(int row)
{
    ClickRow(FormTarget->ListBox2, row);
    if (FormTarget->TimerWork->Enabled())
        FormTarget->TimerWorkTimer();
}

// The user has chosen the first employee and the period, and pressed Go.
inline bool OpenEntryForm(const QStringList &period, const char *file, int line)
{
    ChooseEmployee(0);
    SetPeriodPanels(period);
    if (!ClickButton(FormTarget, QStringLiteral("SpeedButtonGo"), file, line))
        return false;
    if (!FormSchedule->isVisible()) {
        QTest::qFail("the entry form did not open", file, line);
        return false;
    }
    return true;
}

}  // namespace fixture

// Opens the creation form from the main menu and chooses the employee of the
// row in the name list, then lets the preview run.
#define OPEN_CREATION_FORM() TRIGGER(MainWindow(), "N5")
#define OPEN_ENTRY_FORM(...) \
    do { \
        if (!fixture::OpenEntryForm(__VA_ARGS__, __FILE__, __LINE__)) \
            return; \
    } while (false)
