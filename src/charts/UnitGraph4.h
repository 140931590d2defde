#pragma once
#include "ui/Form.h"

class TFormGraph4 : public ui::TForm {
    Q_OBJECT
public:
    TFormGraph4();
};

extern TFormGraph4 *FormGraph4;
