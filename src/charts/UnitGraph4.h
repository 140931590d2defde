#pragma once
// The counts of the employed staff by the departments of the list, split by sex.
#include "charts/StaffCountWindowBase.h"

class TFormGraph4 : public TStaffCountWindowBase {
    Q_OBJECT
public:
    TFormGraph4();

protected:
    QStringList Categories() const override;
    charts::TCountRows Rows(const QList<charts::TStaffRecord> &staff) const override;
    QString MenuItem() const override { return QStringLiteral("Nsection"); }
};

extern TFormGraph4 *FormGraph4;
