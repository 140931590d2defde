#pragma once
#include "ui/Form.h"

class TFormTerm : public ui::TForm {
    Q_OBJECT
public:
    TFormTerm();
};

extern TFormTerm *FormTerm;
