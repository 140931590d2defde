#pragma once
#include "ui/Form.h"

class TFormName : public ui::TForm {
    Q_OBJECT
public:
    TFormName();
};

extern TFormName *FormName;
