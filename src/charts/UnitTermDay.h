#pragma once
#include "ui/Form.h"

class TFormTermDay : public ui::TForm {
    Q_OBJECT
public:
    TFormTermDay();

protected:
    void FormClose() override;
};

extern TFormTermDay *FormTermDay;
