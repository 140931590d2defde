#pragma once
#include "ui/Form.h"

class TFormSupport : public ui::TForm {
    Q_OBJECT
public:
    TFormSupport();

protected:
    void FormClose() override;
};

extern TFormSupport *FormSupport;
