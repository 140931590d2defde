#pragma once
#include "platform/ui/Form.h"

class TFormPrint2 : public ui::TForm {
    Q_OBJECT
public:
    TFormPrint2();

protected:
    void FormClose() override;
};

extern TFormPrint2 *FormPrint2;
