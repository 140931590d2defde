#pragma once
#include "platform/ui/Form.h"

class TFormGraph4 : public ui::TForm {
    Q_OBJECT
public:
    TFormGraph4();

protected:
    void FormClose() override;
};

extern TFormGraph4 *FormGraph4;
