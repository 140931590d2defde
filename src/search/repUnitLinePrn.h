#pragma once
// The search text's line print: one detail band per line of the search text,
// in the order of the lines, on A4 portrait, straight to the chosen printer.
// The text is read afresh for every band, so a print shows the text as it
// stands while it prints; every print starts again from the first line.
#include <QObject>

#include "platform/report/Report.h"

class QTextDocument;

class TQRListFormLinePrn : public QObject {
    Q_OBJECT
public:
    // Prints the lines of the given document (the search text).
    TQRListFormLinePrn(QObject *owner, const QTextDocument *lines);
    ~TQRListFormLinePrn() override;

    report::Report QuickRepLinePrn;
    // The lines handed out to detail bands in the current print.
    int Tag = 0;

    // Prints straight to the chosen printer; false when it failed (the user
    // has been told).
    bool Print();

    void QuickRepLinePrnBeforePrint(bool &goAhead);
    void QuickRepLinePrnNeedData(bool &moreData);
    void QRLblLineDataPrint(QString &text);

    static report::Layout Design();

private:
    const QTextDocument *lines_;
};

extern TQRListFormLinePrn *QRListFormLinePrn;
