#pragma once
#include "platform/ui/Form.h"

class TFormGraph3 : public ui::TForm {
    Q_OBJECT
public:
    TFormGraph3();

protected:
    void FormClose() override;
};

extern TFormGraph3 *FormGraph3;
