#include "TestSupport.h"

#include <QFile>

#include "AppObjects.h"
#include "SettingsFile.h"
#include "UnitAboutBox.h"
#include "UnitDataModule.h"
#include "UnitMain.h"
#include "ui/Dialogs.h"

TestApp::TestApp(bool createTables) : tmp_(std::make_unique<QTemporaryDir>())
{
    startDir_ = QDir(tmp_->path()).filePath(QStringLiteral("data"));
    QDir().mkpath(startDir_);
    QDir::setCurrent(startDir_);
    ui::Dialogs::Instance().SetTestMode(true);
    settings::SetExitHandler([](int code) { throw ProcessExit(code); });
    TAboutBox::ModalSplash = false;
    if (createTables)
        CreateTables();
}

TestApp::~TestApp()
{
    Stop();
    QDir::setCurrent(QDir::tempPath());
}

void TestApp::CreateTables(const QStringList &except)
{
    for (const db::TableDef &def : TDataModule1::TableDefinitions()) {
        if (except.contains(def.fileName) || QFile::exists(FilePath(def.fileName)))
            continue;
        db::TDatabase::CreateTableFile(FilePath(def.fileName), def);
    }
}

void TestApp::WriteFile(const QString &name, const QByteArray &content)
{
    QFile f(FilePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test file");
    f.write(content);
}

QByteArray TestApp::ReadFile(const QString &name) const
{
    QFile f(FilePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void TestApp::Start()
{
    QDir::setCurrent(startDir_);
    CreateApplicationObjects();
    started_ = true;
}

void TestApp::Stop()
{
    if (!started_)
        return;
    DestroyApplicationObjects();
    started_ = false;
}

void TestApp::Connect()
{
    FormMain->TimerDBconTimer();
}

QStringList TestApp::ShownTexts() const { return ui::Dialogs::Instance().ShownTexts(); }
void TestApp::ClearShown() { ui::Dialogs::Instance().ClearShown(); }
