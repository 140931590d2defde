#pragma once
// Shared steps of the employee master form tests: a started, connected program
// with the master form shown, and registration the way a user does it.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QtTest>

#include "TestSupport.h"
#include "core/UnitDataModule.h"
#include "core/UnitLog.h"
#include "master/UnitMmasta.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/Dialogs.h"

namespace mt {

// Types text into a widget key by key, as a user does.
inline void type(QWidget *w, const QString &text)
{
    w->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Picks an item of a selection-only choice, as the mouse does: the choice
// takes the focus (the field left runs its exit check), its list opens and
// the item is clicked.
inline bool choose(QComboBox *combo, const QString &text)
{
    return PickChoice(combo->window(), combo->objectName(), text, __FILE__, __LINE__);
}

inline db::TTable *master() { return DataModule1->kovsystemdb01; }
inline QString field(const QString &name) { return master()->FieldByName(name).AsString(); }

// Writes a field of the shown record the way the phone assist does.
inline void writeField(const QString &name, const QString &value)
{
    ui::EditCurrentRecord(master());
    master()->FieldByName(name).SetAsString(value);
}

const QStringList kScheduleTables{QStringLiteral("vuvadovudor20"), QStringLiteral("kovsystemdb21"),
                                  QStringLiteral("kovsystemdb22"), QStringLiteral("kovsystemdb23"),
                                  QStringLiteral("kovsystemdb24"), QStringLiteral("kovsystemdb25")};

struct MasterProgram {
    TestApp app;

    // The staff stored before the program starts.
    explicit MasterProgram(const QList<seed::Employee> &staff = {})
    {
        app.Seed(staff);
        start();
    }

    void start()
    {
        app.Start();
        app.Connect();
        MainWindow()->Hide();
        FormMmasta->Show();
        app.ClearShown();
    }
    void restart()
    {
        app.Stop();
        start();
    }

    // Clear (unless the form is already in new-record mode), prefix, ID tail,
    // names, then New Rec. status: -1 leaves it unchosen, 0 employed, 1 left.
    QString registerEmployee(const QString &prefix, const QString &surname, const QString &given, int status = 0,
                             const std::function<void()> &more = {})
    {
        TFormMmasta *f = FormMmasta;
        auto click = [f](const char *name) { return ClickButton(f, QString::fromLatin1(name), __FILE__, __LINE__); };
        if (!f->SpeedBtnNewRec->isEnabled() && !click("SpeedBtnClear"))
            return QString();
        // A new row whose ID was given already goes on from there.
        if (f->CmbBoxIdHead->isEnabled() && (!choose(f->CmbBoxIdHead, prefix) || !click("BitBtnIdTail")))
            return QString();
        type(f->DBEditName1, surname);
        type(f->DBEditName2, given);
        if (status >= 0 && !ClickButton(f, f->DBRadioGroup1->Button(status)->objectName(), __FILE__, __LINE__))
            return QString();
        if (more)
            more();
        const QString id = f->DBEditID->text();
        if (!click("SpeedBtnNewRec"))
            return QString();
        return id;
    }

    QStringList shown() const { return app.ShownTexts(); }
    QString lastShown() const { return app.ShownTexts().isEmpty() ? QString() : app.ShownTexts().last(); }
    void clearShown() { app.ClearShown(); }
    QString file(const QString &table) const { return app.FilePath(table + QStringLiteral(".db")); }
};

// Three employees as the registration leaves them; the second has left.
inline QList<seed::Employee> ThreeEmployees()
{
    QList<seed::Employee> staff;
    for (const QStringList &e : {QStringList{"A000001", "青木", "一郎", "就業中"}, QStringList{"KA000002", "加藤", "二郎", "退社済"},
                                 QStringList{"SA000003", "佐藤", "三郎", "就業中"}}) {
        seed::Employee s;
        s.id = e[0];
        s.surname = e[1];
        s.given = e[2];
        s.status = e[3];
        staff << s;
    }
    return staff;
}

// The program started again on its folder with the three employees stored:
// the form shown in browse mode (a new form: pointers to the old one go).
inline void threeEmployees(MasterProgram &b)
{
    b.app.Stop();
    b.app.Seed(ThreeEmployees());
    b.start();
}

}  // namespace mt
