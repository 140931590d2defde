/*
 * Builds the pop-up that every search window shares and runs a search from it. The constructor
 * lays out Panel1 with the group box, PanelBox with Cancel and Search side by side, a rule and the
 * progress bar. Subclasses then fill the group box through AddInput and AddLabel, and the order of
 * their AddInput calls is the order in which SearchClick tests the inputs for emptiness.
 * SearchClick wraps the bar and the launcher button in a TWindowProgress, passes the subclass's
 * Request() to RunSearch, and closes the window when an employee is found. FormShow, FormHide and
 * CancelClick keep the launcher caption and the inputs in step with the window's visibility.
 */
#include "search/SearchWindowBase.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>

#include "core/MainState.h"
#include "platform/ui/Builder.h"
#include "platform/ui/EventRoute.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/Typing.h"
#include "search/Launchers.h"
#include "search/SearchRun.h"

namespace {

const QColor kPanelGrey(0xD9, 0xD9, 0xD9);
const QColor kInputBack(0xFF, 0xFF, 0xF4);

// What a run shows on the window and its launcher.
class TWindowProgress : public search::TSearchProgress {
public:
    // The launcher is the main window button whose caption becomes the reset caption. With
    // onlyWhileRunning the bar is visible only between Started and Cleared.
    TWindowProgress(QProgressBar *bar, QAbstractButton *launcher, bool onlyWhileRunning)
        : bar_(bar), launcher_(launcher), onlyWhileRunning_(onlyWhileRunning)
    {
    }
    void Started() override
    {
        launcher_->setText(search::LauncherResetCaption());
        if (onlyWhileRunning_)
            bar_->show();
        // Steps by 5 but stops at the maximum, because QProgressBar ignores a value outside its
        // range. With a maximum of 100 and a value of 98, the bar goes to 100 rather than staying
        // at 98.
        bar_->setValue(qMin(bar_->maximum(), bar_->value() + 5));
    }
    void Cleared() override
    {
        // Setting 0 and hiding gives the same result each time, so a run that clears twice leaves
        // the bar as a single clear would.
        bar_->setValue(0);
        if (onlyWhileRunning_)
            bar_->hide();
    }

private:
    QProgressBar *bar_;
    QAbstractButton *launcher_;
    bool onlyWhileRunning_;
};

}  // namespace

TSearchWindowBase::TSearchWindowBase(const Design &design) : centreOnMain_(design.centreOnMain)
{
    setObjectName(design.name);
    SetCaption(design.caption);
    SetBorderless();
    // Owned by the main window: a click on it does not send the pop-up behind it.
    SetOwner(ui::TForm::MainForm());
    SetClientSize(design.client.width(), design.client.height());

    const ui::TBuilder b(this);
    Panel1 = b.Panel(QStringLiteral("Panel1"), QString(), QRect(QPoint(0, 0), design.client),
                     ui::TLook().Back(kPanelGrey));
    Panel1->setLineWidth(2);
    // The background takes the focus after the last input, as its next tab stop.
    Panel1->setFocusPolicy(Qt::TabFocus);
    const ui::TBuilder in = b.In(Panel1);
    GrpBoxSeachString = in.GroupBox(QStringLiteral("GrpBoxSeachString"), design.groupCaption, design.groupBox,
                                    ui::TLook().Color(QColor(0, 128, 128)).Bold());
    PanelBox = in.Panel(QStringLiteral("PanelBox"), QString(), design.panelBox);
    PanelBox->SetBevel(ui::TPanel::Bevel::None);
    const ui::TBuilder box = b.In(PanelBox);
    // Cancel takes the left half of PanelBox and Search the right half. A width of 150 gives two
    // 75-wide buttons at x 0 and 75, and an odd width such as 151 leaves one pixel unused on the
    // right.
    const int half = design.panelBox.width() / 2;
    CancelButton = box.SpeedButton(design.cancelName, QStringLiteral("Cancel"), QRect(0, 0, half, 22),
                                   ui::TLook().Hint(QStringLiteral("検索中止")).Bold().Color(Qt::darkGray));
    SearchButton = box.SpeedButton(design.searchName, QStringLiteral("Search"), QRect(half, 0, half, 22),
                                   ui::TLook().Hint(design.searchHint).Bold());
    for (QToolButton *button : {CancelButton, SearchButton}) {
        QFont f = button->font();
        f.setUnderline(true);
        button->setFont(f);
        button->setCursor(Qt::PointingHandCursor);
    }
    Shape1 = new QFrame(Panel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::HLine);
    // The rule sits 5 pixels above the bar, with the same left edge and width, so the two line up.
    Shape1->setGeometry(24, design.barTop - 5, 145, 1);
    ProgressBar1 = in.ProgressBar(QStringLiteral("ProgressBar1"), QRect(24, design.barTop, 145, 9));

    connect(CancelButton, &QToolButton::clicked, this, &TSearchWindowBase::CancelClick);
    connect(SearchButton, &QToolButton::clicked, this, &TSearchWindowBase::SearchClick);
    ui::TResizeKit::Attach(this);
}

QLineEdit *TSearchWindowBase::AddInput(const QString &name, const QRect &place, int maxLength)
{
    QLineEdit *edit = ui::TBuilder(GrpBoxSeachString)
                          .Edit(name, place, ui::TLook().Bold().Back(kInputBack).Color(Qt::black));
    // What is looked for comes without the line break of a copied cell,
    // which does not count against the limit.
    ui::DropLineBreaks(edit, {maxLength});
    // Enter moves on to the next input where the window asks for it.
    ui::OnKey(edit, [this](QKeyEvent *k) {
        // enterMovesOn_ is read when the key arrives, not when the input is made, so
        // SetEnterMovesOn called after the inputs are added still covers all of them. Returning
        // false leaves every other key to the edit itself.
        if (!enterMovesOn_ || (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter))
            return false;
        focusNextPrevChild(true);
        return true;
    });
    // The order of this list is both Search's test order and the order that Part(n) indexes.
    inputs_ << edit;
    return edit;
}

ui::TPanel *TSearchWindowBase::AddLabel(const QString &name, const QString &caption, const QRect &place)
{
    ui::TPanel *label = ui::TBuilder(GrpBoxSeachString).Panel(name, caption, place);
    label->SetBevel(ui::TPanel::Bevel::None);
    return label;
}

// The launcher is found by the object name that the constructor set from design.name, so that name
// must be one LauncherOf knows.
const search::TLauncher &TSearchWindowBase::Launcher() const
{
    const search::TLauncher *l = search::LauncherOf(objectName());
    Q_ASSERT(l);
    return *l;
}

// Only the first empty input takes the focus. If parts 2 and 3 of a phone number are both empty,
// part 2 gets it and nothing is run.
void TSearchWindowBase::SearchClick()
{
    for (QLineEdit *input : inputs_)
        if (input->text().isEmpty()) {
            input->setFocus();
            return;
        }
    TWindowProgress progress(ProgressBar1, MainState->Button(Launcher().button), barOnlyWhileRunning_);
    const std::optional<search::TSearchOutcome> outcome =
        search::RunSearch(Request(), progress, [this](const db::EDatabaseError &) { Recover(); });
    // An empty optional compares unequal to Found. NoEntry and NotFound also leave the window open
    // with what was typed.
    if (outcome == search::TSearchOutcome::Found)
        Close();
}

// The database protection recovery; since the main window stays visible its
// show does not run, so the connection step is started here, and later
// searches find their tables open again.
void TSearchWindowBase::Recover()
{
    // WithoutHours gives the tables that a failed search leaves to be closed.
    DatabaseProtectionRecovery(this, core::TEmployeeTables::Current().WithoutHours());
    MainState->StartConnectionStep();
}

// The inputs are emptied before the window closes, and the launcher and its panel's buttons are
// restored only after that.
void TSearchWindowBase::CancelClick()
{
    for (QLineEdit *input : inputs_)
        ui::PutText(input, QString());
    Close();
    const search::TLauncher &l = Launcher();
    MainState->Button(l.button)->setText(l.ownName);
    for (const QString &name : l.Panel())
        MainState->Button(name)->setEnabled(true);
    ui::TForm::ShowMainForm();
}

// The window is centred on the main window's frame when that exists. With the main centre at (640,
// 400), a 311 x 106 window moves to (485, 347).
void TSearchWindowBase::FormShow()
{
    if (centreOnMain_ && ui::TForm::MainForm()) {
        const QRect main = ui::TForm::MainForm()->frameGeometry();
        move(main.center() - QPoint(width() / 2, height() / 2));
    } else {
        CenterOnDesktop();
    }
    if (!inputs_.isEmpty())
        inputs_.first()->setFocus();
    // The launcher reads the reset caption as soon as the window shows, before any run.
    MainState->Button(Launcher().button)->setText(search::LauncherResetCaption());
}

// Emptied on every hide, so a window shown again starts with blank inputs.
void TSearchWindowBase::FormHide()
{
    for (QLineEdit *input : inputs_)
        ui::PutText(input, QString());
}

// Phone numbers -----------------------------------------------------------------

TPhoneSearchWindowBase::TPhoneSearchWindowBase(const Design &design, const Phone &phone)
    : TSearchWindowBase(design), request_(phone.request)
{
    // Each part sits 9 pixels right of the previous part's end, starting at 8. Widths 40, 50 and
    // 60 give x = 8, 57 and 116. The parts are named partPrefix1 to partPrefix3.
    AddLabel(QStringLiteral("Panel17"), phone.label, QRect(96, 4, 164, 16));
    int left = 8;
    for (int i = 0; i < 3; ++i) {
        QLineEdit *part = AddInput(phone.partPrefix + QString::number(i + 1), QRect(left, 24, phone.widths[i], 21),
                                   phone.lengths[i]);
        // Numbers are typed in half-width characters.
        part->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
        left += phone.widths[i] + 9;
    }
    SetEnterMovesOn();
}

search::TSearchRequest TPhoneSearchWindowBase::Request() const
{
    // Part(1) to Part(3) are the first three inputs, which this constructor added in that order.
    return request_(Part(1)->text(), Part(2)->text(), Part(3)->text());
}

// Names -------------------------------------------------------------------------

QSize NameWindowSize() { return QSize(311, 106); }

TNameSearchWindowBase::TNameSearchWindowBase(const Design &design, RequestOf request)
    : TSearchWindowBase(design), request_(request)
{
    AddLabel(QStringLiteral("Panel17"), QStringLiteral("- 姓 -"), QRect(8, 12, 66, 14));
    AddLabel(QStringLiteral("Panel18"), QStringLiteral("- 名 -"), QRect(80, 12, 66, 14));
    // The surname input comes first, so an empty surname takes the focus before an empty given
    // name.
    EditFindHead = AddInput(QStringLiteral("EditFindHead"), QRect(8, 28, 66, 22));
    EditFindTail = AddInput(QStringLiteral("EditFindTail"), QRect(80, 28, 66, 22));
    SetEnterMovesOn();
}

search::TSearchRequest TNameSearchWindowBase::Request() const
{
    return request_(EditFindHead->text(), EditFindTail->text());
}
