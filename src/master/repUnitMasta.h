#pragma once
// The employee record sheet: one A4 page with every field of the employee on
// which the master table stands (the one the master form shows).
#include <QObject>

#include "platform/report/Report.h"

class TQRListFormMasta : public QObject {
    Q_OBJECT
public:
    explicit TQRListFormMasta(QObject *owner);
    ~TQRListFormMasta() override;

    report::Report QuickRepMasta;

    // Prints the sheet straight to the chosen printer; false when it failed
    // (the user has been told).
    bool Print();

    void QRDBText1Print(QString &value);
    void QRDBText2Print(QString &value);
    void QRDBText6Print(QString &value);
    void QRDBText7Print(QString &value);

    static report::Layout Design();
};

extern TQRListFormMasta *QRListFormMasta;
