#pragma once
// The schedule history records window: a read-only view of the history with
// selections by ID, start year, start year and month or all (view mode), and
// the deletion of the whole history (maintenance mode).
#include <QColor>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QString>
#include <functional>
#include <optional>

#include "platform/ui/Form.h"
#include "platform/ui/RadioGroup.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
namespace ui {
class TDBGrid;
class TGauge;
class TPanel;
}

// The fill gauge's scale for a number of history records; none for 100 or
// fewer and for exactly 10000, 15000 or 30000.
struct HistoryGaugeTier {
    QString line;  // memo line
    int maxValue;
    QColor color;
};
std::optional<HistoryGaugeTier> HistoryGaugeTierFor(long long records);

class TFormUser : public ui::TForm {
    Q_OBJECT
public:
    TFormUser();
    void FormCreate() override;

    bool Maintenance = false;  // true in maintenance mode (deleting the history)
    quint32 HitCount = 0;      // records found by the last selection

    ui::TDBGrid *DBGrid1;
    QGroupBox *GroupBoxMsg;
    QPlainTextEdit *Memo1;
    ui::TRadioGroup *RadioGroup1;
    QGroupBox *GroupBox1;
    QComboBox *CmbBoxIdHead;
    QLineEdit *EditGetID;
    QGroupBox *GroupBox2;
    QComboBox *ComboBoxYear;
    QLineEdit *EditYear;
    ui::TPanel *PanelYear;
    QGroupBox *GroupBox4;
    QComboBox *ComboBoxYear2;
    QComboBox *ComboBoxMonth;
    QLineEdit *EditYear2;
    QLineEdit *EditMonth;
    ui::TPanel *PanelYear2;
    ui::TPanel *PanelMonth;
    QGroupBox *GroupBoxLook;
    ui::TPanel *PnlView;
    QPushButton *SpeedBtnView;
    ui::TPanel *PnlReset;
    QPushButton *SpeedBtnReset;
    QGroupBox *GroupBoxDelete;
    ui::TPanel *PnlDelete;
    QPushButton *SpeedBtnDelete;
    QProgressBar *ProgressBar1;
    ui::TGauge *CGauge1;

    void RadioGroup1Click();
    void SpeedBtnViewClick();
    void SpeedBtnResetClick();
    void SpeedBtnDeleteClick();
    void CmbBoxIdHeadChange();
    void ComboBoxYearChange();
    void ComboBoxYear2Change();
    void ComboBoxMonthChange();
    void EditGetIDExit();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    void BuildSelectionGroups();
    void BuildCommandGroups();
    QComboBox *MakeCombo(QWidget *parent, const QString &name, const QStringList &items, const QRect &geometry);
    QLineEdit *MakeEdit(QWidget *parent, const QString &name, const QRect &geometry);
    QList<QWidget *> SelectionInputs() const;
    QList<QWidget *> LockableInputs() const;  // the edits and the prefix choice
    void Line(const QString &text);
    void StepProgress();
    // Shows the history records that meet the conditions (every record for
    // none) and counts them; none when the table failed and the recovery ran.
    std::optional<int> ShowRecords(const QList<QPair<QString, QString>> &conditions);
    // Applies a filter (field, value pairs) to the history and reports the count.
    std::optional<quint32> Select(const QList<QPair<QString, QString>> &conditions, const QString &heading);
    void FocusViewButton();
    // Copies the chosen item into the edit and lets the choice go; false when none was chosen.
    static bool CopyChoice(QComboBox *combo, QLineEdit *edit);
    bool Trap(const std::function<void()> &work);
};

extern TFormUser *FormUser;
