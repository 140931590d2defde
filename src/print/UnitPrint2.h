#pragma once
// The schedule list printing wizard: the user chooses a target group of the
// employed staff (all, one kind, one department, one store or employee code),
// counts it, chooses the kind and paper of the list, sets up the printer and
// prints; a banner plays in the message area while the wizard waits.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

#include "core/PrintWizardFlow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"
#include "print/ScheduleListRules.h"
#include "print/ScheduleListEngine.h"

class TFormPrint2 : public ui::TForm, public TScheduleListChoice {
    Q_OBJECT
public:
    TFormPrint2();
    void FormCreate() override;

    // The report windows, created on their first print (TargetType,
    // TargetCount and CountedTargets come with TScheduleListChoice).
    bool ScheA4Created = false;
    bool ScheA42Created = false;
    bool ScheB4Created = false;
    bool ScheB42Created = false;
    bool ScheB43Created = false;
    // The chosen paper, a schedlist::PaperKind.
    qint16 PaperCode = schedlist::NoPaper;

    ui::TPanel *Panel1;
    ui::TPanel *Panel6;
    QComboBox *ComboBoxTarget;
    ui::TPanel *Panel2;
    QToolButton *SpeedBtnDecide;
    QFrame *Shape1;
    QFrame *Bevel1;
    QFrame *Bevel2;
    QTextEdit *RichEdit1;
    ui::TPanel *PnlKind;
    QComboBox *ComBoxKind;
    ui::TPanel *PanelKind;
    QToolButton *SpeedBtnKind;
    QFrame *ShapeKind;
    ui::TPanel *PnlSection;
    QComboBox *ComBoxSection;
    ui::TPanel *PanelSection;
    QToolButton *SpeedBtnSection;
    QFrame *ShapeSection;
    ui::TPanel *PnlCode;
    QLineEdit *EditCode;
    ui::TPanel *PanelCode;
    QToolButton *SpeedBtnCode;
    QFrame *ShapeCode;
    ui::TPanel *PnlCode2;
    QLineEdit *EditCode2;
    ui::TPanel *PanelCode2;
    QToolButton *SpeedBtnCode2;
    QFrame *ShapeCode2;
    ui::TPanel *PnlPrintKind;
    QToolButton *SpeedBtnDetail;
    QToolButton *SpeedBtnSimple;
    QToolButton *SpeedButton14;
    ui::TPanel *PnlPrintPaper;
    QToolButton *SpeedBtnB4;
    QToolButton *SpeedBtnB42;
    QToolButton *SpeedBtnB43;
    QToolButton *SpeedBtnA4;
    QToolButton *SpeedBtnA42;
    ui::TPanel *PnlPrinterSet;
    QToolButton *SpeedButton18;
    ui::TPanel *PnlPrintOut;
    QToolButton *SpedBtnPrintGo;
    ui::TPanel *PnlReset;
    QToolButton *SpeedBtnReset;
    ui::TTimer *Timer1;
    ui::TTimer *Timer2;
    ui::TTimer *Timer3;
    ui::TTimer *Timer4;
    ui::TTimer *Timer5;
    ui::TTimer *Timer6;
    ui::TTimer *Timer7;
    ui::TTimer *Timer8;
    ui::TTimer *Timer9;
    ui::TTimer *Timer10;
    ui::TTimer *Timer11;

    void ComboBoxTargetChange();
    void SpeedBtnDecideClick();
    void ComBoxKindChange();
    void ComBoxSectionChange();
    void EditCodeEnter();
    void EditCode2Enter();
    void EditCodeClick();
    void EditCode2Click();
    void SpeedBtnResetClick();
    void CountAllTargets();
    void SpeedBtnKindClick();
    void SpeedBtnSectionClick();
    void SpeedBtnCodeClick();
    void SpeedBtnCode2Click();
    void SpeedBtnDetailClick();
    void SpeedBtnSimpleClick();
    void SpeedBtnB4Click();
    void SpeedBtnA4Click();
    void SpeedBtnB42Click();
    void SpeedBtnA42Click();
    void SpeedBtnB43Click();
    void SpeedButton18Click();
    void SpedBtnPrintGoClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void Timer6Timer();
    void Timer7Timer();
    void Timer8Timer();
    void Timer9Timer();
    void Timer10Timer();
    void Timer11Timer();

    // TScheduleListChoice: what the list reports read and write.
    QString TargetItem() const override;
    QString TargetValue(qint8 type) const override;
    void ReplaceCountLine(const QString &line) override;
    void BringToFront() override;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    core::TPrintWizardFlow Flow;
    // Counts the group of the type (its input's text); types 4 and 5 refuse
    // an empty code.
    void CountGroup(qint8 type);
    void ChoosePaper(QToolButton *button, qint16 code);
    void ChooseKind(bool detail);
    void FlipStep(ui::TTimer *self, int flip, ui::TTimer *next);
};

extern TFormPrint2 *FormPrint2;
