#pragma once
// Password registration; the registered password lives in kovsystem03.kov.
#include "ui/Form.h"
#include "ui/Panel.h"

class TFormPasswd : public ui::TForm {
    Q_OBJECT
public:
    TFormPasswd();
    void FormCreate() override;

    ui::TPanel *SavePassword;  // the registered password; empty when none

    void TakeValues(const QStringList &values);

protected:
    void FormClose() override;
};

extern TFormPasswd *FormPasswd;
