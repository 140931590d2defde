#pragma once
// The simple B4 attendance-mark schedule list: one band per employee with his
// ID above his name, his period, main work time, break and day counts on
// three short lines, and one mark per period slot; fourteen employees a page.
#include <QObject>

#include "platform/report/Report.h"
#include "print/ScheduleListEngine.h"

class TQRListFormScheB43 : public QObject {
    Q_OBJECT
public:
    TQRListFormScheB43(QObject *owner, TScheduleListChoice &wizard);
    ~TQRListFormScheB43() override;

    report::Report QuickRepSche;
    // Its CurrentId and CurrentName are the band's employee.
    TScheduleListEngine Engine;

    // Prints the list straight to the chosen printer; false when it failed
    // (the user has been told).
    bool Print();

    void QRLabel66Print(QString &text);
    void QRLabel72Print(QString &text);
    void QRLabel103Print(QString &text);
    void QRLabel104Print(QString &text);
    void QRLabel105Print(QString &text);
    void QRLabel108Print(QString &text);

    static report::Layout Design();
};

extern TQRListFormScheB43 *QRListFormScheB43;
