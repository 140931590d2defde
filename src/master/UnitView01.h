#pragma once
// The employee list: the whole master as a read-only grid, one filter at a
// time by status, sex, employee type or department, column jumps and colours.
#include <QColor>
#include <QList>
#include <QString>
#include <functional>

#include "platform/ui/Form.h"

class QAction;
class QComboBox;
class QMenu;
namespace ui {
class TDBGrid;
class TRadioGroup;
}

class TFormView01 : public ui::TForm {
    Q_OBJECT
public:
    TFormView01();

    ui::TDBGrid *DBGrid1;
    ui::TRadioGroup *RadioGroup1;
    QComboBox *ComboBoxSex;
    QComboBox *ComboBoxKind;
    QComboBox *ComBoxSection;
    QMenu *PopupMenu1;
    QAction *N1;  // font colour
    QAction *N2;  // separator
    QAction *N5;  // background colour
    // The column jumps N01 to N10 (n = 1..10).
    QAction *ColumnItem(int n) const { return columnItems_.value(n - 1); }
    // The field each column jump moves to, in menu order.
    static QStringList ColumnJumpFields();

    // The grid's selected field (its current column).
    QString SelectedField() const;
    void SetSelectedField(const QString &field);
    // The colours chosen with the colour commands (they last until the program ends).
    QColor GridFontColor() const { return fontColor_; }
    QColor BackColor() const { return backColor_; }

    void RadioGroup1Click();
    void ComboBoxSexChange();
    void ComboBoxKindChange();
    void ComBoxSectionChange();
    void ColumnJumpClick(int n);  // N01Click .. N10Click
    void N1Click();
    void N5Click();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    QComboBox *MakeSelector(const QString &name, const QString &placeholder, const QString &hint,
                            const QStringList &items, const QRect &geometry, void (TFormView01::*handler)());
    // Index of the item the combo stands on, or of the item its typed text names; -1 for none.
    static int ChosenItem(const QComboBox *combo);
    // One filter at a time: the view is widened, the other selectors let go,
    // then the selector's own filter (an empty value: none) takes effect.
    void ChangeFilter(QWidget *selector, const QString &field, const QString &value);
    void ResetSelector(QWidget *selector);
    void ApplyColors();
    // Runs the colour dialog on the last colour chosen; the chosen colour goes into target.
    bool ChooseColor(QColor &target);
    bool Trap(const std::function<void()> &work);

    QList<QAction *> columnItems_;
    QColor fontColor_{Qt::black};
    QColor backColor_{221, 221, 221};
    QColor colorDialogColor_{Qt::black};  // the colour dialog opens on the last colour chosen
    int selectedColumn_ = 0;
};

extern TFormView01 *FormView01;
