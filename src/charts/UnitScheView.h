#pragma once
#include "platform/ui/Form.h"

class TFormScheView : public ui::TForm {
    Q_OBJECT
public:
    TFormScheView();

protected:
    void FormClose() override;
};

extern TFormScheView *FormScheView;
