#pragma once
// The employee master form.
#include <QComboBox>

#include "ui/Form.h"

class TFormMmasta : public ui::TForm {
    Q_OBJECT
public:
    TFormMmasta();

    QComboBox *ComboBoxZip3;   // localities of the postal table
    QComboBox *ComboBoxZip2;   // municipalities
    QComboBox *ComBoxSection;  // departments, in the order of the department file
};

extern TFormMmasta *FormMmasta;
