#pragma once
// The B4 attendance-mark schedule list: one ruled band per employee with his
// ID, name, period, day counts, main work time and break, and one mark per
// period slot under its day and weekday; ten employees a page.
#include "print/ScheduleListFormBase.h"

class TQRListFormScheB42 : public TScheduleListFormBase {
    Q_OBJECT
public:
    TQRListFormScheB42(QObject *owner, TScheduleListChoice &wizard);
    ~TQRListFormScheB42() override;

    void QRLabel87Print(QString &text);
    void QRLabel19Print(QString &text);
    void QRLabel108Print(QString &text);

    static report::Layout Design();
};

extern TQRListFormScheB42 *QRListFormScheB42;
