#pragma once
#include "platform/ui/Form.h"

class TFormSchedule3 : public ui::TForm {
    Q_OBJECT
public:
    TFormSchedule3();

protected:
    void FormClose() override;
};

extern TFormSchedule3 *FormSchedule3;
