#pragma once
#include "platform/ui/Form.h"

class TFormPrintTarget : public ui::TForm {
    Q_OBJECT
public:
    TFormPrintTarget();

protected:
    void FormClose() override;
};

extern TFormPrintTarget *FormPrintTarget;
