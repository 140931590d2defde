#pragma once
// The employee list print wizard: chooses a target group of the employee
// master, counts it, and prints the simple (A4) or the detailed (B4) roster.
#include <QComboBox>
#include <QFrame>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include "core/PrintWizardFlow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"

class TFormPrint : public ui::TForm {
    Q_OBJECT
public:
    TFormPrint();
    void FormCreate() override;

    int RecordCount = 0;
    // The chosen paper: none, the A4 simple list or the B4 detailed list.
    enum : short { NoPaper = 0, PaperA4 = 3, PaperB4 = 6 };
    short PaperMode = NoPaper;
    short SexChoice = 0;  // 0 none, 5 men, 9 women
    bool A4ListCreated = false;
    bool B4ListCreated = false;

    // Rows per page the summary's paper estimates count with.
    static constexpr int A4RowsPerPage = 29;
    static constexpr int B4RowsPerPage = 11;
    // Pages an estimate gives for n rows at r rows a page: q + 1 once a page is
    // full (also when nothing is left over), 1 for a part page, 0 for none.
    static int PaperEstimate(int n, int rowsPerPage);

    ui::TPanel *Panel1;
    ui::TPanel *Panel6;
    QComboBox *ComboBoxTarget;
    ui::TPanel *Panel2;
    QPushButton *SpeedBtnDecide;
    ui::TPanel *PnlStay1;
    QComboBox *ComboBoxStay1;
    ui::TPanel *PanelStay1;
    QPushButton *SpeedBtnStay1;
    ui::TPanel *PnlStay2;
    QComboBox *ComboBoxStay2;
    ui::TPanel *PanelStay2;
    QPushButton *SpeedBtnStay2;
    ui::TPanel *PnlSex;
    QPushButton *SpedBtnSexMen;
    QPushButton *SpedBtnSexWom;
    ui::TPanel *PanelSex;
    QPushButton *SpeedBtnSex;
    QFrame *ShapeStay1;
    QFrame *ShapeStay2;
    QFrame *ShapeSex;
    ui::TPanel *PnlPrintKind;
    QPushButton *SpeedBtnDetail;
    QPushButton *SpeedBtnSimple;
    ui::TPanel *PnlPrintPaper;
    QPushButton *SpeedBtnB4;
    QPushButton *SpeedBtnA4;
    ui::TPanel *PnlPrinterSet;
    QPushButton *SpeedButton18;
    ui::TPanel *PnlPrintOut;
    QPushButton *SpedBtnPrintGo;
    ui::TPanel *PnlReset;
    QPushButton *SpeedBtnReset;
    QTextEdit *RichEdit1;
    QProgressBar *ProgressBar1;
    ui::TTimer *Timer1;
    ui::TTimer *Timer2;
    ui::TTimer *Timer3;
    ui::TTimer *Timer4;
    ui::TTimer *Timer5;
    ui::TTimer *Timer6;
    ui::TTimer *Timer7;
    ui::TTimer *TimerBar;

    void ComboBoxTargetChange();
    void SpeedBtnDecideClick();
    void ComboBoxStay1Change();
    void ComboBoxStay2Change();
    void SpeedBtnStay1Click();
    void SpeedBtnStay2Click();
    void SpedBtnSexMenClick();
    void SpedBtnSexWomClick();
    void SpeedBtnSexClick();
    void SpeedBtnSimpleClick();
    void SpeedBtnDetailClick();
    void SpeedBtnA4Click();
    void SpeedBtnB4Click();
    void SpeedButton18Click();
    void SpedBtnPrintGoClick();
    void SpeedBtnResetClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void Timer6Timer();
    void Timer7Timer();
    void TimerBarTimer();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    core::TPrintWizardFlow Flow;
    // The choice rows, in the order the flow holds them.
    enum class Path { Kind, Section, Sex };
    void PrepareAllEmployeesPrint();
    void CountGroup(Path path);
    // Counts the rows of the master, under field = value when a field is given
    // (the filter stays for the print), and writes the summary.
    void Count(const QString &field, const QString &value, int leadingBlankLines);
    void WriteSummary(const QString &value, int leadingBlankLines);
    void ChooseSex(short choice);
    // Reset and hide share these steps; they differ in the banner colour and
    // whether the banner animation starts again.
    void ResetSteps(const QColor &bannerColour, bool animate);
    void StartProgress();
    void StopProgress();
    void CountFailed();
};

extern TFormPrint *FormPrint;
