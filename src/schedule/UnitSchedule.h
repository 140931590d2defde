#pragma once
#include "ui/Form.h"

class TFormSchedule : public ui::TForm {
    Q_OBJECT
public:
    TFormSchedule();
};

extern TFormSchedule *FormSchedule;
