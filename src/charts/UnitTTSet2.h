#pragma once
#include "platform/ui/Form.h"

class TFormTTSet2 : public ui::TForm {
    Q_OBJECT
public:
    TFormTTSet2();

protected:
    void FormClose() override;
};

extern TFormTTSet2 *FormTTSet2;
