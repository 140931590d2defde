#pragma once
// The A4 attendance-mark schedule list: one band per employee with his period
// and name, and one mark per period slot under its day and weekday; eleven
// employees a page.
#include <QObject>

#include "platform/report/Report.h"
#include "print/ScheduleListEngine.h"

class TQRListFormScheA42 : public QObject {
    Q_OBJECT
public:
    TQRListFormScheA42(QObject *owner, TScheduleListChoice &wizard);
    ~TQRListFormScheA42() override;

    report::Report QuickRepSche;
    // Its CurrentId and CurrentName are the band's employee.
    TScheduleListEngine Engine;

    // Prints the list straight to the chosen printer; false when it failed
    // (the user has been told).
    bool Print();

    // The period's start (on QRLabel66) and its end (on QRLabel106).
    void QRLabel87Print(QString &text);
    void QRLabel106Print(QString &text);

    static report::Layout Design();
};

extern TQRListFormScheA42 *QRListFormScheA42;
