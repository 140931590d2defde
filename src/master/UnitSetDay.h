#pragma once
// The work period setting, kept in the settings file kovsystem02.kov.
#include <QCheckBox>

#include "ui/Form.h"
#include "ui/Panel.h"
#include "ui/StringGrid.h"

class TFormSetDay : public ui::TForm {
    Q_OBJECT
public:
    TFormSetDay();
    void FormCreate() override;

    ui::TStringGrid *StringGrid1;  // start day, end day, next-month flag
    ui::TPanel *PanelSday;
    ui::TPanel *PanelEday;
    QCheckBox *CheckBox1;

    QStringList CellValues() const;
    // Puts the values read into the cells and panels.
    void TakeValues(const QStringList &values);

protected:
    void FormClose() override;
};

extern TFormSetDay *FormSetDay;
