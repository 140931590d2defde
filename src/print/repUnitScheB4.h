#pragma once
// The detailed time-band schedule list on B4 landscape: one band per employee
// with his ID, name, period and day counts, and his 31 period slots in two
// rows of 16 and 15 (day, weekday, time band).
#include "print/ScheduleListFormBase.h"

class TQRListFormScheB4 : public TScheduleListFormBase {
    Q_OBJECT
public:
    TQRListFormScheB4(QObject *owner, TScheduleListChoice &wizard);
    ~TQRListFormScheB4() override;

    void QRLabel87Print(QString &text);

    static report::Layout Design();
};

extern TQRListFormScheB4 *QRListFormScheB4;
