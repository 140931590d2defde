#pragma once
#include "platform/ui/Form.h"

class TFormTimeChg : public ui::TForm {
    Q_OBJECT
public:
    TFormTimeChg();

    // The slot counts after the last correction, for the write-back.
    quint8 WorkDayCount = 0;
    quint8 DayOffCount = 0;
    quint8 HolidayCount = 0;

protected:
    void FormClose() override;
};

extern TFormTimeChg *FormTimeChg;
