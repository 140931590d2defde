#pragma once
// The pattern picker of the creation form: the standard time patterns, one
// click puts a pattern into the creation form's four hour panels.
#include "platform/ui/Form.h"

namespace ui {
class TListBox;
}

class TFormTarget2 : public ui::TForm {
    Q_OBJECT
public:
    TFormTarget2();
    ui::TListBox *ListBox1;  // the patterns, sorted by their text

    void ListBox1Click();

protected:
    void FormClose() override;
};

extern TFormTarget2 *FormTarget2;
