#pragma once
// The road the two list print wizards share: the target list and its Decide
// button, the input rows that move up under it, the count's next step, the
// print kind and paper, the print command, the reset of these steps, and the
// banner in the message area. Each wizard keeps its own controls, names, texts
// and layout, and its own count; it hands its controls over once they are
// built, and its handlers run these steps.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QAbstractButton;
class QComboBox;
class QTextEdit;
class QWidget;
namespace ui {
class TTimer;
}

namespace core {

class TPrintWizardFlow {
public:
    // The tops of an input row's panel, its Decide panel and the line joining them.
    struct Tops {
        int input = 0;
        int decide = 0;
        int line = 0;
    };
    // An input row, shown under the target list when its target item is decided.
    struct Row {
        QString item;
        QWidget *input = nullptr;           // the row's panel
        QWidget *field = nullptr;           // what the user fills in; none for a row of buttons
        bool enableOnShow = false;          // showing the row enables the field
        QWidget *decide = nullptr;          // the Decide panel
        QAbstractButton *button = nullptr;  // its 決 定 button, which counts
        QWidget *line = nullptr;
        Tops parked;
    };
    struct Controls {
        QComboBox *target = nullptr;
        QAbstractButton *decide = nullptr;
        QTextEdit *area = nullptr;  // the message area
        QList<Row> rows;
        Tops shown;  // where a shown row stands
        QWidget *kindPanel = nullptr;
        QAbstractButton *detail = nullptr;
        QAbstractButton *simple = nullptr;
        QWidget *paperPanel = nullptr;
        // The papers of "詳細" and of "簡易"; a reset enables the first of each.
        QList<QAbstractButton *> b4Papers;
        QList<QAbstractButton *> a4Papers;
        QWidget *printerSetPanel = nullptr;
        QWidget *printOutPanel = nullptr;
        QAbstractButton *printGo = nullptr;
        QWidget *resetPanel = nullptr;
        // Every timer of the banner; the six that grow it, one step each;
        // and the one that turns it yellow, started by the first step.
        QList<ui::TTimer *> bannerTimers;
        QList<ui::TTimer *> growTimers;
        ui::TTimer *yellowTimer = nullptr;
        QStringList banner;  // fourteen lines
        // The window's way of colouring a button's caption (white, or yellow
        // for the chosen paper).
        std::function<void(QAbstractButton *, const QColor &)> setCaption;
    };

    static const QColor NearWhite;    // the message area's text after a choice
    static const QColor BannerYellow; // the banner's text as it grows
    static QString NoPaperMessage();

    void Attach(Controls controls);

    // The target list changed: the banner stops, the area empties, Decide may
    // be clicked.
    void TargetChanged();
    // Decide: nothing without a chosen item. Otherwise the list closes, every
    // row is parked, and the text either counts all at once, shows its row,
    // or is refused with the list opened again and emptied.
    void Decide(const QString &allItem, const std::function<void()> &countAll);
    // Every row back at its parked place, and out of sight when asked.
    void ParkRows(bool hide);
    // The row's field and button are disabled for a count and stay so.
    void LockRow(int row);
    // After a count: the print kind when anybody was counted, else the reset.
    void ShowCountResult(bool anybody);

    // "詳細" (the B4 papers) or "簡易" (the A4 papers): no paper is chosen
    // now, so every paper caption is white.
    void ChooseKind(bool detail);
    // A paper: the printer, print and reset steps are offered, and only this
    // paper's caption is yellow.
    void ChoosePaper(QAbstractButton *paper);
    // The print command: a paper first, then a printer made ready in this run;
    // the print button is off while the list prints and on again however the
    // command ends.
    void PrintCommand(bool paperChosen, const std::function<void()> &print);

    // The target step as at the start: the list open, nothing chosen.
    void ResetTarget();
    // The steps below the rows undone, as reset and hide do.
    void ResetLowerSteps();
    static void SelectNothing(QComboBox *combo);

    void WriteLines(const QStringList &lines, const QColor &colour);
    void StopBanner();
    // Step 0 to 5 of the banner's growth: the first 3, 5, 7, 10, 12 and 14 of
    // its lines, in the banner's light yellow.
    void GrowBanner(int step);
    // The grown banner turns yellow.
    void BannerYellowed();

private:
    Controls c_;
};

// A list's report window is made at its first print and kept for the later ones.
template <typename Form, typename... Args>
void PrintOnce(Form *&form, bool &created, Args &&...args)
{
    if (!created) {
        form = new Form(std::forward<Args>(args)...);
        created = true;
    }
    form->Print();
}

}  // namespace core
