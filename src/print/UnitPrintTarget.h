#pragma once
// Individual schedule printing: the employed staff listed by ID and by name,
// the chosen employee's profile and schedule summary, and his one-page sheet
// printed straight to the printer. Counts the listed employees printed,
// blinks when all are, and hands the printed ones to the processed list and,
// on leaving, to the operation log.
#include <QString>

#include "platform/ui/Form.h"

class QAction;
class QGroupBox;
class QMenuBar;
class QProgressBar;
class QToolButton;
class QFrame;

namespace ui {
class TLineMemo;
class TListBox;
class TPanel;
class TTimer;
}  // namespace ui

class TFormPrintTarget : public ui::TForm {
    Q_OBJECT
public:
    TFormPrintTarget();
    void FormCreate() override;

    // The chosen employee: 管理ID, and 苗字 + " " + 名前; empty when none.
    QString TargetId;
    QString TargetName;
    // The sheet window exists (made at the first print and kept).
    bool SheetCreated = false;
    // The processed list has been shown by a print since the program started.
    bool EndListShown = false;

    QMenuBar *MainMenu1;
    QAction *N2;  // 印刷完了者表示
    QAction *N6;  // プリンタ設定
    QAction *N4;  // 戻る
    ui::TPanel *PanelEscape;
    ui::TListBox *ListBox1;  // 管理ID of the listed employees
    ui::TListBox *ListBox2;  // their names, entry for entry
    ui::TLineMemo *Memo1;
    ui::TPanel *Panel1;
    QProgressBar *ProgressBar1;
    QGroupBox *GroupBox4;
    ui::TPanel *PnlCnt;  // employees listed when the window was shown
    QGroupBox *GroupBox5;
    ui::TPanel *PnlEndCnt;  // of them printed so far
    QGroupBox *GroupBoxTarget;
    ui::TPanel *PanelGo;
    QToolButton *SpeedButtonGo;
    QFrame *Bevel4;
    ui::TTimer *Timer1;
    ui::TTimer *Timer2;

    void ListBox1Click();
    void ListBox2Click();
    void SpeedButtonGoClick();
    void N2Click();
    void N6Click();
    void N4Click();
    void Timer1Timer();
    void Timer2Timer();
    void SpeedButtonGoMouseMove();
    void GroupBoxTargetMouseMove();
    // A sheet went out: the printed employee leaves the lists, the counters
    // move on (red and blinking once all are printed), the notes tell what
    // is next and, with nobody left, the title panel takes the keyboard.
    void SheetPrinted();

    static QString GoCaption();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    void FillWindow();
    // A listed entry is removed by the program: the user's selection
    // handlers do not run.
    void DeleteListed(int index);
    // The click of either list once the other shows the same entry.
    void ListClick();
    void SetCounterColours(const QColor &text, const QColor &back);
    void SetMemoColour(const QColor &c);
};

extern TFormPrintTarget *FormPrintTarget;
