#pragma once
#include "ui/Form.h"

class TFormZip : public ui::TForm {
    Q_OBJECT
public:
    TFormZip();
};

extern TFormZip *FormZip;
