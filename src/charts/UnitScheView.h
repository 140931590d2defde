#pragma once
#include "ui/Form.h"

class TFormScheView : public ui::TForm {
    Q_OBJECT
public:
    TFormScheView();
};

extern TFormScheView *FormScheView;
