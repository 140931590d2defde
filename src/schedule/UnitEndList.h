#pragma once
// The processed-employees list.
#include <QPlainTextEdit>

#include "platform/ui/Form.h"

class TFormEndList : public ui::TForm {
    Q_OBJECT
public:
    TFormEndList();
    QPlainTextEdit *Memo1;  // one line per processed employee
};

extern TFormEndList *FormEndList;
