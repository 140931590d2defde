#pragma once
#include "platform/ui/Form.h"

class TFormView01 : public ui::TForm {
    Q_OBJECT
public:
    TFormView01();

protected:
    void FormClose() override;
};

extern TFormView01 *FormView01;
