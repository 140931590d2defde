#pragma once
// The counts of the employed staff by employee type, split by sex.
#include "charts/StaffCountWindowBase.h"

class TFormGraph2 : public TStaffCountWindowBase {
    Q_OBJECT
public:
    TFormGraph2();

protected:
    QStringList Categories() const override;
    charts::TCountRows Rows(const QList<charts::TStaffRecord> &staff) const override;
    QString MenuItem() const override { return QStringLiteral("Nkind"); }
};

extern TFormGraph2 *FormGraph2;
