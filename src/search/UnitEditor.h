#pragma once
#include "platform/ui/Form.h"

class TFormEditor : public ui::TForm {
    Q_OBJECT
public:
    TFormEditor();

protected:
    void FormClose() override;
};

extern TFormEditor *FormEditor;
