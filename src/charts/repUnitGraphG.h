#pragma once
// The print of the time-band chart: its own chart with the same entries as
// the window's, standing on the page the window shows, flat, on A4 landscape.
#include <QObject>
#include <memory>

#include "platform/report/Report.h"

namespace plot {
class TChart;
}

class TQRListFormGraphG : public QObject {
    Q_OBJECT
public:
    explicit TQRListFormGraphG(QObject *owner);
    ~TQRListFormGraphG() override;

    report::Report QuickRepGraphG;
    // The report's chart (never shown); its four series follow the window's.
    plot::TChart *QRChart1;

    // Prints straight to the chosen printer; false when it failed (the user
    // has been told).
    bool Print();

    static report::Layout Design();

private:
    std::unique_ptr<plot::TChart> chart_;
};

extern TQRListFormGraphG *QRListFormGraphG;
