#pragma once
#include "ui/Form.h"

class TFormEndList : public ui::TForm {
    Q_OBJECT
public:
    TFormEndList();
};

extern TFormEndList *FormEndList;
