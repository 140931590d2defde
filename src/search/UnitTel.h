#pragma once
#include "ui/Form.h"

class TFormTel : public ui::TForm {
    Q_OBJECT
public:
    TFormTel();
};

extern TFormTel *FormTel;
