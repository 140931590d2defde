#pragma once
// The password prompt shown by a gated function while the lock is on.
#include <QLineEdit>
#include <QToolButton>

#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

class TFormPwdBreak : public ui::TForm {
    Q_OBJECT
public:
    TFormPwdBreak();
    void FormCreate() override;

    unsigned char Locked = 0;  // 1 while the password lock is on

    ui::TPanel *PnlPwdMsg;
    QLineEdit *MaskEditPwd;
    QToolButton *SpedBtnBreak;

    void SpedBtnBreakClick();

    // Locked = 1 when a password is registered, else 0.
    void Arm();

protected:
    void FormHide() override;
    void FormClose() override;
};

extern TFormPwdBreak *FormPwdBreak;
