#pragma once
// The schedule list view: every employee who has not left with his latest
// schedule, one header line and one day line each; read-only until editing
// is allowed, and emptied whenever it is hidden.
#include <QStringList>

#include "platform/ui/Form.h"

class QAction;
class QMenu;
class QPlainTextEdit;

class TFormScheView : public ui::TForm {
    Q_OBJECT
public:
    TFormScheView();

    QPlainTextEdit *RichEdit1;
    QMenu *PopupMenu1;
    QAction *N5, *NallSelect, *Ncopy, *Ncut, *Npast, *Clear, *Exit;

    // The main menu's "勤務ｽｹｼﾞｭｰﾙ・ﾘｽﾄ・ﾋﾞｭｰ版": the list of every employee
    // who has not left.
    void ListAndShow();

    void N5Click();
    void NallSelectClick();
    void NcopyClick();
    void NcutClick();
    void NpastClick();
    void ClearClick();
    void ExitClick();

protected:
    void FormHide() override;
    void FormClose() override;

private:
    bool Refused();
};

extern TFormScheView *FormScheView;
