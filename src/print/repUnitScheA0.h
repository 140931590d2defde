#pragma once
// The individual schedule sheet: one A4 landscape page per employee with his
// ID and name, a day table of his 31 period slots, his master data and his
// schedule summary. The individual printing window prints it for the employee
// chosen in its list.
#include <QObject>
#include <QStringList>

#include "platform/report/Report.h"

class TQRListFormScheA0 : public QObject {
    Q_OBJECT
public:
    explicit TQRListFormScheA0(QObject *owner);
    ~TQRListFormScheA0() override;

    report::Report QuickRepA4;

    static report::Layout Design();

    // Prints the sheet of the employee chosen in the printing window straight
    // to the chosen printer; the after-print step tells the window when it
    // went out. False when the print failed (the user has been told).
    bool Print();

    void QuickRepA4BeforePrint(bool &printReport);
    void QuickRepA4NeedData(bool &moreData);
    void QuickRepA4AfterPrint();
    // The sixteen labels that show the employee's values, in reset order.
    static QStringList ValueLabels();

    // Fills every caption of the sheet for the employee; the looked-up tables
    // stay filtered on him, standing on his rows, for the page to print.
    // True when all four slot tables hold his row.
    bool FillSheet(const QString &id);
    // Back to "-" for the sixteen value labels.
    void ResetValueLabels();

    void LFullNamePrint(QString &value);
    // day1Print .. day31Print: the slot's day from the current row of kovsystemdb21.
    void DayPrint(int slot, QString &value);

private:
    // A step of this run failed (the user has been told once).
    void Failed();

    // kovsystemdb21 held the employee's row at the last fill.
    bool daysFound_ = false;
    bool runFailed_ = false;
};

extern TQRListFormScheA0 *QRListFormScheA0;
