#pragma once
// The department list, kept in the settings file kovsystem01.kov.
#include <QLineEdit>
#include <QPushButton>

#include "ui/Form.h"
#include "ui/ListBox.h"

class TFormSection : public ui::TForm {
    Q_OBJECT
public:
    TFormSection();
    void FormCreate() override;

    ui::TListBox *ListBox1;
    QLineEdit *Edit1;

    // Fills the list and the master form's department choice from the values read.
    void TakeValues(const QStringList &names);

protected:
    void FormClose() override;
};

extern TFormSection *FormSection;
