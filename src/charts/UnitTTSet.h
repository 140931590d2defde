#pragma once
#include "platform/ui/Form.h"

class TFormTTSet : public ui::TForm {
    Q_OBJECT
public:
    TFormTTSet();

protected:
    void FormClose() override;
};

extern TFormTTSet *FormTTSet;
