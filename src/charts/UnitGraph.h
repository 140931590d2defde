#pragma once
#include "platform/ui/Form.h"

class TFormGraph : public ui::TForm {
    Q_OBJECT
public:
    TFormGraph();

protected:
    void FormClose() override;
};

extern TFormGraph *FormGraph;
