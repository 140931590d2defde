#pragma once
#include "platform/ui/Form.h"

class TFormGraph2 : public ui::TForm {
    Q_OBJECT
public:
    TFormGraph2();

protected:
    void FormClose() override;
};

extern TFormGraph2 *FormGraph2;
