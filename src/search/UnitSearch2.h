#pragma once
#include "platform/ui/Form.h"

class TFormSearch2 : public ui::TForm {
    Q_OBJECT
public:
    TFormSearch2();

protected:
    void FormClose() override;
};

extern TFormSearch2 *FormSearch2;
