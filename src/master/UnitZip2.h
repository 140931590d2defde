#pragma once
// The municipality table editor.
#include "UnitZip.h"

class TFormZip2 : public ui::TForm {
    Q_OBJECT
public:
    TFormZip2();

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

extern TFormZip2 *FormZip2;
