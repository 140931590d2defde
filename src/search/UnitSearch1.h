#pragma once
#include "platform/ui/Form.h"

class TFormSearch1 : public ui::TForm {
    Q_OBJECT
public:
    TFormSearch1();

protected:
    void FormClose() override;
};

extern TFormSearch1 *FormSearch1;
