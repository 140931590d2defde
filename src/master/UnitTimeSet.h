#pragma once
// The standard work-time pattern table editor.
#include "UnitZip.h"

class TFormTimeSet : public ui::TForm {
    Q_OBJECT
public:
    TFormTimeSet();

    ui::TPanel *Panel1;
    QToolButton *SpeedBtnHelp;
    ui::TDBGrid *DBGrid1;
    QGroupBox *GroupBox1;
    ui::TDBNavigator *DBNavigator1;

    void SpeedBtnHelpClick();
    static QString Notice();

protected:
    void FormClose() override;
};

extern TFormTimeSet *FormTimeSet;
