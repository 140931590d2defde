#pragma once
#include "platform/ui/Form.h"

class TFormHandy : public ui::TForm {
    Q_OBJECT
public:
    TFormHandy();

protected:
    void FormClose() override;
};

extern TFormHandy *FormHandy;
