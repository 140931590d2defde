#pragma once
// A start folder with employees, their default work hours and the standard
// time patterns, the program started and connected on a chosen day, and the
// schedule creation form opened from the main menu as the user opens it.
#include <QCheckBox>
#include <QtTest>
#include <memory>

#include "TestSupport.h"
#include "core/Tables.h"
#include "platform/host/Clock.h"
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

// A member of the staff as the schedule tests read him: his master row and
// his default hours (start hour, start minute, end hour, end minute, break;
// a value below 0 leaves its field empty; none: his default hours row is lost).
inline seed::Employee Member(const QString &id, const QString &surname, const QString &given,
                             const QString &status = QStringLiteral("就業中"), const QList<int> &hours = {9, 0, 18, 0, 60})
{
    seed::Employee e;
    e.id = id;
    e.surname = surname;
    e.given = given;
    e.status = status;
    e.master = {{field::Furigana, QStringLiteral("フリ") + given}, {field::StoreCode, QStringLiteral("S1")},
                {field::EmployeeCode, QStringLiteral("E") + id},   {field::Section, QStringLiteral("営業")},
                {field::Kind, QStringLiteral("パート")},             {field::Wage, 1000.0}};
    if (hours.isEmpty())
        e.lost = {seed::Row::Hours};
    else
        for (int i = 0; i < 5; ++i)
            e.hours << qMakePair(QStringList{field::MainStartHour, field::MainStartMinute, field::MainEndHour,
                                             field::MainEndMinute, field::BreakMinutes}[i],
                                 hours[i] < 0 ? QVariant() : QVariant(hours[i]));
    return e;
}

inline QList<seed::Employee> Staff()
{
    return {Member(QStringLiteral("A000001"), QStringLiteral("山田"), QStringLiteral("太郎")),
            Member(QStringLiteral("A000002"), QStringLiteral("佐藤"), QStringLiteral("花子"), QStringLiteral("就業中"),
                   {22, 0, 6, 0, 45}),
            Member(QStringLiteral("KA000003"), QStringLiteral("鈴木"), QStringLiteral("一郎"), QStringLiteral("退社済")),
            Member(QStringLiteral("SA000004"), QStringLiteral("田中"), QStringLiteral("美咲"), QStringLiteral("就業中"), {})};
}

// The entry form's month rows, the first employee's band as Go writes it
// from his default hours, and the separator of every day list.
constexpr int kStart = TFormSchedule::StartMonth;
constexpr int kEnd = TFormSchedule::EndMonth;
const QString kBand = QStringLiteral("9:0 - 18:0");
const QString kSeparator = QStringLiteral("------------");

// Patterns as "hh:mm-hh:mm".
inline QStringList TwoPatterns() { return {QStringLiteral("08:00-17:00"), QStringLiteral("09:00-18:00")}; }

class ScheduleProgram {
public:
    explicit ScheduleProgram(const QDate &today = TestApp::Today(), const QList<seed::Employee> &staff = Staff(),
                 const QStringList &patterns = TwoPatterns())
    {
        host::SetNow(QDateTime(today, TestApp::Now().time()));
        app.Seed(staff);
        QList<QStringList> rows;
        for (const QString &p : patterns)
            rows << QStringList{p.mid(0, 2), p.mid(3, 2), p.mid(6, 2), p.mid(9, 2)};
        app.SeedRows(QStringLiteral("kovsystemini3"), rows);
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
inline void ClickRow(ui::TListBox *list, int row)
{
    QVERIFY(row >= 0 && row < list->Count());
    const QPoint at = list->RowRect(row).center();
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
