#pragma once
#include "ui/Form.h"

class TFormTimeChg : public ui::TForm {
    Q_OBJECT
public:
    TFormTimeChg();

protected:
    void FormClose() override;
};

extern TFormTimeChg *FormTimeChg;
