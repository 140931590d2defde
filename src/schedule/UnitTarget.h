#pragma once
#include "ui/Form.h"

class TFormTarget : public ui::TForm {
    Q_OBJECT
public:
    TFormTarget();
};

extern TFormTarget *FormTarget;
