#pragma once
// The detailed employee list on B4: a ruled block of three rows per employee
// of the master table as the list print wizard left it.
#include <QObject>

#include "platform/report/Report.h"

class TQRListFormmB4 : public QObject {
    Q_OBJECT
public:
    explicit TQRListFormmB4(QObject *owner);
    ~TQRListFormmB4() override;

    report::Report QuickRepB4;

    // Prints the list straight to the chosen printer; false when it failed
    // (the user has been told).
    bool Print();

    void QRLabelTargetPrint(QString &value);
    void QRLblRecordCntPrint(QString &value);
    void QRDBTxtNamePrint(QString &value);
    void QRDBText3Print(QString &value);
    void QRDBText4Print(QString &value);

    static report::Layout Design();
};

extern TQRListFormmB4 *QRListFormmB4;
