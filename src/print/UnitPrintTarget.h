#pragma once
#include "ui/Form.h"

class TFormPrintTarget : public ui::TForm {
    Q_OBJECT
public:
    TFormPrintTarget();
};

extern TFormPrintTarget *FormPrintTarget;
