/*
 * Drives the steps the list print wizards share, over the controls a wizard hands in through
 * Attach; Attach must come first, since every step reaches the controls through c_. Deciding a
 * target either counts everything or lifts one input row from its parked tops to the shown tops. A
 * count then opens the kind panel or the reset panel, a kind enables one set of papers, and a
 * paper offers the printer, print and reset panels. The banner grows in six timer steps and is
 * then turned yellow.
 */
#include "core/PrintWizardFlow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTextEdit>

#include "core/MainState.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextLines.h"
#include "platform/ui/Timer.h"

namespace core {

const QColor TPrintWizardFlow::NearWhite(247, 255, 247);
const QColor TPrintWizardFlow::BannerYellow(255, 255, 128);

QString TPrintWizardFlow::NoPaperMessage() { return QStringLiteral("Select print paper，Please！！\r\n\r\n- Marlune -"); }

void TPrintWizardFlow::Attach(Controls controls)
{
    c_ = std::move(controls);
    // Attach only moves the rows to their parked tops; whether they are visible stays as the
    // wizard built them.
    ParkRows(false);
}

// Target and rows ------------------------------------------------------------------

void TPrintWizardFlow::TargetChanged()
{
    StopBanner();
    WriteLines({}, NearWhite);
    c_.decide->setEnabled(true);
}

void TPrintWizardFlow::Decide(const QString &allItem, const std::function<void()> &countAll)
{
    const QString target = c_.target->currentText();
    // Text in the list's edit line that selects no item (index -1) is ignored just like an empty
    // choice.
    if (target.isEmpty() || c_.target->currentIndex() < 0)
        return;
    c_.target->setEnabled(false);
    // Every row is parked first, so at most the decided row ends up at the shown tops.
    ParkRows(false);
    if (target == allItem) {
        countAll();
        c_.decide->setEnabled(false);
        return;
    }
    // Only the first row whose item equals the chosen text is moved up and shown; Decide then
    // stays off until the target changes again.
    for (const Row &r : c_.rows) {
        if (r.item != target)
            continue;
        r.input->move(r.input->x(), c_.shown.input);
        r.decide->move(r.decide->x(), c_.shown.decide);
        r.line->move(r.line->x(), c_.shown.line);
        r.input->show();
        r.decide->show();
        r.line->show();
        if (r.enableOnShow)
            r.field->setEnabled(true);
        c_.decide->setEnabled(false);
        return;
    }
    // A listed item that is neither allItem nor any row's item is refused: the list opens again
    // with nothing chosen, and Decide stays clickable.
    ui::MessageDlg(QStringLiteral("★ 選択した印刷項目は無効です．\r\n\r\n☆ リスト指定の項目厳守限定です．"),
                   ui::MsgType::Error, ui::mbOK);
    c_.target->setEnabled(true);
    c_.target->setFocus();
    SelectNothing(c_.target);
    c_.decide->setEnabled(true);
}

void TPrintWizardFlow::ParkRows(bool hide)
{
    for (const Row &r : c_.rows) {
        r.input->move(r.input->x(), r.parked.input);
        r.decide->move(r.decide->x(), r.parked.decide);
        r.line->move(r.line->x(), r.parked.line);
        if (hide) {
            r.input->hide();
            r.decide->hide();
            r.line->hide();
        }
    }
}

void TPrintWizardFlow::LockRow(int row)
{
    const Row &r = c_.rows[row];
    r.button->setEnabled(false);
    // A row of buttons has no field, so for it only the count button is disabled.
    if (r.field)
        r.field->setEnabled(false);
}

void TPrintWizardFlow::ShowCountResult(bool anybody) { (anybody ? c_.kindPanel : c_.resetPanel)->show(); }

// Kind, paper, print ---------------------------------------------------------------

void TPrintWizardFlow::ChooseKind(bool detail)
{
    // The chosen kind's button goes off and the other comes on, so the user can switch; detail
    // enables the B4 papers and disables the A4 papers, and simple does the reverse.
    c_.simple->setEnabled(detail);
    c_.detail->setEnabled(!detail);
    for (QAbstractButton *b : c_.a4Papers)
        b->setEnabled(!detail);
    for (QAbstractButton *b : c_.b4Papers)
        b->setEnabled(detail);
    // Every caption goes white, because choosing a kind drops any paper chosen before.
    for (QAbstractButton *b : c_.b4Papers + c_.a4Papers)
        c_.setCaption(b, Qt::white);
    c_.paperPanel->show();
}

void TPrintWizardFlow::ChoosePaper(QAbstractButton *paper)
{
    c_.printerSetPanel->show();
    c_.printOutPanel->show();
    c_.resetPanel->show();
    for (QAbstractButton *b : c_.b4Papers + c_.a4Papers)
        c_.setCaption(b, b == paper ? Qt::yellow : Qt::white);
}

void TPrintWizardFlow::PrintCommand(bool paperChosen, const std::function<void()> &print)
{
    if (!paperChosen) {
        ui::MessageDlg(NoPaperMessage(), ui::MsgType::Error, ui::mbOK);
        return;
    }
    c_.printGo->setEnabled(false);
    // The guard turns printGo back on whenever the function leaves: after the printer check's
    // early return, at a normal end, or while an exception from print unwinds.
    struct Again {
        QAbstractButton *button;
        ~Again() { button->setEnabled(true); }
    } again{c_.printGo};
    // MainState is dereferenced, so the main window must already exist; PrinterReady becomes 1
    // only through a confirmed TMainState::PrinterSetup.
    if (MainState->PrinterReady != 1) {
        ui::MessageDlg(TMainState::PrinterNotReadyMessage(), ui::MsgType::Error, ui::mbOK);
        return;
    }
    print();
}

// Reset --------------------------------------------------------------------------------

void TPrintWizardFlow::SelectNothing(QComboBox *combo)
{
    combo->setCurrentIndex(-1);
    // Clears both the selection and any text left in the list's edit line.
    ui::EmptyEditText(combo);
}

void TPrintWizardFlow::ResetTarget()
{
    c_.target->setEnabled(true);
    SelectNothing(c_.target);
}

void TPrintWizardFlow::ResetLowerSteps()
{
    c_.decide->setEnabled(false);
    c_.kindPanel->hide();
    c_.simple->setEnabled(true);
    c_.detail->setEnabled(true);
    c_.paperPanel->hide();
    // The other papers keep their state; a kind button sets them all.
    for (QAbstractButton *b : {c_.a4Papers.first(), c_.b4Papers.first()}) {
        b->setEnabled(true);
        c_.setCaption(b, Qt::white);
    }
    c_.printerSetPanel->hide();
    c_.printOutPanel->hide();
    c_.resetPanel->hide();
}

// Message area and banner ----------------------------------------------------------------

void TPrintWizardFlow::WriteLines(const QStringList &lines, const QColor &colour)
{
    ui::WriteLines(c_.area, lines, colour);
}

void TPrintWizardFlow::StopBanner()
{
    for (ui::TTimer *t : c_.bannerTimers)
        t->SetEnabled(false);
}

void TPrintWizardFlow::GrowBanner(int step)
{
    // Line counts shown at each step; for example, step 2 shows the first 7 banner lines through
    // mid(0, 7).
    static const int lines[] = {3, 5, 7, 10, 12, 14};
    // Each step hands on to the next grow timer, and step 5, the last, has none; only step 0 also
    // starts the yellow timer. step must lie within growTimers and within the six counts.
    ui::TTimer *next = step + 1 < c_.growTimers.size() ? c_.growTimers[step + 1] : nullptr;
    ui::SetTextColor(c_.area, BannerYellow);
    ui::BannerStep(c_.growTimers[step], c_.area, c_.banner.mid(0, lines[step]), {next, step == 0 ? c_.yellowTimer : nullptr});
}

void TPrintWizardFlow::BannerYellowed()
{
    // Sets the area's text to full yellow and stops the yellow timer, so the change happens once.
    ui::SetTextColor(c_.area, Qt::yellow);
    c_.yellowTimer->SetEnabled(false);
}

}  // namespace core
