#pragma once
#include "platform/ui/Form.h"

class TFormTermDay : public ui::TForm {
    Q_OBJECT
public:
    TFormTermDay();

protected:
    void FormClose() override;
};

extern TFormTermDay *FormTermDay;
