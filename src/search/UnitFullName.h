#pragma once
#include "platform/ui/Form.h"

class TFormFullName : public ui::TForm {
    Q_OBJECT
public:
    TFormFullName();

protected:
    void FormClose() override;
};

extern TFormFullName *FormFullName;
