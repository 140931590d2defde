#pragma once
#include "ui/Form.h"

class TFormGraph3 : public ui::TForm {
    Q_OBJECT
public:
    TFormGraph3();
};

extern TFormGraph3 *FormGraph3;
