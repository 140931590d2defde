#pragma once
// The simple time-band schedule list on A4 landscape: one band per employee
// with his ID, name, period, day counts and daily break, and his 31 period
// slots in three rows of 13, 13 and 5 (day, weekday, time band).
#include "print/ScheduleListFormBase.h"

class TQRListFormScheA4 : public TScheduleListFormBase {
    Q_OBJECT
public:
    TQRListFormScheA4(QObject *owner, TScheduleListChoice &wizard);
    ~TQRListFormScheA4() override;

    // The period's start (its end is QRLabel106).
    void QRLabel87Print(QString &text);
    // The days off; on this layout QRLabel105 is the break.
    void QRLabel107Print(QString &text);
    void QRLabel105Print(QString &text);

    static report::Layout Design();
};

extern TQRListFormScheA4 *QRListFormScheA4;
