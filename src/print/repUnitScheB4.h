#pragma once
// The detailed time-band schedule list on B4 landscape: one band per employee
// with his ID, name, period and day counts, and his 31 period slots in two
// rows of 16 and 15 (day, weekday, time band).
#include <QObject>

#include "platform/report/Report.h"
#include "print/ScheduleListEngine.h"

class TQRListFormScheB4 : public QObject {
    Q_OBJECT
public:
    TQRListFormScheB4(QObject *owner, TScheduleListChoice &wizard);
    ~TQRListFormScheB4() override;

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

    static report::Layout Design();
};

extern TQRListFormScheB4 *QRListFormScheB4;
