#pragma once
#include "platform/ui/Form.h"

class TFormTerm : public ui::TForm {
    Q_OBJECT
public:
    TFormTerm();

protected:
    void FormClose() override;
};

extern TFormTerm *FormTerm;
