#pragma once
#include "ui/Form.h"

class TFormPrint : public ui::TForm {
    Q_OBJECT
public:
    TFormPrint();

protected:
    void FormClose() override;
};

extern TFormPrint *FormPrint;
