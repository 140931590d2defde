#pragma once
#include "platform/ui/Form.h"

class TFormTarget2 : public ui::TForm {
    Q_OBJECT
public:
    TFormTarget2();

protected:
    void FormClose() override;
};

extern TFormTarget2 *FormTarget2;
