#pragma once
// Shared test fixture: a temporary start folder with the table files, the
// dialogs service in test mode, and the program's objects created in it.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

// Thrown in place of ending the process.
struct ProcessExit : std::runtime_error {
    explicit ProcessExit(int c) : std::runtime_error("process exit"), code(c) {}
    int code;
};

class TestApp {
public:
    // Makes a fresh start folder; creates the table files unless told otherwise.
    explicit TestApp(bool createTables = true);
    ~TestApp();

    QString StartDir() const { return startDir_; }
    QString FilePath(const QString &name) const { return QDir(startDir_).filePath(name); }

    void CreateTables(const QStringList &except = {});
    void WriteFile(const QString &name, const QByteArray &content);
    QByteArray ReadFile(const QString &name) const;

    // Creates the program's objects (splash not waited for).
    void Start();
    // Destroys them; Start() again is a restart in the same folder.
    void Stop();
    // Runs the connection step as the main window's timer would.
    void Connect();

    QStringList ShownTexts() const;
    void ClearShown();

private:
    std::unique_ptr<QTemporaryDir> tmp_;
    QString startDir_;
    bool started_ = false;
};
