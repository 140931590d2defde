#pragma once
// The department list, kept in the settings file kovsystem01.kov.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"

class TFormSection : public ui::TForm {
    Q_OBJECT
public:
    TFormSection();
    void FormCreate() override;

    // A department name takes at most this many code page 932 bytes.
    static constexpr int NameLimit = 20;

    QGroupBox *GroupBox1;
    ui::TPanel *Panel13;
    QLineEdit *Edit1;
    QPushButton *BitBtn01;  // register
    QPushButton *BitBtn1;   // delete the selected name
    ui::TListBox *ListBox1;

    // Fills the list and the master form's department choice from the values read.
    void TakeValues(const QStringList &names);

    // The entry the user selected, -1 when none. The list's current row alone
    // does not count: the list sets one by itself when it takes the focus.
    int SelectedIndex() const;

    void ListBox1Click();
    // True when the key was Enter: it moved the focus on and is swallowed.
    bool Edit1KeyPress(int key);
    // The name box is left; false when its name is too long (after the message).
    bool Edit1Exit();
    void BitBtn01Click();
    void BitBtn1Click();
    void Edit1MouseMove();
    void BitBtn01MouseMove();
    void BitBtn1MouseMove();
    void ListBox1MouseMove();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;
};

extern TFormSection *FormSection;
