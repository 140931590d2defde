#pragma once
// The simple employee list on A4: one ruled row per employee of the master
// table as the list print wizard left it (its filter and key order).
#include <QObject>

#include "platform/report/Report.h"

class TQRListFormmA4 : public QObject {
    Q_OBJECT
public:
    explicit TQRListFormmA4(QObject *owner);
    ~TQRListFormmA4() override;

    report::Report QuickRepA4;

    // Prints the list straight to the chosen printer; false when it failed
    // (the user has been told).
    bool Print();

    void QRLabelTargetPrint(QString &value);
    void QRLblRecordCntPrint(QString &value);
    void QRDBTxtNamePrint(QString &value);
    void QuickRepA4StartPage(int page);

    static report::Layout Design();
};

extern TQRListFormmA4 *QRListFormmA4;
