#pragma once
// The line print of the two text views: one printed line for every line of
// the view's text, on A4 landscape, under the view's title and the time of
// printing. The view that prints hands over its lines and its title.
#include <QObject>
#include <QStringList>

#include "platform/report/Report.h"

class TQRListFormGraphT : public QObject {
    Q_OBJECT
public:
    explicit TQRListFormGraphT(QObject *owner);
    ~TQRListFormGraphT() override;

    report::Report QuickRepGraphT;
    int Tag = 0;  // lines handed to the report so far in this print

    // Prints the lines under the title straight to the chosen printer; false
    // when it failed (the user has been told).
    bool Print(const QStringList &lines, const QString &title);

    static QString TimeBandTitle();    // 【勤務開始～勤務終了時間帯グラフ】
    static QString WorkPeriodTitle();  // 【勤務開始～勤務終了期間簡易グラフ】
    static report::Layout Design();

    void QuickRepGraphTBeforePrint(bool &goAhead);
    void QuickRepGraphTNeedData(bool &moreData);
    void QRLblLineDataPrint(QString &text);
    void QRLabelTitlePrint(QString &text);

private:
    QStringList lines_;
    QString title_;
};

extern TQRListFormGraphT *QRListFormGraphT;
