#pragma once
#include "ui/Form.h"

class TFormTTSet : public ui::TForm {
    Q_OBJECT
public:
    TFormTTSet();
};

extern TFormTTSet *FormTTSet;
