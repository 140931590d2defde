/*
 * Declares the company-holiday picking dialog and its global instance pointer.
 */
#pragma once
#include "platform/ui/Form.h"

class TFormSchedule2 : public ui::TForm {
    Q_OBJECT
public:
    TFormSchedule2();

protected:
    void FormClose() override;
};

extern TFormSchedule2 *FormSchedule2;
