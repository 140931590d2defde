#pragma once
#include "ui/Form.h"

class TFormTimeSet : public ui::TForm {
    Q_OBJECT
public:
    TFormTimeSet();
};

extern TFormTimeSet *FormTimeSet;
