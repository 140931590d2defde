#include "app/AppObjects.h"

#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointer>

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
#include "platform/ui/Dialogs.h"
#include "platform/ui/Fonts.h"

namespace {
QList<QPointer<QObject>> created;
}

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

QString ApplicationTitle() { return QStringLiteral("Dienvo Ver.1.0"); }

void SetUpApplication()
{
    // The name alone: a display name would be added to every title bar after
    // the caption the window gives itself.
    QApplication::setApplicationName(ApplicationTitle());
    // The main window's close ends the program; hiding it while a function runs does not.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::InstallFontSubstitutions();
    ui::Dialogs::Instance().SetApplicationTitle(ApplicationTitle());
}

void CreateApplicationObjects()
{
    // The pictures and help texts live in the app library's resources.
    Q_INIT_RESOURCE(resources);
    // A new run reads its settings anew, so it may store them again.
    settings::HoldStores(false);
    created.clear();
    FormMain = new TFormMain();
    FormMain->FormCreate();
    created.append(FormMain);
    FormMmasta = new TFormMmasta();
    FormMmasta->FormCreate();
    created.append(FormMmasta);
    DataModule1 = new TDataModule1();
    created.append(DataModule1);
    FormTarget = new TFormTarget();
    FormTarget->FormCreate();
    created.append(FormTarget);
    FormSupport = new TFormSupport();
    FormSupport->FormCreate();
    created.append(FormSupport);
    FormFullName = new TFormFullName();
    FormFullName->FormCreate();
    created.append(FormFullName);
    FormName = new TFormName();
    FormName->FormCreate();
    created.append(FormName);
    FormTel = new TFormTel();
    FormTel->FormCreate();
    created.append(FormTel);
    FormHandy = new TFormHandy();
    FormHandy->FormCreate();
    created.append(FormHandy);
    AboutBox = new TAboutBox();
    AboutBox->FormCreate();
    created.append(AboutBox);
    FormZip = new TFormZip();
    FormZip->FormCreate();
    created.append(FormZip);
    FormZip2 = new TFormZip2();
    FormZip2->FormCreate();
    created.append(FormZip2);
    FormView01 = new TFormView01();
    FormView01->FormCreate();
    created.append(FormView01);
    FormTarget2 = new TFormTarget2();
    FormTarget2->FormCreate();
    created.append(FormTarget2);
    FormBar = new TFormBar();
    FormBar->FormCreate();
    created.append(FormBar);
    FormSchedule = new TFormSchedule();
    FormSchedule->FormCreate();
    created.append(FormSchedule);
    FormTimeSet = new TFormTimeSet();
    FormTimeSet->FormCreate();
    created.append(FormTimeSet);
    FormData = new TFormData();
    FormData->FormCreate();
    created.append(FormData);
    FormSchedule2 = new TFormSchedule2();
    FormSchedule2->FormCreate();
    created.append(FormSchedule2);
    FormSchedule3 = new TFormSchedule3();
    FormSchedule3->FormCreate();
    created.append(FormSchedule3);
    FormDataDB = new TFormDataDB();
    FormDataDB->FormCreate();
    created.append(FormDataDB);
    FormEndList = new TFormEndList();
    FormEndList->FormCreate();
    created.append(FormEndList);
    FormSearch1 = new TFormSearch1();
    FormSearch1->FormCreate();
    created.append(FormSearch1);
    FormSearch2 = new TFormSearch2();
    FormSearch2->FormCreate();
    created.append(FormSearch2);
    FormSection = new TFormSection();
    FormSection->FormCreate();
    created.append(FormSection);
    FormSetDay = new TFormSetDay();
    FormSetDay->FormCreate();
    created.append(FormSetDay);
    FormScheView = new TFormScheView();
    FormScheView->FormCreate();
    created.append(FormScheView);
    FormPrint = new TFormPrint();
    FormPrint->FormCreate();
    created.append(FormPrint);
    FormPrint2 = new TFormPrint2();
    FormPrint2->FormCreate();
    created.append(FormPrint2);
    FormPrintTarget = new TFormPrintTarget();
    FormPrintTarget->FormCreate();
    created.append(FormPrintTarget);
    FormBackUp = new TFormBackUp();
    FormBackUp->FormCreate();
    created.append(FormBackUp);
    FormEditor = new TFormEditor();
    FormEditor->FormCreate();
    created.append(FormEditor);
    FormPasswd = new TFormPasswd();
    FormPasswd->FormCreate();
    created.append(FormPasswd);
    FormPwdBreak = new TFormPwdBreak();
    FormPwdBreak->FormCreate();
    created.append(FormPwdBreak);
    FormUser = new TFormUser();
    FormUser->FormCreate();
    created.append(FormUser);
    FormLog = new TFormLog();
    FormLog->FormCreate();
    created.append(FormLog);
    FormHelp = new TFormHelp();
    FormHelp->FormCreate();
    created.append(FormHelp);
    FormGraph = new TFormGraph();
    FormGraph->FormCreate();
    created.append(FormGraph);
    FormGraph2 = new TFormGraph2();
    FormGraph2->FormCreate();
    created.append(FormGraph2);
    FormTerm = new TFormTerm();
    FormTerm->FormCreate();
    created.append(FormTerm);
    FormTTSet = new TFormTTSet();
    FormTTSet->FormCreate();
    created.append(FormTTSet);
    FormTTSet2 = new TFormTTSet2();
    FormTTSet2->FormCreate();
    created.append(FormTTSet2);
    FormTermDay = new TFormTermDay();
    FormTermDay->FormCreate();
    created.append(FormTermDay);
    FormGraph3 = new TFormGraph3();
    FormGraph3->FormCreate();
    created.append(FormGraph3);
    FormGraph4 = new TFormGraph4();
    FormGraph4->FormCreate();
    created.append(FormGraph4);
    FormTimeChg = new TFormTimeChg();
    FormTimeChg->FormCreate();
    created.append(FormTimeChg);
}

QList<QObject *> ApplicationObjects()
{
    QList<QObject *> out;
    for (const auto &p : created)
        out << p.data();
    return out;
}

void DestroyApplicationObjects()
{
    // Last created first: later windows may refer to earlier ones while they go.
    for (int i = created.size() - 1; i >= 0; --i)
        delete created[i].data();
    created.clear();
    FormMain = nullptr;
    FormMmasta = nullptr;
    DataModule1 = nullptr;
    FormTarget = nullptr;
    FormSupport = nullptr;
    FormFullName = nullptr;
    FormName = nullptr;
    FormTel = nullptr;
    FormHandy = nullptr;
    AboutBox = nullptr;
    FormZip = nullptr;
    FormZip2 = nullptr;
    FormView01 = nullptr;
    FormTarget2 = nullptr;
    FormBar = nullptr;
    FormSchedule = nullptr;
    FormTimeSet = nullptr;
    FormData = nullptr;
    FormSchedule2 = nullptr;
    FormSchedule3 = nullptr;
    FormDataDB = nullptr;
    FormEndList = nullptr;
    FormSearch1 = nullptr;
    FormSearch2 = nullptr;
    FormSection = nullptr;
    FormSetDay = nullptr;
    FormScheView = nullptr;
    FormPrint = nullptr;
    FormPrint2 = nullptr;
    FormPrintTarget = nullptr;
    FormBackUp = nullptr;
    FormEditor = nullptr;
    FormPasswd = nullptr;
    FormPwdBreak = nullptr;
    FormUser = nullptr;
    FormLog = nullptr;
    FormHelp = nullptr;
    FormGraph = nullptr;
    FormGraph2 = nullptr;
    FormTerm = nullptr;
    FormTTSet = nullptr;
    FormTTSet2 = nullptr;
    FormTermDay = nullptr;
    FormGraph3 = nullptr;
    FormGraph4 = nullptr;
    FormTimeChg = nullptr;
}
