#pragma once
// The password prompt shown by a gated function while the lock is on.
#include "ui/Form.h"

class TFormPwdBreak : public ui::TForm {
    Q_OBJECT
public:
    TFormPwdBreak();
    void FormCreate() override;

    unsigned char Locked = 0;  // 1 while the password lock is on
};

extern TFormPwdBreak *FormPwdBreak;
