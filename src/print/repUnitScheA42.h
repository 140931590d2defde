#pragma once
// The A4 attendance-mark schedule list: one band per employee with his period
// and name, and one mark per period slot under its day and weekday; eleven
// employees a page.
#include "print/ScheduleListFormBase.h"

class TQRListFormScheA42 : public TScheduleListFormBase {
    Q_OBJECT
public:
    TQRListFormScheA42(QObject *owner, TScheduleListChoice &wizard);
    ~TQRListFormScheA42() override;

    // The period's start, on QRLabel66 (its end on QRLabel106).
    void QRLabel87Print(QString &text);

    static report::Layout Design();
};

extern TQRListFormScheA42 *QRListFormScheA42;
