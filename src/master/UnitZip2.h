#pragma once
#include "ui/Form.h"

class TFormZip2 : public ui::TForm {
    Q_OBJECT
public:
    TFormZip2();
};

extern TFormZip2 *FormZip2;
