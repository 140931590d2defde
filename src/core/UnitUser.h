#pragma once
#include "ui/Form.h"

class TFormUser : public ui::TForm {
    Q_OBJECT
public:
    TFormUser();
};

extern TFormUser *FormUser;
