#pragma once
// The phone number entry assist: three numbers typed in fixed digit groups and
// written, joined with hyphens, into the master record the master form shows.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVector>

#include "platform/ui/Form.h"

class TFormSupport : public ui::TForm {
    Q_OBJECT
public:
    TFormSupport();
    void FormCreate() override;

    // 0: idle; 3: opened from the employee master form (only then SET writes).
    short SupportMode = 0;

    QGroupBox *GroupBoxTel;
    QGroupBox *GroupBoxFax;
    QGroupBox *GroupBoxHandy;
    QLineEdit *MaskEditTel1;
    QLineEdit *MaskEditTel2;
    QLineEdit *MaskEditTel3;
    QLineEdit *MaskEditFax1;
    QLineEdit *MaskEditFax2;
    QLineEdit *MaskEditFax3;
    QLineEdit *MaskEditHandy1;
    QLineEdit *MaskEditHandy2;
    QLineEdit *MaskEditHandy3;
    QPushButton *BitBtnTel;
    QPushButton *BitBtnFax;
    QPushButton *BitBtnHandy;
    QPushButton *BitBtnExit;

    // Bytes (code page 932) a part must hold; 0 for a control that is no part.
    int RequiredLength(const QLineEdit *part) const;

    // The one key handler of the nine parts. True when the key was Enter: the
    // focus moved on and the key is swallowed.
    bool MaskEditTel1KeyPress(int key);

    // The exit check shared by the nine parts (run as each is left); false
    // when the part was refused.
    bool MaskEditExit(QLineEdit *part);

    void BitBtnTelClick();
    void BitBtnFaxClick();
    void BitBtnHandyClick();
    void BitBtnExitClick();

protected:
    void FormShow() override;
    void FormHide() override;

private:
    struct Part {
        QLineEdit *edit;
        int length;
        QPushButton *setButton;  // the group's SET button
        bool last;               // third part of its group
    };

    QLineEdit *MakePart(QGroupBox *box, const char *name, const QString &field, int left, int width);
    QPushButton *MakeSetButton(QGroupBox *box, const char *name);
    const Part *FindPart(const QObject *edit) const;
    // SET of one group: the parts in order, the field they are written to, and
    // where the focus goes afterwards.
    void SetNumber(QLineEdit *part1, QLineEdit *part2, QLineEdit *part3, const QString &field, QWidget *next);

    QVector<Part> parts_;
};

extern TFormSupport *FormSupport;
