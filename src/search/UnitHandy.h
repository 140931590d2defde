#pragma once
#include "ui/Form.h"

class TFormHandy : public ui::TForm {
    Q_OBJECT
public:
    TFormHandy();
};

extern TFormHandy *FormHandy;
