#pragma once
// What the five schedule list forms share: the report bound to the schedule
// list engine, the print command, and the band labels that print alike on
// every form that has them. Each form adds its layout and its own labels.
#include <QObject>

#include "platform/report/Report.h"
#include "print/ScheduleListEngine.h"

class TScheduleListFormBase : public QObject {
    Q_OBJECT
public:
    report::Report QuickRepSche;
    // Its CurrentId and CurrentName are the band's employee.
    TScheduleListEngine Engine;

    // Prints the list straight to the chosen printer; false when it failed
    // (the user has been told).
    bool Print();

    // The work days, company holidays and days off after their captions, and
    // the period's last day, as every form that has these labels prints them.
    void QRLabel103Print(QString &text);
    void QRLabel104Print(QString &text);
    void QRLabel105Print(QString &text);
    void QRLabel106Print(QString &text);

protected:
    TScheduleListFormBase(QObject *owner, const QString &name, const report::Layout &design, ListLayout layout,
                  TScheduleListChoice &wizard);
    // Binds a label of the form's layout to one of its handlers.
    template <typename Form>
    void Bind(const char *label, void (Form::*handler)(QString &))
    {
        QuickRepSche.OnPrint(QString::fromLatin1(label), static_cast<Form *>(this), handler);
    }
};
