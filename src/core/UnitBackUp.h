#pragma once
#include "platform/ui/Form.h"

class TFormBackUp : public ui::TForm {
    Q_OBJECT
public:
    TFormBackUp();

protected:
    void FormClose() override;
};

extern TFormBackUp *FormBackUp;
