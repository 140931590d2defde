#pragma once
// The counts of the employed staff by age group on the program's date, split by sex.
#include "charts/StaffCountWindowBase.h"

class TFormGraph3 : public TStaffCountWindowBase {
    Q_OBJECT
public:
    TFormGraph3();

protected:
    QStringList Categories() const override;
    charts::TCountRows Rows(const QList<charts::TStaffRecord> &staff) const override;
    QString MenuItem() const override { return QStringLiteral("Nage"); }
};

extern TFormGraph3 *FormGraph3;
