#pragma once
#include "platform/ui/Form.h"

class TFormName : public ui::TForm {
    Q_OBJECT
public:
    TFormName();

protected:
    void FormClose() override;
};

extern TFormName *FormName;
