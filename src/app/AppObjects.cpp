#include "app/AppObjects.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <type_traits>

#include "core/SettingsFile.h"
#include "app/UnitMain.h"
#include "master/UnitMmasta.h"
#include "core/UnitDataModule.h"
#include "schedule/UnitTarget.h"
#include "master/UnitSupport.h"
#include "search/UnitFullName.h"
#include "search/UnitName.h"
#include "search/UnitTel.h"
#include "search/UnitHandy.h"
#include "core/UnitAboutBox.h"
#include "master/UnitZip.h"
#include "master/UnitZip2.h"
#include "master/UnitView01.h"
#include "schedule/UnitTarget2.h"
#include "core/UnitBar.h"
#include "schedule/UnitSchedule.h"
#include "master/UnitTimeSet.h"
#include "core/UnitData.h"
#include "schedule/UnitSchedule2.h"
#include "schedule/UnitSchedule3.h"
#include "core/UnitDataDB.h"
#include "schedule/UnitEndList.h"
#include "search/UnitSearch1.h"
#include "search/UnitSearch2.h"
#include "master/UnitSection.h"
#include "master/UnitSetDay.h"
#include "charts/UnitScheView.h"
#include "master/UnitPrint.h"
#include "print/UnitPrint2.h"
#include "print/UnitPrintTarget.h"
#include "core/UnitBackUp.h"
#include "search/UnitEditor.h"
#include "core/UnitPasswd.h"
#include "core/UnitPwdBreak.h"
#include "core/UnitUser.h"
#include "core/UnitLog.h"
#include "core/UnitHelp.h"
#include "charts/UnitGraph.h"
#include "charts/UnitGraph2.h"
#include "charts/UnitTerm.h"
#include "charts/UnitTTSet.h"
#include "charts/UnitTTSet2.h"
#include "charts/UnitTermDay.h"
#include "charts/UnitGraph3.h"
#include "charts/UnitGraph4.h"
#include "schedule/UnitTimeChg.h"

namespace {

struct Created {
    QPointer<QObject> object;
    std::function<void()> clearPointer;
};
QList<Created> created;

// Creates one object, keeps it with the way to clear its global pointer (also
// when its FormCreate ends the start), and runs its FormCreate (a window's).
template <class T>
void create(T *&global)
{
    global = new T();
    created.append({global, [&global] { global = nullptr; }});
    if constexpr (std::is_base_of_v<ui::TForm, T>)
        global->FormCreate();
}

}  // namespace

QStringList ApplicationObjectNames()
{
    return {
        "FormMain",
        "FormMmasta",
        "DataModule1",
        "FormTarget",
        "FormSupport",
        "FormFullName",
        "FormName",
        "FormTel",
        "FormHandy",
        "AboutBox",
        "FormZip",
        "FormZip2",
        "FormView01",
        "FormTarget2",
        "FormBar",
        "FormSchedule",
        "FormTimeSet",
        "FormData",
        "FormSchedule2",
        "FormSchedule3",
        "FormDataDB",
        "FormEndList",
        "FormSearch1",
        "FormSearch2",
        "FormSection",
        "FormSetDay",
        "FormScheView",
        "FormPrint",
        "FormPrint2",
        "FormPrintTarget",
        "FormBackUp",
        "FormEditor",
        "FormPasswd",
        "FormPwdBreak",
        "FormUser",
        "FormLog",
        "FormHelp",
        "FormGraph",
        "FormGraph2",
        "FormTerm",
        "FormTTSet",
        "FormTTSet2",
        "FormTermDay",
        "FormGraph3",
        "FormGraph4",
        "FormTimeChg"};
}

void CreateApplicationObjects()
{
    // The pictures and help texts live in the app library's resources.
    Q_INIT_RESOURCE(resources);
    // A new run reads its settings anew, so it may store them again.
    settings::HoldStores(false);
    created.clear();
    create(FormMain);
    create(FormMmasta);
    create(DataModule1);
    create(FormTarget);
    create(FormSupport);
    create(FormFullName);
    create(FormName);
    create(FormTel);
    create(FormHandy);
    create(AboutBox);
    create(FormZip);
    create(FormZip2);
    create(FormView01);
    create(FormTarget2);
    create(FormBar);
    create(FormSchedule);
    create(FormTimeSet);
    create(FormData);
    create(FormSchedule2);
    create(FormSchedule3);
    create(FormDataDB);
    create(FormEndList);
    create(FormSearch1);
    create(FormSearch2);
    create(FormSection);
    create(FormSetDay);
    create(FormScheView);
    create(FormPrint);
    create(FormPrint2);
    create(FormPrintTarget);
    create(FormBackUp);
    create(FormEditor);
    create(FormPasswd);
    create(FormPwdBreak);
    create(FormUser);
    create(FormLog);
    create(FormHelp);
    create(FormGraph);
    create(FormGraph2);
    create(FormTerm);
    create(FormTTSet);
    create(FormTTSet2);
    create(FormTermDay);
    create(FormGraph3);
    create(FormGraph4);
    create(FormTimeChg);
}

QList<QObject *> ApplicationObjects()
{
    QList<QObject *> out;
    for (const Created &c : created)
        out << c.object.data();
    return out;
}

void DestroyApplicationObjects()
{
    // Every window is hidden while all are whole: one deleted while shown is
    // closed by Qt's base destructor, and the focus leaving it then runs its
    // handlers on a window half destroyed. Last created first, as they go.
    for (int i = created.size() - 1; i >= 0; --i)
        if (auto *w = qobject_cast<QWidget *>(created[i].object.data()))
            w->hide();
    // Last created first: later windows may refer to earlier ones while they go.
    for (int i = created.size() - 1; i >= 0; --i) {
        QObject *object = created[i].object.data();
        // A hide handler may have shown another window again.
        if (auto *w = qobject_cast<QWidget *>(object); w && w->isVisible())
            w->hide();
        delete object;
    }
    for (const Created &c : std::as_const(created))
        c.clearPointer();
    created.clear();
}
