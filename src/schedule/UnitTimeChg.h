#pragma once
#include "platform/ui/Form.h"

class TFormTimeChg : public ui::TForm {
    Q_OBJECT
public:
    TFormTimeChg();

protected:
    void FormClose() override;
};

extern TFormTimeChg *FormTimeChg;
