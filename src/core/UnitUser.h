#pragma once
// The schedule history records window (view and maintenance modes).
#include <QGroupBox>
#include <QPlainTextEdit>

#include "platform/ui/Form.h"
#include "platform/ui/RadioGroup.h"

class TFormUser : public ui::TForm {
    Q_OBJECT
public:
    TFormUser();
    unsigned char Maintenance = 0;  // 1: maintenance mode (deleting history)
    ui::TRadioGroup *RadioGroup1;
    QGroupBox *GroupBoxLook;
    QGroupBox *GroupBoxMsg;
    QGroupBox *GroupBoxDelete;
    QPlainTextEdit *Memo1;

protected:
    void FormClose() override;
};

extern TFormUser *FormUser;
