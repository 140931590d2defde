#pragma once
// The B4 attendance-mark schedule list: one ruled band per employee with his
// ID, name, period, day counts, main work time and break, and one mark per
// period slot under its day and weekday; ten employees a page.
#include <QObject>

#include "platform/report/Report.h"
#include "print/ScheduleListEngine.h"

class TQRListFormScheB42 : public QObject {
    Q_OBJECT
public:
    TQRListFormScheB42(QObject *owner, TScheduleListChoice &wizard);
    ~TQRListFormScheB42() override;

    report::Report QuickRepSche;
    // Its CurrentId and CurrentName are the band's employee.
    TScheduleListEngine Engine;

    // Prints the list straight to the chosen printer; false when it failed
    // (the user has been told).
    bool Print();

    void QRLabel87Print(QString &text);
    void QRLabel103Print(QString &text);
    void QRLabel104Print(QString &text);
    void QRLabel105Print(QString &text);
    void QRLabel19Print(QString &text);
    void QRLabel108Print(QString &text);

    static report::Layout Design();
};

extern TQRListFormScheB42 *QRListFormScheB42;
