#pragma once
// The simple time-band schedule list on A4 landscape: one band per employee
// with his ID, name, period, day counts and daily break, and his 31 period
// slots in three rows of 13, 13 and 5 (day, weekday, time band).
#include <QObject>

#include "platform/report/Report.h"
#include "print/ScheduleListEngine.h"

class TQRListFormScheA4 : public QObject {
    Q_OBJECT
public:
    TQRListFormScheA4(QObject *owner, TScheduleListChoice &wizard);
    ~TQRListFormScheA4() override;

    report::Report QuickRepSche;
    // Its CurrentId and CurrentName are the band's employee.
    TScheduleListEngine Engine;

    // Prints the list straight to the chosen printer; false when it failed
    // (the user has been told).
    bool Print();

    void QRLabel87Print(QString &text);
    void QRLabel106Print(QString &text);
    void QRLabel103Print(QString &text);
    void QRLabel104Print(QString &text);
    void QRLabel107Print(QString &text);
    void QRLabel105Print(QString &text);

    static report::Layout Design();
};

extern TQRListFormScheA4 *QRListFormScheA4;
