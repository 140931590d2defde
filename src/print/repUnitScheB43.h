#pragma once
// The simple B4 attendance-mark schedule list: one band per employee with his
// ID above his name, his period, main work time, break and day counts on
// three short lines, and one mark per period slot; fourteen employees a page.
#include "print/ScheduleListFormBase.h"

class TQRListFormScheB43 : public TScheduleListFormBase {
    Q_OBJECT
public:
    TQRListFormScheB43(QObject *owner, TScheduleListChoice &wizard);
    ~TQRListFormScheB43() override;

    void QRLabel66Print(QString &text);
    void QRLabel72Print(QString &text);
    void QRLabel108Print(QString &text);

    static report::Layout Design();
};

extern TQRListFormScheB43 *QRListFormScheB43;
