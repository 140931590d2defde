/*
 * Runs the employee master entry window: menus, tool bars and grouped edits and choices bound to
 * the data module's master table, with browsing, new-record and edit modes over that table.
 * Binding waits for first use because the data module comes later; FlushEdits binds, runs any
 * pending exit check and posts typed text before a command reads the record. Edit mode comes from
 * unposted changes plus the StatusTouched and JustRegistered flags, which navigation, the blink
 * timers, hide and back consult. Table work goes through core::RunTableWork, whose failure paths
 * close tables and lead to LeaveAfterRecovery or the main window.
 */
#include "master/UnitMmasta.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "core/UnitBar.h"
#include "core/UnitDataModule.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "master/UnitSupport.h"
#include "master/repUnitMasta.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/Builder.h"
#include "platform/ui/EventRoute.h"
#include "platform/ui/FieldExit.h"

TFormMmasta *FormMmasta = nullptr;

namespace {

// The bare title: EmployeeCaption puts the current employee's name after it, and FormShow goes
// back to it.
const QString kTitle = QStringLiteral("従業員マスタ登録");
// The message RefusedInEditMode shows whenever a command is turned down for pending changes.
const QString kEditModeRefusal = QStringLiteral("★ 編集モードです．編集時登録完了してください！");

// Green and red mark employed and left on the status panel; blue is the Edit Rec caption when
// nothing is pending, and red is also its blink colour.
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

}  // namespace

// ---------------------------------------------------------------------------
// Construction

TFormMmasta::TFormMmasta()
{
    setObjectName(QStringLiteral("FormMmasta"));
    SetCaption(kTitle);
    SetClientSize(875, 680);

    // The menus must exist before the tool bars, since the CleanUp and Search buttons take
    // PopupMenu1 and PopupMenu2 as their drop-downs.
    BuildMenus();
    BuildToolBars();
    BuildGroups();

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->setToolTip(QStringLiteral("登録状況表示限定"));
    DBGrid1->setGeometry(4, 436, 867, 216);
    DBGrid1->horizontalHeader()->setDefaultSectionSize(96);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    // Tracking is turned on for both the grid and its viewport so a move with no button held
    // reaches the handler, which disables the grid on the first hover.
    DBGrid1->setMouseTracking(true);
    DBGrid1->viewport()->setMouseTracking(true);
    ui::OnMouseMove(DBGrid1, [this] { DBGrid1MouseMove(); });

    StatusBar1 = new QFrame(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 656, 875, 24);
    // Four panels laid out from x = 2, each 2 narrower than its slot: panel 1 starts at 473, panel
    // 2 at 623 and panel 3 at 773.
    const int widths[] = {471, 150, 150, 100};
    int x = 2;
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setGeometry(x, 2, widths[i] - 2, 20);
        panel->setIndent(4);
        // The list's order is the panel index that StatusPanel and SetStatusPanel take.
        statusPanels_ << panel;
        x += widths[i];
    }
    // Panel 1 holds the record number and panel 2 the total; panels 0 and 3 start empty.
    SetStatusPanel(1, QStringLiteral("No"));
    SetStatusPanel(2, QStringLiteral("Total"));

    // The two one-second timers take turns, each switching itself off and the other on, so while
    // edit mode lasts the Edit Rec caption alternates yellow and red.
    Timer1 = new ui::TTimer(this, 1000, false);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TFormMmasta::Timer1Timer);
    Timer2 = new ui::TTimer(this, 1000, false);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer2, &QTimer::timeout, this, &TFormMmasta::Timer2Timer);

    // The button starts in its not-editing colour.
    PaintEditRec(kBlue);
    ui::TResizeKit::Attach(this);
}

void TFormMmasta::BuildMenus()
{
    const ui::TBuilder b(this);
    MainMenu1 = b.MenuBar(QStringLiteral("MainMenu1"), QRect(0, 0, 875, 22));

    QMenu *run = b.Menu(MainMenu1, QStringLiteral("MenuRun"), QStringLiteral("実行(&A)"));
    N23 = b.Action(run, QStringLiteral("N23"), QStringLiteral("プリンタ設定"), [this] { N23Click(); });
    Nprint = b.Action(run, QStringLiteral("Nprint"), QStringLiteral("印刷"), [this] { NprintClick(); });
    b.MenuSeparator(run);
    // Ctrl+B runs the same handler as picking the item.
    N_back = b.Action(run, QStringLiteral("N_back"), QStringLiteral("戻る"), [this] { N_backClick(); },
                      QKeySequence(Qt::CTRL | Qt::Key_B));

    QMenu *view = b.Menu(MainMenu1, QStringLiteral("MenuView"), QStringLiteral("表示(&V)"));
    NworkOn = b.Action(view, QStringLiteral("NworkOn"), QStringLiteral("就業中限定表示"), [this] { NworkOnClick(); });
    NworkOff = b.Action(view, QStringLiteral("NworkOff"), QStringLiteral("退社済限定表示"), [this] { NworkOffClick(); });
    b.MenuSeparator(view);
    Ndefault = b.Action(view, QStringLiteral("Ndefault"), QStringLiteral("全件表示"), [this] { NdefaultClick(); });
    // Made checkable so the current view can carry a tick.
    for (QAction *a : {NworkOn, NworkOff, Ndefault})
        a->setCheckable(true);
    SetTicks(Ndefault);

    PopupMenu1 = b.PopupMenu(QStringLiteral("PopupMenu1"));
    QMenu *erase = b.Menu(PopupMenu1, QStringLiteral("MenuErase"), QStringLiteral("表示データ内容消去"));
    QMenu *one = b.Menu(erase, QStringLiteral("MenuEraseOne"), QStringLiteral("ID以外１件内容消去"));
    N24 = b.Action(one, QStringLiteral("N24"), QStringLiteral("消去実行"), [this] { N24Click(); });
    // The cancel item gets no handler and no member: picking it only closes the menu.
    b.Action(one, QStringLiteral("N25"), QStringLiteral("キャンセル"));
    N26 = b.Action(erase, QStringLiteral("N26"), QStringLiteral("実行時注意説明"), [this] { N26Click(); });

    PopupMenu2 = b.PopupMenu(QStringLiteral("PopupMenu2"));
    ID1 = b.Action(PopupMenu2, QStringLiteral("ID1"), QStringLiteral("管理ID検索"), [this] { ID1Click(); });
    b.MenuSeparator(PopupMenu2);
    N1 = b.Action(PopupMenu2, QStringLiteral("N1"), QStringLiteral("姓名検索"), [this] { N1Click(); });
    N2 = b.Action(PopupMenu2, QStringLiteral("N2"), QStringLiteral("-姓-検索"), [this] { N2Click(); });
    b.MenuSeparator(PopupMenu2);
    N7 = b.Action(PopupMenu2, QStringLiteral("N7"), QStringLiteral("電話番号検索"), [this] { N7Click(); });
    N8 = b.Action(PopupMenu2, QStringLiteral("N8"), QStringLiteral("携帯番号検索"), [this] { N8Click(); });
    b.MenuSeparator(PopupMenu2);
    N15 = b.Action(PopupMenu2, QStringLiteral("N15"), QStringLiteral("検索ﾓｰﾄﾞ解除"), [this] { N15Click(); });
}

void TFormMmasta::BuildToolBars()
{
    const ui::TBuilder b(this);
    ToolBar2 = b.ToolBar(QStringLiteral("ToolBar2"), QRect(2, 24, 470, 36));
    const ui::TBuilder bar2 = b.In(ToolBar2);
    const ui::TLook bold = ui::TLook().Bold();
    SpeedBtnClear = bar2.SpeedButton(QStringLiteral("SpeedBtnClear"), QStringLiteral("Clear"), QRect(2, 2, 62, 32),
                                     ui::TLook(bold).Hint(QStringLiteral("新規登録可能状態")));
    SpeedBtnNewRec = bar2.SpeedButton(QStringLiteral("SpeedBtnNewRec"), QStringLiteral("New Rec"), QRect(66, 2, 62, 32),
                                      ui::TLook(bold).Hint(QStringLiteral("新規登録")));
    SpeedBtnEditRec = bar2.SpeedButton(QStringLiteral("SpeedBtnEditRec"), QStringLiteral("Edit Rec"),
                                       QRect(130, 2, 62, 32), ui::TLook(bold).Hint(QStringLiteral("編集確定")));
    bar2.Separator(QRect(196, 4, 6, 28));
    SpeedBtnHead = bar2.SpeedButton(QStringLiteral("SpeedBtnHead"), QStringLiteral("Head"), QRect(204, 2, 62, 32),
                                    ui::TLook().Hint(QStringLiteral("先頭へ")));
    SpeedBtnTail = bar2.SpeedButton(QStringLiteral("SpeedBtnTail"), QStringLiteral("Tail"), QRect(268, 2, 62, 32),
                                    ui::TLook().Hint(QStringLiteral("末尾へ")));
    bar2.Separator(QRect(334, 4, 6, 28));
    SpeedBtnBack = bar2.SpeedButton(QStringLiteral("SpeedBtnBack"), QStringLiteral("←Back"), QRect(342, 2, 62, 32),
                                    ui::TLook().Hint(QStringLiteral("前データへ")));
    SpeedBtnNext = bar2.SpeedButton(QStringLiteral("SpeedBtnNext"), QStringLiteral("Next⇒"), QRect(406, 2, 62, 32),
                                    ui::TLook().Hint(QStringLiteral("次データへ")));
    // New Rec starts disabled; FormShow enables it only on an empty master, and its enabled state
    // is what the form reads everywhere as new-record mode.
    SpeedBtnNewRec->setEnabled(false);
    connect(SpeedBtnClear, &QToolButton::clicked, this, &TFormMmasta::SpeedBtnClearClick);
    connect(SpeedBtnNewRec, &QToolButton::clicked, this, &TFormMmasta::SpeedBtnNewRecClick);
    connect(SpeedBtnEditRec, &QToolButton::clicked, this, &TFormMmasta::SpeedBtnEditRecClick);
    connect(SpeedBtnHead, &QToolButton::clicked, this, &TFormMmasta::SpeedBtnHeadClick);
    connect(SpeedBtnTail, &QToolButton::clicked, this, &TFormMmasta::SpeedBtnTailClick);
    connect(SpeedBtnBack, &QToolButton::clicked, this, &TFormMmasta::SpeedBtnBackClick);
    connect(SpeedBtnNext, &QToolButton::clicked, this, &TFormMmasta::SpeedBtnNextClick);

    ToolBar1 = b.ToolBar(QStringLiteral("ToolBar1"), QRect(474, 24, 399, 36));
    const ui::TBuilder bar1 = b.In(ToolBar1);
    SpeedBtnSmasta = bar1.SpeedButton(QStringLiteral("SpeedBtnSmasta"), QStringLiteral("Print"), QRect(2, 2, 62, 32),
                                      ui::TLook().Hint(QStringLiteral("個別印刷実行")));
    // The Print button runs the same handler as the menu's Print item.
    connect(SpeedBtnSmasta, &QToolButton::clicked, this, &TFormMmasta::NprintClick);
    ToolBtnCleanUp = bar1.SpeedButton(QStringLiteral("ToolBtnCleanUp"), QStringLiteral("CleanUp"), QRect(66, 2, 80, 32),
                                      ui::TLook().Hint(QStringLiteral("右ｸﾘｯｸ・ﾒﾆｭｰ")));
    // InstantPopup opens the menu on a plain left click; the button has no action of its own.
    ToolBtnCleanUp->setMenu(PopupMenu1);
    ToolBtnCleanUp->setPopupMode(QToolButton::InstantPopup);
    ProgressBar1 = bar1.ProgressBar(QStringLiteral("ProgressBar1"), QRect(150, 11, 120, 14));
    ToolBtnSearch = bar1.SpeedButton(QStringLiteral("ToolBtnSearch"), QStringLiteral("Search"), QRect(274, 2, 80, 32),
                                     ui::TLook().Hint(QStringLiteral("右ｸﾘｯｸ・検索ﾒﾆｭｰ")));
    ToolBtnSearch->setMenu(PopupMenu2);
    ToolBtnSearch->setPopupMode(QToolButton::InstantPopup);
    SpeedBtnSearch = bar1.GlyphSpeedButton(QStringLiteral("SpeedBtnSearch"),
                                           style()->standardIcon(QStyle::SP_FileDialogContentsView), QSize(),
                                           QRect(356, 2, 40, 32), ui::TLook().Hint(QStringLiteral("姓名（氏名）検索")));
    // The glyph button starts the same full-name search as N1.
    connect(SpeedBtnSearch, &QToolButton::clicked, this, &TFormMmasta::N1Click);
    // The drop-down buttons open their menus on a right click as well.
    for (QToolButton *button : {ToolBtnCleanUp, ToolBtnSearch}) {
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [button](const QPoint &pos) { button->menu()->popup(button->mapToGlobal(pos)); });
    }
}

void TFormMmasta::BuildGroups()
{
    const ui::TBuilder b(this);
    const QString selectOnly = QStringLiteral("選択入力限定項目");
    auto hint = [](const QString &text) { return ui::TLook().Hint(text); };
    auto choice = [&](const ui::TBuilder &in, const QString &name, const QString &tip, const QStringList &items,
                      const QString &prompt, const QRect &place) {
        ui::TSelectCombo *c = in.Choice(name, items, prompt, place, hint(tip));
        // Leaving a choice blanks its text; the item stays chosen for the steps that read it later.
        c->SetBlankOnExit(true);
        return c;
    };
    // A choice that writes its field, then drops its selection and hands the focus on.
    auto fieldChoice = [&](ui::TSelectCombo *c, const QString &field, QWidget *next) {
        c->SetDataField(field);
        c->SetClearAfterPick(true);
        c->SetNextFocus(next);
    };

    // ID group.
    PanelID = b.Panel(QStringLiteral("PanelID"), QString(), QRect(6, 64, 428, 40));
    // Each group's controls are placed in the group's own coordinates through its own builder.
    const ui::TBuilder id = b.In(PanelID);
    id.Label(QString(), QStringLiteral("管理ＩＤ"), QRect(8, 8, 80, 24), hint(QStringLiteral("入力必須項目")));
    // The prefix choice is one RestoreDesignTexts lets keep its pick across shows; picking runs
    // CmbBoxIdHeadChange.
    CmbBoxIdHead = choice(id, QStringLiteral("CmbBoxIdHead"), QStringLiteral("ID付加情報１"), mmasta::IdPrefixes(),
                          QStringLiteral("ID先頭"), QRect(92, 8, 80, 24));
    connect(CmbBoxIdHead, &ui::TSelectCombo::picked, this, &TFormMmasta::CmbBoxIdHeadChange);
    DBEditID = id.DBEdit(QStringLiteral("DBEditID"), field::ManageId, QRect(180, 8, 140, 24), true);
    BitBtnIdTail = id.Button(QStringLiteral("BitBtnIdTail"), QStringLiteral("ID末尾"), QRect(328, 6, 92, 28),
                             hint(QStringLiteral("ID付加情報２")));
    // Starts disabled; LeaveAfterRecovery disables it again when it drops new-record mode.
    BitBtnIdTail->setEnabled(false);
    connect(BitBtnIdTail, &QPushButton::clicked, this, &TFormMmasta::BitBtnIdTailClick);

    // Name group.
    PanelEscape = b.Panel(QStringLiteral("PanelEscape"), QString(), QRect(6, 108, 428, 92));
    const ui::TBuilder name = b.In(PanelEscape);
    const ui::TLook nameHint = hint(QStringLiteral("苗字：6文字以内，名前：9文字以内"));
    name.Label(QString(), QStringLiteral("- 姓 -"), QRect(100, 4, 140, 16), ui::TLook(nameHint).Align(Qt::AlignCenter));
    name.Label(QString(), QStringLiteral("- 名 -"), QRect(248, 4, 172, 16), ui::TLook(nameHint).Align(Qt::AlignCenter));
    name.Label(QString(), QStringLiteral("従業員氏名"), QRect(8, 22, 88, 24), nameHint);
    DBEditName1 = name.DBEdit(QStringLiteral("DBEditName1"), field::Surname, QRect(100, 22, 140, 24), false);
    DBEditName1->SetMaxLength(6);
    DBEditName2 = name.DBEdit(QStringLiteral("DBEditName2"), field::GivenName, QRect(248, 22, 172, 24), false);
    DBEditName2->SetMaxLength(9);
    name.Label(QString(), QStringLiteral("フリガナ"), QRect(8, 56, 88, 24), hint(QStringLiteral("全角12文字以内")));
    DBEditKana = name.DBEdit(QStringLiteral("DBEditKana"), field::Furigana, QRect(100, 56, 200, 24), false);
    DBEditKana->SetMaxLength(12);
    PanelStatus = name.Panel(QStringLiteral("PanelStatus"), QString(), QRect(308, 54, 112, 28),
                             ui::TLook().Bold().Hint(QStringLiteral("就業状態表示")));
    PanelStatus->SetBevel(ui::TPanel::Bevel::Lowered);

    // Birth date group.
    PanelBirth = b.Panel(QStringLiteral("PanelBirth"), QString(), QRect(6, 204, 428, 66));
    const ui::TBuilder birth = b.In(PanelBirth);
    birth.Label(QString(), QStringLiteral("-生年月日-"), QRect(8, 21, 84, 24));
    MaskEditYear = birth.Edit(QStringLiteral("MaskEditYear"), QRect(96, 6, 64, 24), hint(QStringLiteral("西暦数値入力")));
    ui::DropLineBreaks(MaskEditYear, {4});  // a year copied from a cell
    // The year's exit check runs when the edit is left and also from FlushEdits before any command
    // reads the record, since the tool-bar buttons take no focus.
    ui::OnExit(MaskEditYear, [this] { return MaskEditYearExit(); });
    ui::OnKey(MaskEditYear, [this](QKeyEvent *k) { return MaskEditYearKeyPress(k->key()); });
    QStringList months, days;
    // Plain unpadded items: "1" to "12" for the month and "1" to "31" for the day.
    for (int m = 1; m <= 12; ++m)
        months << QString::number(m);
    for (int d = 1; d <= 31; ++d)
        days << QString::number(d);
    ComboBoxMonth = choice(birth, QStringLiteral("ComboBoxMonth"), QStringLiteral("月：選択入力"), months, QString(),
                           QRect(190, 6, 64, 24));
    ComboBoxDay = choice(birth, QStringLiteral("ComboBoxDay"), QStringLiteral("日：選択入力"), days, QString(),
                         QRect(284, 6, 64, 24));
    // The stored year is shown here, read from the field; the typing goes to MaskEditYear above.
    DBEditYear = birth.DBEdit(QStringLiteral("DBEditYear"), field::BirthYear, QRect(96, 36, 64, 24), true);
    birth.Label(QString(), QStringLiteral("年"), QRect(164, 36, 20, 24));
    DBEditMonth = birth.DBEdit(QStringLiteral("DBEditMonth"), field::BirthMonth, QRect(190, 36, 64, 24), true);
    birth.Label(QString(), QStringLiteral("月"), QRect(258, 36, 20, 24));
    DBEditDay = birth.DBEdit(QStringLiteral("DBEditDay"), field::BirthDay, QRect(284, 36, 64, 24), true);
    birth.Label(QString(), QStringLiteral("日"), QRect(352, 36, 20, 24));

    // Sex group.
    PanelSex = b.Panel(QStringLiteral("PanelSex"), QString(), QRect(6, 274, 200, 44));
    const ui::TBuilder sex = b.In(PanelSex);
    sex.Label(QString(), QStringLiteral("性別"), QRect(8, 10, 40, 24), hint(QStringLiteral("性別は選択入力")));
    ComboBoxSex = choice(sex, QStringLiteral("ComboBoxSex"), selectOnly, {QStringLiteral("男♂"), QStringLiteral("女♀")},
                         QString(), QRect(50, 10, 74, 24));
    DBEditSex = sex.DBEdit(QStringLiteral("DBEditSex"), field::Sex, QRect(130, 10, 62, 24), true);

    // Commuting group.
    GroupBoxTrafic = b.GroupBox(QStringLiteral("GroupBoxTrafic"), QStringLiteral("通勤手段"), QRect(210, 270, 224, 48));
    const ui::TBuilder trafic = b.In(GroupBoxTrafic);
    ComboBoxTrafic = choice(trafic, QStringLiteral("ComboBoxTrafic"), selectOnly,
                            {QStringLiteral("徒歩"), QStringLiteral("自転車"), QStringLiteral("バイク"),
                             QStringLiteral("自家用車"), QStringLiteral("バス"), QStringLiteral("バス＋自転車"),
                             QStringLiteral("電車"), QStringLiteral("電車＋自転車"), QStringLiteral("電車＋バス"),
                             QStringLiteral("電車＋バイク"), QStringLiteral("送迎"), QStringLiteral("その他")},
                            QString(), QRect(8, 18, 110, 24));
    DBEditTrafic = trafic.DBEdit(QStringLiteral("DBEditTrafic"), field::Commute, QRect(122, 18, 94, 24), true);

    // Address group.
    PanelAddress = b.Panel(QStringLiteral("PanelAddress"), QString(), QRect(440, 64, 429, 122));
    const ui::TBuilder address = b.In(PanelAddress);
    address.Label(QString(), QStringLiteral("郵便番号"), QRect(8, 6, 110, 24),
                  hint(QStringLiteral("〒前：3桁，〒後：4桁の半角数値文字")));
    DBEditZip1 = address.DBEdit(QStringLiteral("DBEditZip1"), field::Zip1, QRect(122, 6, 44, 24), false);
    DBEditZip1->SetMaxLength(3);
    address.Label(QString(), QStringLiteral("－"), QRect(168, 6, 12, 24), ui::TLook().Align(Qt::AlignCenter));
    DBEditZip2 = address.DBEdit(QStringLiteral("DBEditZip2"), field::Zip2, QRect(182, 6, 56, 24), false);
    DBEditZip2->SetMaxLength(4);
    // The Latin-only hint asks the input method for half-width input on both zip parts.
    for (ui::TDBEdit *e : {DBEditZip1, DBEditZip2})
        e->setInputMethodHints(Qt::ImhLatinOnly);
    ProgressBar2 = address.ProgressBar(QStringLiteral("ProgressBar2"), QRect(248, 12, 173, 12));
    // The prefecture choice is filled here; the city and place choices start with no items.
    ComboBoxZip1 = choice(address, QStringLiteral("ComboBoxZip1"), QStringLiteral("選択設定①"), mmasta::Prefectures(),
                          QStringLiteral("都道府県"), QRect(122, 36, 96, 24));
    ComboBoxZip2 = choice(address, QStringLiteral("ComboBoxZip2"), QStringLiteral("選択設定②"), {},
                          QStringLiteral("市区町村"), QRect(222, 36, 100, 24));
    // The place choice has an exit of its own: it starts over for every look-up.
    ComboBoxZip3 = address.Choice(QStringLiteral("ComboBoxZip3"), {}, QStringLiteral("所在地"), QRect(326, 36, 95, 24),
                                  hint(QStringLiteral("選択設定③")));
    ui::OnExit(ComboBoxZip3, [this] { ComboBoxZip3Exit(); });
    connect(ComboBoxZip1, &ui::TSelectCombo::picked, this, &TFormMmasta::ComboBoxZip1Change);
    connect(ComboBoxZip2, &ui::TSelectCombo::picked, this, &TFormMmasta::ComboBoxZip2Change);
    connect(ComboBoxZip3, &ui::TSelectCombo::picked, this, &TFormMmasta::ComboBoxZip3Change);
    address.Label(QString(), QStringLiteral("住　所"), QRect(8, 64, 110, 24), hint(QStringLiteral("全角50文字以内")));
    DBEditStay1 = address.DBEdit(QStringLiteral("DBEditStay1"), field::Address1, QRect(122, 64, 299, 24), false);
    DBEditStay1->SetMaxLength(50);
    address.Label(QString(), QStringLiteral("建物名称・部屋番号"), QRect(8, 92, 112, 24),
                  hint(QStringLiteral("全角45文字以内")));
    DBEditStay2 = address.DBEdit(QStringLiteral("DBEditStay2"), field::Address2, QRect(122, 92, 299, 24), false);
    DBEditStay2->SetMaxLength(45);
    // Leaving the second address line runs DBEditStay2Exit, which moves the focus to the Support
    // button.
    connect(DBEditStay2, &ui::TDBEdit::exited, this, &TFormMmasta::DBEditStay2Exit);

    // Phone group: the numbers come only from the phone entry assist.
    PanelTel = b.Panel(QStringLiteral("PanelTel"), QString(), QRect(440, 190, 429, 92));
    const ui::TBuilder tel = b.In(PanelTel);
    const ui::TLook telHint = hint(QStringLiteral("番号入力補助機能起動で入力"));
    tel.Label(QString(), QStringLiteral("固定電話"), QRect(8, 6, 110, 24), telHint);
    DBEditTel = tel.DBEdit(QStringLiteral("DBEditTel"), field::Phone, QRect(122, 6, 180, 24), true);
    tel.Label(QString(), QStringLiteral("FAX番号"), QRect(8, 34, 110, 24), telHint);
    DBEditFax = tel.DBEdit(QStringLiteral("DBEditFax"), field::Fax, QRect(122, 34, 180, 24), true);
    tel.Label(QString(), QStringLiteral("携帯番号"), QRect(8, 62, 110, 24), telHint);
    DBEditHandy = tel.DBEdit(QStringLiteral("DBEditHandy"), field::Mobile, QRect(122, 62, 180, 24), true);
    BitBtnSupprt = tel.Button(QStringLiteral("BitBtnSupprt"), QStringLiteral("Support"), QRect(312, 6, 109, 80),
                              hint(QStringLiteral("番号入力補助機能起動")));
    connect(BitBtnSupprt, &QPushButton::clicked, this, &TFormMmasta::BitBtnSupprtClick);

    // Codes group.
    PanelContents = b.Panel(QStringLiteral("PanelContents"), QString(), QRect(440, 286, 429, 144));
    const ui::TBuilder codes = b.In(PanelContents);
    const ui::TLook codeHint = hint(QStringLiteral("半角英数字：12桁，全角6文字以内"));
    codes.Label(QString(), QStringLiteral("店舗コード"), QRect(8, 6, 110, 26), codeHint);
    DBEditStoreID = codes.DBEdit(QStringLiteral("DBEditStoreID"), field::StoreCode, QRect(122, 6, 150, 26),
                                 false, hint(QStringLiteral("半角英数字：12桁，全角6文字")));
    // 12 half-width or 6 full-width characters: code page 932 bytes.
    DBEditStoreID->SetMaxLength(12, ui::TDBEdit::Count::Cp932Bytes);
    codes.Label(QString(), QStringLiteral("従業員コード"), QRect(8, 40, 110, 26), codeHint);
    DBEditCodeID = codes.DBEdit(QStringLiteral("DBEditCodeID"), field::EmployeeCode, QRect(122, 40, 150, 26),
                                false);
    DBEditCodeID->SetMaxLength(12, ui::TDBEdit::Count::Cp932Bytes);
    DBEditCodeID->setInputMethodHints(Qt::ImhLatinOnly);
    codes.Label(QString(), QStringLiteral("所属部門・部署"), QRect(8, 74, 110, 26), hint(selectOnly));
    ComBoxSection = choice(codes, QStringLiteral("ComBoxSection"), selectOnly, {}, QString(), QRect(122, 74, 140, 26));
    DBEditSect = codes.DBEdit(QStringLiteral("DBEditSect"), field::Section, QRect(268, 74, 153, 26), true);
    DBEditSect->SetMaxLength(20);
    codes.Label(QString(), QStringLiteral("従業員種別"), QRect(8, 108, 110, 26), hint(selectOnly));
    ComBoxKind = choice(codes, QStringLiteral("ComBoxKind"), selectOnly,
                        {QStringLiteral("アルバイト"), QStringLiteral("パート"), QStringLiteral("派遣社員"),
                         QStringLiteral("嘱託社員"), QStringLiteral("契約社員"), QStringLiteral("準社員"),
                         QStringLiteral("正社員"), QStringLiteral("管理職"), QStringLiteral("その他")},
                        QString(), QRect(122, 108, 140, 26));
    DBEditKind = codes.DBEdit(QStringLiteral("DBEditKind"), field::Kind, QRect(268, 108, 153, 26), true);

    // Wage group.
    PanelBase = b.Panel(QStringLiteral("PanelBase"), QString(), QRect(6, 322, 200, 44));
    const ui::TBuilder wage = b.In(PanelBase);
    wage.Label(QString(), QStringLiteral("時間給"), QRect(8, 10, 52, 24), hint(QStringLiteral("金額入力（数値）")));
    DBEditBase = wage.DBEdit(QStringLiteral("DBEditBase"), field::Wage, QRect(62, 10, 130, 24), false,
                             ui::TLook().Align(Qt::AlignRight | Qt::AlignVCenter));
    DBEditBase->setInputMethodHints(Qt::ImhLatinOnly);
    // Typed text goes through mmasta::WageRefusal: blank passes as a wage not given and "1200.5"
    // passes, while "abc" or "inf" gets the refusal message naming the field.
    DBEditBase->SetValueCheck(&mmasta::WageRefusal);

    // Entry date group.
    PanelEnter = b.Panel(QStringLiteral("PanelEnter"), QString(), QRect(210, 322, 224, 44));
    const ui::TBuilder enter = b.In(PanelEnter);
    DBEditEnter = enter.DBEdit(QStringLiteral("DBEditEnter"), field::EntryDate, QRect(8, 10, 110, 24), true);
    BitBtn1 = enter.Button(QStringLiteral("BitBtn1"), QStringLiteral("登録日"), QRect(124, 8, 92, 28),
                           hint(QStringLiteral("日付自動設定実行")));
    connect(BitBtn1, &QPushButton::clicked, this, &TFormMmasta::BitBtn1Click);

    // The choices that write their field; birth month and day need a year first.
    fieldChoice(ComboBoxSex, field::Sex, ComboBoxTrafic);
    fieldChoice(ComboBoxTrafic, field::Commute, nullptr);
    fieldChoice(ComBoxKind, field::Kind, DBEditKind);
    fieldChoice(ComBoxSection, field::Section, DBEditSect);
    fieldChoice(ComboBoxMonth, field::BirthMonth, ComboBoxDay);
    fieldChoice(ComboBoxDay, field::BirthDay, DBEditSex);
    // The check ignores the picked index and passes the choice itself, so BirthYearGiven knows
    // which of the two was picked.
    for (ui::TSelectCombo *c : {ComboBoxMonth, ComboBoxDay})
        c->SetPickCheck([this, c](int) { return BirthYearGiven(c); });

    // Status.
    DBRadioGroup1 = new ui::TDBRadioGroup(this, QStringLiteral("DBRadioGroup1"),
                                          QStringLiteral("就業状態．．．（就業中＝在社中の意）"), nullptr,
                                          field::Status);
    DBRadioGroup1->setToolTip(QStringLiteral("選択設定，デフォルトは就業中に設定"));
    // Item 0 is employed and item 1 left, the order RefreshStatusDisplay's switch relies on.
    DBRadioGroup1->SetItems({status::Employed, status::Left});
    DBRadioGroup1->SetColumns(2);
    DBRadioGroup1->setGeometry(6, 370, 428, 60);
    // A click only sets StatusTouched, which counts as a pending change in the AnyChange and
    // UnlessJustRegistered tests even when no field changed.
    connect(DBRadioGroup1, &ui::TDBRadioGroup::clicked, this, &TFormMmasta::DBRadioGroup1Click);

    // Only keys that produce text reach DBEditIDKeyPress; arrows and other keys with empty text
    // pass on untouched.
    for (ui::TDBEdit *e : KeyedEdits())
        ui::OnKey(e, [this, e](QKeyEvent *k) { return !k->text().isEmpty() && DBEditIDKeyPress(e, k->key()); });
}

void TFormMmasta::FormCreate()
{
    // All three flags start false; ReportCreated keeps the print report from being built more than
    // once.
    StatusTouched = false;
    JustRegistered = false;
    ReportCreated = false;
}

void TFormMmasta::Bind()
{
    // The data module is created after this form: the controls are bound on
    // first use. A control bound in sight reads the current row at once, so
    // a master file gone since the connection throws here; the binding is
    // done again in full at the next use.
    if (bound_ || !DataModule1)
        return;
    db::TDataSource *source = DataModule1->DataSource1;
    // Edits and choices are found by type in the form's tree, so a control added to any group is
    // bound without being listed.
    for (ui::TDBEdit *e : findChildren<ui::TDBEdit *>())
        e->SetDataSource(source);
    for (ui::TSelectCombo *c : findChildren<ui::TSelectCombo *>())
        c->SetDataSource(source);
    DBRadioGroup1->SetDataSource(source);
    DBGrid1->SetDataSource(source);
    bound_ = true;
}

// The input panels and the status group, which LeaveAfterRecovery enables again when it leaves
// new-record mode.
QList<QWidget *> TFormMmasta::InputGroups() const
{
    return {PanelEscape, PanelAddress, PanelBirth, PanelSex, GroupBoxTrafic,
            PanelTel, PanelEnter, PanelContents, PanelBase, DBRadioGroup1};
}

// The edits whose key presses go to DBEditIDKeyPress and whose Modified flags count as unposted
// changes in InEditMode.
QList<ui::TDBEdit *> TFormMmasta::KeyedEdits() const
{
    return {DBEditName1, DBEditName2, DBEditKana, DBEditZip1, DBEditZip2, DBEditStay1, DBEditStay2, DBEditTel,
            DBEditFax, DBEditHandy, DBEditID, DBEditStoreID, DBEditCodeID, DBEditBase, DBEditEnter};
}

QString TFormMmasta::StatusPanel(int index) const
{
    // An index out of range gives empty text, just as SetStatusPanel ignores it.
    return index >= 0 && index < statusPanels_.size() ? statusPanels_[index]->text() : QString();
}

void TFormMmasta::SetStatusPanel(int index, const QString &text)
{
    if (index >= 0 && index < statusPanels_.size())
        statusPanels_[index]->setText(text);
}

// ---------------------------------------------------------------------------
// Shared steps

db::TTable *TFormMmasta::Master() const { return DataModule1 ? DataModule1->kovsystemdb01 : nullptr; }

bool TFormMmasta::FlushEdits()
{
    // Binding comes first, so the later steps find bound controls; a failure there takes the
    // protection recovery on the master and the command stops on false.
    if (!core::RunTableWork([&] { Bind(); }, core::ProtectionRecovery(this, {Master()})))
        return false;
    // The tool-bar buttons and the menus take no focus, so the field being
    // typed into has not been left yet: its exit check (the birth year's, say)
    // runs before any command reads the record.
    if (!ui::RunPendingExit(this))
        return false;
    // Text typed into an edit reaches the record before any command looks at it.
    return !DataModule1 || ui::UpdateRecord(DataModule1->DataSource1);
}

void TFormMmasta::PutRecordInEdit() { ui::EditCurrentRecord(Master()); }

void TFormMmasta::SetField(const QString &field, const QString &value)
{
    // The master must be open here: unlike FieldText this does not check.
    Master()->FieldByName(field).SetAsString(value);
}

QString TFormMmasta::FieldText(const QString &field) const
{
    db::TTable *t = Master();
    // With no master or a closed one the text is empty, so captions can be built at any time.
    return t && t->Active() ? t->FieldByName(field).AsString() : QString();
}

bool TFormMmasta::Try(const std::function<void()> &work)
{
    // A no-row error gets a plain message and any other database error the application's error
    // box; the return tells the caller whether the work completed.
    return core::RunTableWork(work, [](const db::EDatabaseError &e) {
        if (dynamic_cast<const ui::ENoRowInView *>(&e))
            ui::ShowMessage(e.message());
        else
            ShowApplicationError(e.message());
    });
}

bool TFormMmasta::NoRowShown()
{
    db::TTable *t = Master();
    // True only when a filter is on and hides every row; an empty unfiltered master is not
    // reported here.
    if (!t || !t->Active() || !t->Filtered() || t->RecordCount() > 0)
        return false;
    ui::ShowMessage(ui::ENoRowInView::Text());
    return true;
}

bool TFormMmasta::InEditMode(mmasta::EditModeTest test) const
{
    mmasta::TRecordChanges changes;
    changes.statusTouched = StatusTouched;
    changes.justRegistered = JustRegistered;
    db::TTable *t = Master();
    // Either a changed row or typed text still held by any keyed edit is enough to count as
    // unposted.
    changes.unpostedFields = t && t->Active() && t->RowChanged();
    for (ui::TDBEdit *e : KeyedEdits())
        changes.unpostedFields = changes.unpostedFields || e->Modified();
    return mmasta::InEditMode(test, changes);
}

void TFormMmasta::ShowStatus(const QString &status)
{
    // Any text other than the two statuses leaves the panel as it was.
    if (status == status::Employed) {
        PanelStatus->SetCaption(status);
        PanelStatus->SetFontColor(kGreen);
    } else if (status == status::Left) {
        PanelStatus->SetCaption(status);
        PanelStatus->SetFontColor(kRed);
    }
}

void TFormMmasta::RefreshStatusDisplay(bool blackNon)
{
    // Index 0 shows employed and 1 left; anything else, no choice included, shows "Non" in black
    // when asked, otherwise blue.
    switch (DBRadioGroup1->ItemIndex()) {
    case 0:
        ShowStatus(status::Employed);
        break;
    case 1:
        ShowStatus(status::Left);
        break;
    default:
        PanelStatus->SetCaption(QStringLiteral("Non"));
        PanelStatus->SetFontColor(blackNon ? QColor(Qt::black) : kBlue);
    }
}

QString TFormMmasta::EmployeeCaption(const QString &surname, const QString &given)
{
    return kTitle + QStringLiteral(" ．．．．．⇒ ") + surname + QLatin1Char(' ') + given;
}

void TFormMmasta::RecordRefresh()
{
    SetCaption(EmployeeCaption(FieldText(field::Surname), FieldText(field::GivenName)));
    // The number is shown one higher than RecNo, matching the "No. 1" FormShow sets on the first
    // record, and without the "No. " prefix.
    SetStatusPanel(1, QString::number(Master()->RecNo() + 1));
    // The first refresh after a New Rec stops both blink timers, paints the caption blue and ends
    // the just-registered state.
    if (JustRegistered) {
        Timer1->SetEnabled(false);
        Timer2->SetEnabled(false);
        PaintEditRec(kBlue);
        JustRegistered = false;
    }
    RefreshStatusDisplay();
}

void TFormMmasta::ShowNumberAndTotal()
{
    db::TTable *t = Master();
    SetStatusPanel(1, QStringLiteral("No. ") + QString::number(t->RecNo() + 1));
    SetStatusPanel(2, QStringLiteral("Total ") + QString::number(t->RecordCount()));
}

void TFormMmasta::PaintEditRec(const QColor &c)
{
    editRecColor_ = c;
    ui::style::SetCaptionColour(SpeedBtnEditRec, c);
}

void TFormMmasta::StepProgress(QProgressBar *bar)
{
    // ProgressBar1 steps by 2 and any other bar by 10: at 98 of 100 a step of 2 reaches 100, and
    // the next step, 102, goes back to the minimum.
    const int step = bar == ProgressBar1 ? 2 : 10;
    const int v = bar->value() + step;
    // Past its end the bar starts over, as a stepping progress bar does.
    bar->setValue(v > bar->maximum() ? bar->minimum() : v);
}

void TFormMmasta::SetBrowseCommands(bool on)
{
    // New Rec is not among them: it is switched on its own as the new-record mode flag.
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedBtnClear, SpeedBtnEditRec, SpeedBtnHead, SpeedBtnTail,
                                                       SpeedBtnBack, SpeedBtnNext, SpeedBtnSearch, ToolBtnSearch,
                                                       ToolBtnCleanUp, SpeedBtnSmasta})
        w->setEnabled(on);
}

void TFormMmasta::SetMainMenuItems(bool on)
{
    // Without the main state there are no main menu items to change.
    if (!MainState)
        return;
    for (const char *name : {"Naction", "Ninit", "Nschedu", "Nsearch", "Nprint", "Nfunc", "Nkovinfo", "NmastaView",
                             "NIDSearch", "NSCSearch", "NDBStatus", "NSchedule"})
        MainState->SetItemEnabled(QString::fromLatin1(name), on);
    // The master's own menu item stays enabled whatever on is.
    MainState->SetItemEnabled(QStringLiteral("Nmasta"), true);
}

void TFormMmasta::ResetAddressCombos()
{
    for (ui::TSelectCombo *c : {ComboBoxZip1, ComboBoxZip2, ComboBoxZip3})
        c->ShowPrompt();
}

void TFormMmasta::RestoreDesignTexts()
{
    // Filling a choice's items may select the first one or empty its text. The
    // field choices start unselected; the address and prefix choices keep what
    // the user chose, and one with nothing chosen shows its prompt.
    for (ui::TSelectCombo *c : findChildren<ui::TSelectCombo *>()) {
        const bool keeps = c == ComboBoxZip1 || c == ComboBoxZip2 || c == ComboBoxZip3 || c == CmbBoxIdHead;
        if (!keeps)
            c->setCurrentIndex(-1);
        // A choice with nothing picked and empty text shows its prompt again; a kept choice with a
        // pick is left alone.
        if (c->currentIndex() < 0 && c->currentText().isEmpty())
            c->setEditText(c->Prompt());
    }
}

core::FailurePath TFormMmasta::ConnectionFailure(const QString &code, bool full, QWidget *command)
{
    // The failure path first turns the given command back on, then runs the connection recovery
    // with the code.
    return [this, code, full, command](const db::EDatabaseError &) {
        if (command)
            command->setEnabled(true);
        MasterConnectionRecovery(code, full);
    };
}

void TFormMmasta::MasterConnectionRecovery(const QString &code, bool full)
{
    ProgressBar1->setValue(0);
    if (DataModule1) {
        TDataModule1 *dm = DataModule1;
        // The master alone, or with full all seven table and source pairs.
        QList<QPair<db::TTable *, db::TDataSource *>> tables{{dm->kovsystemdb01, dm->DataSource1}};
        if (full)
            tables << qMakePair(dm->vuvadovudor20, dm->DataSource20) << qMakePair(dm->kovsystemdb21, dm->DataSource21)
                   << qMakePair(dm->kovsystemdb22, dm->DataSource22) << qMakePair(dm->kovsystemdb23, dm->DataSource23)
                   << qMakePair(dm->kovsystemdb24, dm->DataSource24) << qMakePair(dm->kovsystemdb25, dm->DataSource25);
        for (const auto &p : tables) {
            // Each table is deactivated and closed and its source disabled before the database
            // itself closes.
            p.first->SetActive(false);
            p.first->Close();
            p.second->SetEnabled(false);
        }
        dm->Database1->Close();
    }
    if (MainState)
        MainState->DbConnected = 0;
    ui::ShowMessage(QStringLiteral("＜ERROR-CONNECT OUT＞KOVデータベース接続エラー\r\n\r\n開発者に連絡！\r\n\r\nError-Code:")
                    + code);
    // The message comes after the tables are closed, then the main window returns.
    BackToMain();
}

// ---------------------------------------------------------------------------
// Show, hide, close and back

void TFormMmasta::FormShow()
{
    // The bar is on the screen before the show's table work, the first
    // binding of the controls (which reads the master) included; a form left
    // in new-record mode shows no bar.
    if (!SpeedBtnNewRec->isEnabled() && FormBar)
        FormBar->Show();
    // Any failure of the show's table work, the first binding of the
    // controls included, takes the protection recovery.
    const core::FailurePath failed = core::ProtectionRecovery(this, {Master()});
    if (!core::RunTableWork([&] { Bind(); }, failed))
        return;
    // Runs after binding on every show, so each show starts with the field choices unpicked.
    RestoreDesignTexts();
    // In new-record mode the show reopens nothing: it hides the bar, reminds the user and leaves
    // the table as the registration left it.
    if (SpeedBtnNewRec->isEnabled()) {
        if (FormBar)
            FormBar->Hide();
        ui::ShowMessage(QStringLiteral("★ 新規レコード登録モードです．\r\n\r\n☆ 登録完了未遂中．．．\r\n\r\n"
                                       "▽ 新規データ登録を完了してください！"));
        return;
    }
    core::RunTableWork([&] {
        Timer1->SetEnabled(true);
        StatusTouched = false;
        db::TTable *t = Master();
        // Deactivating and reactivating reopens the master, and the filter switch then leaves all
        // rows in view with the first one current.
        t->SetActive(false);
        t->SetActive(true);
        core::SwitchFiltersOff({t});
        // The first record is current now: a caption naming the record last
        // browsed would name another employee than the one shown.
        SetCaption(kTitle);
        const bool empty = t->RecordCount() == 0;
        // An empty master is the only way into new-record mode at show: New Rec and the prefix
        // choice turn on and the browse commands off, and the reverse for a master with rows.
        SpeedBtnNewRec->setEnabled(empty);
        CmbBoxIdHead->setEnabled(empty);
        SetBrowseCommands(!empty);
        // The true argument paints "Non" black here, where elsewhere it is blue.
        RefreshStatusDisplay(true);
        if (FormBar)
            FormBar->Hide();
        // The first record is current after the reopen, hence "No. 1".
        SetStatusPanel(1, QStringLiteral("No. 1"));
        SetStatusPanel(2, QStringLiteral("Total ") + QString::number(t->RecordCount()));
        JustRegistered = false;
        DBEditName1->setFocus();
        if (FormBar)
            FormBar->Hide();
    }, failed);
}

void TFormMmasta::FormHide()
{
    SetTicks(Ndefault);
    // Turns back on the grid that a mouse move disabled.
    DBGrid1->setEnabled(true);

    db::TTable *t = Master();
    // With no open master or a lost connection there is no table work to do, only the reset after
    // recovery.
    if (!t || !t->Active() || !MainState || MainState->DbConnected == 0) {
        LeaveAfterRecovery();
        return;
    }
    // A table file gone (or of other columns) since the connection fails the
    // hide's table work: the protection recovery closes the tables the hide
    // touches, and the form is left as after any recovery.
    TDataModule1 *dm = DataModule1;
    const QList<db::TTable *> touched{dm->kovsystemdb01, dm->vuvadovudor20, dm->kovsystemdb21, dm->kovsystemdb22,
                                      dm->kovsystemdb23};
    const core::FailurePath failed = core::ProtectionRecovery(this, touched);

    // Still in new-record mode: the master is opened if it was closed, the user is warned, and the
    // main menu is locked except for the master item, so the registration has to be finished
    // first.
    if (SpeedBtnNewRec->isEnabled()) {
        if (!core::RunTableWork([&] { t->SetActive(true); }, failed)) {
            LeaveAfterRecovery();
            return;
        }
        ui::ShowMessage(QStringLiteral("★ 新規レコード登録モード中です．．．\r\n\r\n☆ 登録完了未遂中．．．新規登録状態継続中．．．"));
        SetMainMenuItems(false);
        return;
    }
    // Pending changes are reported as refused, since the filter switch below throws them away.
    if (InEditMode(mmasta::EditModeTest::UnlessJustRegistered))
        ui::ShowMessage(QStringLiteral("★ 編集モード中のため，編集時登録が拒否されました．．．\r\n\r\n"
                                       "☆ 編集が反映登録されませんでした．．．登録無効！"));
    SetMainMenuItems(true);
    bool done = core::RunTableWork([&] {
        // The switch drops the unsaved edits; a table file gone since the
        // connection fails here and takes the recovery.
        core::SwitchFiltersOff({t});
        t->SetActive(false);
    }, failed);
    // The edits are reset even when the first table work failed, before that failure is acted on.
    for (ui::TDBEdit *e : findChildren<ui::TDBEdit *>())
        e->Reset();
    PanelStatus->SetCaption(QStringLiteral(" "));
    // Skipped once the first part failed.
    done = done && core::RunTableWork([&] {
        // Each touched table that is open goes to its first row, and the master is reopened
        // afterwards.
        for (db::TTable *table : touched)
            if (table->Active())
                table->First();
        t->SetActive(true);
    }, failed);
    if (!done) {
        LeaveAfterRecovery();
        return;
    }
    ResetAddressCombos();
    Timer1->SetEnabled(false);
}

void TFormMmasta::LeaveAfterRecovery()
{
    // The tables were closed and the connection is made again, so they are
    // left alone here. A row that was being registered went with them, and
    // with it new-record mode. A search left on would narrow the master for
    // every other window once it is reopened; on a closed table this only
    // drops the flag.
    core::SwitchFiltersOffQuietly({Master()});
    // Dropping new-record mode turns New Rec and the ID tail button off and every input group on.
    if (SpeedBtnNewRec->isEnabled()) {
        SpeedBtnNewRec->setEnabled(false);
        BitBtnIdTail->setEnabled(false);
        for (QWidget *g : InputGroups())
            g->setEnabled(true);
    }
    SetMainMenuItems(true);
    PanelStatus->SetCaption(QStringLiteral(" "));
    ResetAddressCombos();
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
}

void TFormMmasta::FormClose()
{
    // The close box only goes back; the checks on pending edits are in the hide and in
    // N_backClick.
    BackToMain();
}

void TFormMmasta::N_backClick()
{
    // A failed flush leaves the form open.
    if (!FlushEdits())
        return;
    if (SpeedBtnNewRec->isEnabled()) {
        ui::ShowMessage(QStringLiteral("★ 新規レコード登録モードです．\r\n\r\n☆ 登録完了未遂中．．．"));
        return;
    }
    // The typed text is in the record by now: the refusal's own flush finds nothing left.
    if (RefusedInEditMode(mmasta::EditModeTest::UnlessJustRegistered))
        return;
    BackToMain();
}

// ---------------------------------------------------------------------------
// Navigation

bool TFormMmasta::RefusedInEditMode(mmasta::EditModeTest test)
{
    // A failed flush counts as a refusal, so the caller stops just as it would for pending
    // changes.
    if (!FlushEdits())
        return true;
    if (!InEditMode(test))
        return false;
    ui::ShowMessage(kEditModeRefusal);
    return true;
}

void TFormMmasta::LetGoUntouchedEdit()
{
    db::TTable *t = Master();
    // A row put in edit but left unchanged is cancelled so the move does not post it; a changed
    // row never gets here, as the refusal before the move stops it.
    if (t->GetState() == db::TTable::State::Edit && !t->RowChanged())
        t->Cancel();
}

void TFormMmasta::Navigate(Move move, bool testBegin, const QString &flagMessage, const QString &failCode)
{
    // Even right after a New Rec: the move would post the changes made since.
    if (RefusedInEditMode(mmasta::EditModeTest::AnyChange))
        return;
    // move is a member of db::TTable (First, Last, Prior or Next), called on the master.
    core::RunTableWork([&] {
        db::TTable *t = Master();
        LetGoUntouchedEdit();
        (t->*move)();
        RecordRefresh();
        // testBegin picks the flag tested after the move: Bof for Head and Back, Eof for Tail and
        // Next. A failure shows the connection message with the button's code, SDBN-H for Head and
        // so on.
        if (testBegin ? t->Bof() : t->Eof())
            ui::ShowMessage(flagMessage);
    }, core::ShowFailure(QStringLiteral("データベース接続異常！\r\n\r\nError-Code:") + failCode));
}

void TFormMmasta::SpeedBtnHeadClick()
{
    Navigate(&db::TTable::First, true, QStringLiteral("↑ DATA RECORD BEGIN．．．"), QStringLiteral("SDBN-H"));
}

void TFormMmasta::SpeedBtnTailClick()
{
    Navigate(&db::TTable::Last, false, QStringLiteral("⇔ DATA RECORD END．．．"), QStringLiteral("SDBN-T"));
}

void TFormMmasta::SpeedBtnBackClick()
{
    Navigate(&db::TTable::Prior, true, QStringLiteral("↑ DATA RECORD BEGIN．．．"), QStringLiteral("SDBN-B"));
}

void TFormMmasta::SpeedBtnNextClick()
{
    Navigate(&db::TTable::Next, false, QStringLiteral("⇔ DATA RECORD END．．．"), QStringLiteral("SDBN-N"));
}

// ---------------------------------------------------------------------------
// Blink, radio group, grid

void TFormMmasta::Timer1Timer()
{
    // Nothing pending: the caption goes back to blue and Timer1 keeps running, checking again each
    // second.
    if (!InEditMode(mmasta::EditModeTest::UnlessJustRegistered)) {
        PaintEditRec(kBlue);
        return;
    }
    // Pending edit: yellow now, and Timer2 takes over to paint red a second later.
    PaintEditRec(Qt::yellow);
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(true);
}

void TFormMmasta::Timer2Timer()
{
    // Same test: once nothing is pending the caption turns blue and Timer2 stays the running timer
    // until an edit is pending again.
    if (!InEditMode(mmasta::EditModeTest::UnlessJustRegistered)) {
        PaintEditRec(kBlue);
        return;
    }
    PaintEditRec(kRed);
    Timer2->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormMmasta::DBRadioGroup1Click() { StatusTouched = true; }

void TFormMmasta::DBGrid1MouseMove()
{
    // The grid is for looking only: it goes inert until the form is hidden.
    DBGrid1->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Printer and print

void TFormMmasta::N23Click()
{
    // Both messages show only when PrinterSetup returns false and PrinterReady is 0.
    if (!MainState->PrinterSetup() && MainState->PrinterReady == 0) {
        ui::MessageDlg(QStringLiteral("プリンタを有効（動作可能状態）にしてください・・・"), ui::MsgType::Error, ui::mbOK);
        ui::MessageDlg(QStringLiteral("プリンタ未設定．．．"), ui::MsgType::Information, ui::mbOK);
    }
}

void TFormMmasta::NprintClick()
{
    // A zero PrinterReady gives the main state's not-ready message instead of printing.
    if (MainState->PrinterReady) {
        PrintRecordSheet();
    } else {
        ui::MessageDlg(TMainState::PrinterNotReadyMessage(), ui::MsgType::Error, ui::mbOK);
    }
}

void TFormMmasta::PrintRecordSheet()
{
    // The report is built on the first print and reused afterwards; ReportCreated, not the
    // pointer, records that it exists.
    if (!ReportCreated) {
        QRListFormMasta = new TQRListFormMasta(this);
        ReportCreated = true;
    }
    QRListFormMasta->Print();
}

void TFormMmasta::BitBtnSupprtClick()
{
    // With no support form there is nothing to open.
    if (!FormSupport)
        return;
    // The mode is set before the show so the form opens in it.
    FormSupport->SupportMode = 3;
    FormSupport->Show();
}

// Leaving the building line jumps to the Support button instead of following the tab order.
void TFormMmasta::DBEditStay2Exit() { BitBtnSupprt->setFocus(); }
