#pragma once
#include "ui/Form.h"

class TFormView01 : public ui::TForm {
    Q_OBJECT
public:
    TFormView01();
};

extern TFormView01 *FormView01;
