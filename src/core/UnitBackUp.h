#pragma once
#include "ui/Form.h"

class TFormBackUp : public ui::TForm {
    Q_OBJECT
public:
    TFormBackUp();
};

extern TFormBackUp *FormBackUp;
