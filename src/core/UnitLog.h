#pragma once
// The operation log: the lines written by this run's operations, kept in memory only.
#include <QMenu>
#include <QStringList>
#include <QTextEdit>

#include "platform/ui/Form.h"

class TFormLog : public ui::TForm {
    Q_OBJECT
public:
    TFormLog();
    QTextEdit *RichEdit1;
    QMenu *PopupMenu1;
    QAction *NallSelect;
    QAction *Ncopy;
    QAction *Ncut;
    QAction *N3;
    QAction *Exit;

    // Appends one line to the log, as plain text.
    void AddLine(const QString &line);
    QStringList Lines() const;

    void NallSelectClick();
    void NcopyClick();
    void NcutClick();
    void ExitClick();

protected:
    void FormClose() override;

private:
    bool hasLines_ = false;  // an empty first line leaves the document empty too
    bool adding_ = false;    // set while AddLine changes the document
};

extern TFormLog *FormLog;
