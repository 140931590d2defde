#pragma once
#include "platform/ui/Form.h"

class TFormTel : public ui::TForm {
    Q_OBJECT
public:
    TFormTel();

protected:
    void FormClose() override;
};

extern TFormTel *FormTel;
