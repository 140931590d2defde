/*
 * Builds and runs the main window: a fixed-size picture under a menu bar, with two pop-up menus,
 * quick search panels, a registration status view and timed credit memos. The menus come from the
 * static table kMenuMap through BuildMenus, and ConnectHandlers then wires each item, button and
 * timer by name. The headings stay disabled until TimerDBcon, armed by FormShow, runs the
 * connection step; that step opens the database, fills look-ups in other windows and enables the
 * headings. Heading checks run queued after a menu opens. Most item handlers pass a master-record
 * check or the password gate, then hide this window and show another.
 */
#include "app/UnitMain.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <stdexcept>

#include "core/ConnectionStep.h"
#include "core/Recovery.h"
#include "platform/ui/Builder.h"
#include "platform/host/Clock.h"
#include "core/UnitBackUp.h"
#include "core/UnitBar.h"
#include "search/UnitEditor.h"
#include "schedule/UnitEndList.h"
#include "charts/UnitGraph.h"
#include "charts/UnitGraph2.h"
#include "charts/UnitGraph3.h"
#include "charts/UnitGraph4.h"
#include "core/UnitHelp.h"
#include "master/UnitPrint.h"
#include "print/UnitPrint2.h"
#include "print/UnitPrintTarget.h"
#include "charts/UnitScheView.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitSchedule3.h"
#include "master/UnitSection.h"
#include "master/UnitSetDay.h"
#include "schedule/UnitTarget.h"
#include "charts/UnitTerm.h"
#include "charts/UnitTermDay.h"
#include "master/UnitTimeSet.h"
#include "core/UnitUser.h"
#include "master/UnitView01.h"
#include "master/UnitZip.h"
#include "master/UnitZip2.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "core/Tables.h"
#include "core/UnitLog.h"
#include "master/UnitMmasta.h"
#include "core/UnitPasswd.h"
#include "core/UnitPwdBreak.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Cp932.h"
#include "platform/host/Printer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Gauge.h"
#include "platform/ui/Typing.h"
#include "search/IdTemplateCombo.h"
#include "search/Launchers.h"
#include "search/SearchRun.h"
#include "search/SearchTextCommands.h"
#include "search/StatusGauges.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Jpeg.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/TextLines.h"

// The one main window; the object creation sets it and clears it back to null once those objects
// are destroyed.
TFormMain *FormMain = nullptr;

namespace {

// One row of the menu table. A row with subMenu set makes a QMenu that later rows may name as
// their parent; any other row whose caption is exactly "-" becomes a separator, and the rest
// become plain actions.
struct MenuEntry {
    // A parent other than "MainMenu1" must be a pop-up or a sub-menu row earlier in kMenuMap, or
    // SubMenu throws logic_error while the menus are built.
    const char *parent;  // "MainMenu1", "PopupMenu1", "PopupMenu2" or the sub-heading's name
    // The key into items_ and, for sub-menus, menus_; Item, SubMenu and the handler tables find
    // the entry by it, so a repeated name would replace the earlier entry in those lookups.
    const char *name;
    // Stored as UTF-8 and decoded with fromUtf8, unlike parent and name, which are read as
    // Latin-1.
    const char *caption;
    bool subMenu;
};

// The main menu and both pop-up menus, in display order.
const MenuEntry kMenuMap[] = {
    {"MainMenu1", "Naction", "実行(&A)", true},
    {"Naction", "Ndraw", "履歴ログ表示", false},
    {"Naction", "N31", "-", false},
    {"Naction", "Nexit", "終了(&X)", false},
    {"MainMenu1", "Ninit", "初期設定", true},
    {"Ninit", "N30", "ｽｹｼﾞｭｰﾙ関連初期設定", true},
    {"N30", "Nsche1", "勤務開始・終了日登録", false},
    {"N30", "Nsche2", "社内規定勤務時間登録", false},
    {"Ninit", "N29", "-", false},
    {"Ninit", "N17", "所属部門・部署登録", false},
    {"Ninit", "N10", "-", false},
    {"Ninit", "NzipSet", "郵便番号設定", true},
    {"NzipSet", "Nzip1", "郵便番号登録", false},
    {"NzipSet", "Nzip2", "市区町村登録", false},
    {"Ninit", "N15", "-", false},
    {"Ninit", "NpassSet", "パスワード設定", false},
    {"MainMenu1", "Nmasta", "マスタ関係", true},
    {"Nmasta", "Nmasta1", "従業員マスタ登録", false},
    {"Nmasta", "N1", "-", false},
    {"Nmasta", "NmastaView", "従業員マスタリストビュー", false},
    {"Nmasta", "N18", "-", false},
    {"Nmasta", "N19", "【就業中】 従業員対象", true},
    {"N19", "Nkind", "従業員種別情報", false},
    {"N19", "Nsection", "所属部署・部門情報", false},
    {"N19", "Nage", "年代別情報", false},
    {"MainMenu1", "Nschedu", "スケジュール関係", true},
    {"Nschedu", "N5", "【最新】 勤務スケジュール作成", false},
    {"Nschedu", "N6", "-", false},
    {"Nschedu", "N13", "【就業中】 勤務ｽｹｼﾞｭｰﾙ・ﾘｽﾄ表示", true},
    {"N13", "NscheList", "勤務ｽｹｼﾞｭｰﾙ・ﾘｽﾄ・ﾋﾞｭｰ版", false},
    {"N13", "NscheGraph", "勤務ｽｹｼﾞｭｰﾙ・ﾘｽﾄ・ｸﾞﾗﾌ版", false},
    {"N13", "N28", "履歴ｽｹｼﾞｭｰﾙ・ﾐﾆﾏﾑ情報", false},
    {"Nschedu", "N3", "-", false},
    {"Nschedu", "N4", "【就業中】 勤務時間時系列情報", true},
    {"N4", "Ngraph", "グラフ版", false},
    {"N4", "Ngraph2", "ﾃｷｽﾄ版", false},
    {"MainMenu1", "Nsearch", "検索関係", true},
    {"Nsearch", "N20", "ｽｹｼﾞｭｰﾙ限定検索", false},
    {"Nsearch", "N22", "-", false},
    {"Nsearch", "ID1", "ﾀﾞｲﾚｸﾄ管理ID検索", false},
    {"Nsearch", "N23", "ﾀﾞｲﾚｸﾄ簡易検索", false},
    {"MainMenu1", "Nprint", "印刷関係", true},
    {"Nprint", "NMprintCrl", "従業員関連マスタ・リスト", false},
    {"Nprint", "N16", "-", false},
    {"Nprint", "NSprintCrl", "勤務スケジュール・リスト", true},
    {"NSprintCrl", "N24", "勤務スケジュール・リスト印刷", false},
    {"NSprintCrl", "N25", "-", false},
    {"NSprintCrl", "N27", "勤務ｽｹｼﾞｭｰﾙ個別印刷", false},
    {"MainMenu1", "Nfunc", "機能", true},
    {"Nfunc", "N44", "ﾃﾞｰﾀﾌｧｲﾙ・ﾊﾞｯｸｱｯﾌﾟ", false},
    {"Nfunc", "N21", "-", false},
    {"Nfunc", "N42", "ユーザ・メンテナンス", false},
    {"MainMenu1", "Nkovinfo", "情報", true},
    {"Nkovinfo", "N2", "開発・提供", true},
    {"N2", "N_KOV", "開発・提供", false},
    {"N2", "Nkov01", "著作権者", false},
    {"N2", "Nkov02", "使用上注意", false},
    {"N2", "Nkov03", "タイトル説明", false},
    {"N2", "Nkov04", "動作環境", false},
    {"Nkovinfo", "N26", "-", false},
    {"Nkovinfo", "Version1", "ﾊﾞｰｼﾞｮﾝ", false},
    {"Nkovinfo", "N8", "-", false},
    {"Nkovinfo", "N7", "サポート", false},
    {"Nkovinfo", "N50", "-", false},
    {"Nkovinfo", "Nhelp", "ヘルプ", false},
    {"PopupMenu1", "NReset", "機能リセット", false},
    {"PopupMenu1", "N14", "-", false},
    {"PopupMenu1", "NSchedule", "ｽｹｼﾞｭｰﾙ限定検索", false},
    {"PopupMenu1", "N9", "-", false},
    {"PopupMenu1", "NIDSearch", "ﾀﾞｲﾚｸﾄ管理ID検索", false},
    {"PopupMenu1", "N11", "-", false},
    {"PopupMenu1", "NSCSearch", "ﾀﾞｲﾚｸﾄ簡易検索", false},
    {"PopupMenu1", "N12", "-", false},
    {"PopupMenu1", "NDBStatus", "ﾃﾞｰﾀﾍﾞｰｽ登録状況", false},
    {"PopupMenu2", "N53", "結果転送", false},
    {"PopupMenu2", "N52", "-", false},
    {"PopupMenu2", "NselectAll", "全て選択", false},
    {"PopupMenu2", "NpopCopy", "コピー", false},
    {"PopupMenu2", "N48", "-", false},
    {"PopupMenu2", "NprinterSet", "プリンタ設定", false},
    {"PopupMenu2", "NprintOut", "印刷実行", false},
    {"PopupMenu2", "N49", "-", false},
    {"PopupMenu2", "N55", "閉じる", false},
};

// The eight top-level headings. They are disabled while the menus are built and again by
// ShowUnconnected, and enabled only by a completed connection step; Headings() looks each one up
// through Item, so each must be a row of kMenuMap.
const char *const kHeadings[] = {"Naction", "Ninit", "Nmasta", "Nschedu", "Nsearch", "Nprint", "Nfunc", "Nkovinfo"};
// The four pop-up search items. They follow the headings through the connection step;
// ShowSearchPanel and NDBStatusClick also disable them while a panel is open, and ResetMainView
// enables and unticks them again.
const char *const kSearchPopupItems[] = {"NIDSearch", "NSCSearch", "NDBStatus", "NSchedule"};

}  // namespace

// The order matters: the menu bar must exist before its height is read, and the quick controls
// before ConnectHandlers, which finds the launcher buttons by object name.
TFormMain::TFormMain()
{
    // Matches the first name of ApplicationObjectNames, which tests compare with the created
    // objects.
    setObjectName(QStringLiteral("FormMain"));
    // Every window goes back here, and reads the members through MainState.
    ui::TForm::SetMainForm(this);
    MainState = this;
    // The start date: read once, so a run that passes midnight keeps it.
    CCalendar1 = new ui::TCalendar(host::Today(), this);
    CCalendar1->setObjectName(QStringLiteral("CCalendar1"));
    // Runs the connection step one second after StartConnectionStep enables it; its handler
    // disables it first, so each start gives a single attempt.
    TimerDBcon = new ui::TTimer(this, 1000, false);
    TimerDBcon->setObjectName(QStringLiteral("TimerDBcon"));
    connect(TimerDBcon, &QTimer::timeout, this, &TFormMain::TimerDBconTimer);

    // Fills items_ and menus_; every later Item and SubMenu call depends on this.
    BuildMenus();

    // The client area starts below the menu bar: with a bar 22 pixels high the picture spans 22 to
    // 487 and the window is 688 by 487.
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, 688, menuHeight);
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    Client->setGeometry(0, menuHeight, 688, 465);
    SetClientSize(688, 465 + menuHeight);
    // A frame of one size: the picture and the menu bar keep their design
    // size, so the window neither resizes nor maximises. It stays a plain
    // window with a minimise box, which keeps its task bar entry.
    setFixedSize(688, 465 + menuHeight);
    // Leaves out the maximise box, which suits the fixed size set just before.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    Image1 = new QLabel(Client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 688, 465);
    Image1->setScaledContents(true);
    // The picture comes from the resources that CreateApplicationObjects initialises before
    // creating this window.
    Image1->setPixmap(QPixmap::fromImage(ui::LoadJpeg(QStringLiteral(":/pictures/main.jpg"))));
    // A right-click on the picture opens PopupMenu1 at the cursor; the point is mapped from the
    // label to the screen.
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(Image1->mapToGlobal(p)); });

    // Makes one hidden, read-only, frameless credit memo 350 wide, centred at x (688 - 350) / 2 =
    // 169; its height stays 9 until N_KOVClick enlarges it for a show.
    auto memo = [this](const char *name, int top, int pixelHeight) {
        auto *m = new QTextEdit(Client);
        m->setObjectName(QString::fromLatin1(name));
        m->setReadOnly(true);
        m->setFrameStyle(QFrame::NoFrame);
        // A credit panel, not a text box: its last lines may be cut, never scrolled.
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setAlignment(Qt::AlignCenter);
        m->setGeometry((688 - 350) / 2, top, 350, 9);
        QFont f = m->font();
        f.setPixelSize(pixelHeight);
        m->setFont(f);
        ui::style::Apply(m, ui::TLook().TextBack(ui::BgrColor(0x00804000)));
        ui::SetTextColor(m, ui::BgrColor(0x00F7FFF7));
        m->hide();
        return m;
    };
    // Memo1 takes the short title lines of the first steps; Memo2 sits lower and collects the
    // growing list of memo2Lines.
    Memo1 = memo("Memo1", 86, 13);
    Memo2 = memo("Memo2", 166, 12);

    // Each credit timer is parented to the window, so it goes with it; the handlers started below
    // turn each one on in turn.
    auto timer = [this](const char *name, int ms) {
        auto *t = new ui::TTimer(this, ms, false);
        t->setObjectName(QString::fromLatin1(name));
        return t;
    };
    // The credit chain runs Timer00, Timer01, Timer02, Timer1 through Timer5 and ends with Timer6.
    // Each step names its successor in CreditStep; Timer6 waits four seconds before clearing the
    // memos.
    Timer00 = timer("Timer00", 1000);
    Timer01 = timer("Timer01", 1000);
    Timer02 = timer("Timer02", 1000);
    Timer1 = timer("Timer1", 1000);
    Timer2 = timer("Timer2", 1000);
    Timer3 = timer("Timer3", 1000);
    Timer4 = timer("Timer4", 1000);
    Timer5 = timer("Timer5", 1000);
    Timer6 = timer("Timer6", 4000);

    // Must come before ConnectHandlers, whose Button lookups need these buttons to exist.
    BuildQuickControls();
    ConnectHandlers();
    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

// Walks kMenuMap in order. Each row's parent is resolved through SubMenu, except for headings,
// which go straight onto MainMenu1 because the menu bar is not in menus_. The pop-ups are
// registered first so that rows can name them as parents. Every action, whether separator, item or
// the action of a sub-menu, is stored in items_.
void TFormMain::BuildMenus()
{
    const ui::TBuilder b(this);
    MainMenu1 = b.MenuBar(QStringLiteral("MainMenu1"));
    PopupMenu1 = b.PopupMenu(QStringLiteral("PopupMenu1"));
    PopupMenu2 = b.PopupMenu(QStringLiteral("PopupMenu2"));
    menus_.insert(QStringLiteral("PopupMenu1"), PopupMenu1);
    menus_.insert(QStringLiteral("PopupMenu2"), PopupMenu2);
    for (const MenuEntry &e : kMenuMap) {
        const QString parentName = QString::fromLatin1(e.parent);
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        QAction *action = nullptr;
        if (e.subMenu) {
            QMenu *menu = parentName == QLatin1String("MainMenu1") ? b.Menu(MainMenu1, name, caption)
                                                                   : b.Menu(SubMenu(parentName), name, caption);
            menus_.insert(name, menu);
            // The heading or sub-menu is stored through its own action, so Item("Naction") returns
            // what Headings later enables and disables.
            action = menu->menuAction();
        } else if (caption == QLatin1String("-")) {
            action = b.MenuSeparator(SubMenu(parentName), name);
        } else {
            action = b.Action(SubMenu(parentName), name, caption);
        }
        items_.insert(name, action);
    }
    // Headings and the pop-up search items stay disabled until the connection step.
    for (QAction *h : Headings())
        h->setEnabled(false);
    for (QAction *a : SearchPopupItems())
        a->setEnabled(false);
}

// Throws logic_error for an unknown name. Because ConnectHandlers looks up every listed item
// during construction, a misspelt name fails at start-up instead of leaving an item unconnected.
QAction *TFormMain::Item(const QString &name) const
{
    QAction *a = items_.value(name);
    if (!a)
        throw std::logic_error("FormMain has no menu item " + name.toStdString());
    return a;
}
// findChild searches every descendant by object name and returns the first match; it throws
// logic_error when none is found.
QAbstractButton *TFormMain::Button(const QString &name) const
{
    auto *b = findChild<QAbstractButton *>(name);
    if (!b)
        throw std::logic_error("FormMain has no button " + name.toStdString());
    return b;
}

// Knows only the two pop-ups and the sub-menu rows; "MainMenu1" itself is not in menus_ and would
// throw.
QMenu *TFormMain::SubMenu(const QString &name) const
{
    QMenu *m = menus_.value(name);
    if (!m)
        throw std::logic_error("FormMain has no menu " + name.toStdString());
    return m;
}

// Follows the order of kHeadings; it throws through Item if one of them is missing from the table.
QList<QAction *> TFormMain::Headings() const
{
    QList<QAction *> out;
    for (const char *n : kHeadings)
        out << Item(QString::fromLatin1(n));
    return out;
}

QList<QAction *> TFormMain::SearchPopupItems() const
{
    QList<QAction *> out;
    for (const char *n : kSearchPopupItems)
        out << Item(QString::fromLatin1(n));
    return out;
}

// All nine credit timers in chain order; ResetCredits stops each, wherever the show has got to.
QList<ui::TTimer *> TFormMain::CreditTimers() const
{
    return {Timer00, Timer01, Timer02, Timer1, Timer2, Timer3, Timer4, Timer5, Timer6};
}

// The caption while the database is not connected: it is shown from FormCreate until the
// connection step succeeds, and again by ShowUnconnected.
QString TFormMain::StartCaption()
{
    return QStringLiteral("Dienvo Ver.1.0  ⇒ Pending ⇒ Run Connecting ．．． ⇒ ⇒．．⇒．．　．");
}

QString TFormMain::ConnectedCaption()
{
    return QStringLiteral("【勤務スケジュール支援ソフトウェア】  Dienvo Ver.1.0  - Marlune -");
}

// Runs once, right after construction, as every created window's FormCreate does. StartDir is the
// current directory at that moment and is later handed to OpenConnection. The backup path is
// relative, one level above StartDir, and is cleaned before mkpath. If the folder can neither be
// found nor made, an error is shown and the method returns before the three flags below.
void TFormMain::FormCreate()
{
    StartDir = QDir::currentPath();
    SetCaption(StartCaption());
    // Zero makes StartConnectionStep arm the timer on the first show.
    DbConnected = 0;
    // The backup folder sits beside the start folder; nothing is written into it.
    const QString backup = QDir(StartDir).filePath(QStringLiteral("../BackUp_KOVｽｹｼﾞｭｰﾙ"));
    if (!QFileInfo(backup).isDir() && !QDir().mkpath(QDir::cleanPath(backup))) {
        ShowApplicationError(QStringLiteral("Cannot create: BackUp_KOVデータ"));
        return;
    }
    PrinterReady = 0;
    LinePrnCreated = 0;
    TermTextActive = 0;
}

// Runs on every show, including each return from a window that HideAndShow opened, so a connection
// marked lost by a search error is tried again then.
void TFormMain::FormShow() { StartConnectionStep(); }

// Does nothing while connected, so coming back from another window opens no second connection.
void TFormMain::StartConnectionStep()
{
    if (DbConnected == 0)
        TimerDBcon->SetEnabled(true);
}

// RunTableWork hands any table error to ShowTableError. completed stays false when OpenConnection
// fails or an error cuts the step short, and either case puts the window back to its unconnected
// look.
void TFormMain::TimerDBconTimer()
{
    TimerDBcon->SetEnabled(false);
    // A table that cannot be opened or read stops the step where it failed.
    bool completed = false;
    core::RunTableWork([&] { completed = RunConnectionStep(); }, core::ShowTableError());
    if (!completed)
        ShowUnconnected();
}

// Only the caption, headings, pop-up search items and the picture hint are touched; the state of
// the tables is left to the recovery.
void TFormMain::ShowUnconnected()
{
    // A step that fails after a recovery finds the menus of the earlier
    // connection still on; left so, they would open windows on closed
    // tables. The window goes back to how it starts.
    SetCaption(StartCaption());
    for (QAction *h : Headings())
        h->setEnabled(false);
    for (QAction *a : SearchPopupItems())
        a->setEnabled(false);
    Image1->setToolTip(QString());
}

// Returns false at once if the connection cannot be opened; otherwise it reads the look-ups, fills
// the other windows and enables the menus. DbConnected becomes 1 as soon as the connection opens,
// before any look-up is read.
bool TFormMain::RunConnectionStep()
{
    TDataModule1 *dm = DataModule1;
    if (!core::OpenConnection(dm, StartDir))
        return false;
    DbConnected = 1;

    // All look-ups are read in one call, before any window is filled.
    const core::TConnectionLookups lookups = core::ReadConnectionLookups(dm);
    // Look-up choices of the employee master form.
    ui::SetComboItems(FormMmasta->ComboBoxZip3, lookups.localities);
    ui::SetComboItems(FormMmasta->ComboBoxZip2, lookups.municipalities);
    // Standard time patterns.
    ui::TStringGrid *grid = FormData->StringGrid1;
    // The grid and the count are cleared first, so fewer patterns than last time leave no old
    // rows. With three patterns, rows 0 to 2 are filled in columns 0 to 3 and the count becomes 3.
    // Each pattern row must hold at least four entries.
    grid->ClearCells();
    TimePatternCount = 0;
    for (int r = 0; r < lookups.timePatterns.size(); ++r)
        for (int c = 0; c < 4; ++c)
            grid->SetCell(c, r, lookups.timePatterns[r][c]);
    TimePatternCount = int(lookups.timePatterns.size());

    FormPwdBreak->Arm();

    // The connected caption, the enabled headings and search items, and the hint below together
    // mark a completed step; ShowUnconnected undoes exactly these.
    SetCaption(ConnectedCaption());
    for (QAction *h : Headings())
        h->setEnabled(true);
    for (QAction *a : SearchPopupItems())
        a->setEnabled(true);
    // The picture's hint points the user to the right-click menu, which is only useful once the
    // search items are on.
    Image1->setToolTip(QStringLiteral("右ｸﾘｯｸ・ﾒﾆｭｰ"));
    // The rows not read yet are read while the user finds a menu.
    dm->Database1->ReadWhileIdle(dm->ReadingOrder());
    return true;
}

namespace {
// The credit memos back to their idle look: empty, shrunk and hidden.
void clearCreditMemos(QTextEdit *memo1, QTextEdit *memo2)
{
    memo1->clear();
    memo2->clear();
    // Memo2 gets back the colour the credit steps give it. Memo1 is left as it is, since
    // Timer00Timer sets its colour again when a show starts.
    ui::SetTextColor(memo2, ui::BgrColor(0x0080FFFF));
    // Back to the height of 9 set in the constructor, undoing N_KOVClick's enlargement.
    memo1->resize(memo1->width(), 9);
    memo2->resize(memo2->width(), 9);
    memo1->hide();
    memo2->hide();
}
}  // namespace

// Stops the chain wherever it is, so a show cut off by a heading check, a panel reset or closing
// does not go on behind the next view.
void TFormMain::ResetCredits()
{
    clearCreditMemos(Memo1, Memo2);
    for (ui::TTimer *t : CreditTimers())
        t->SetEnabled(false);
}

void TFormMain::ShutDown() { Close(); }

void TFormMain::NexitClick()
{
    Hide();
    Close();
}

// Each pass covers every table before the next begins: first deactivate all in open order, then
// close all, then disable every data source, and only then close the database. The data module and
// log are checked for null before use. The method ends by leaving the event loop.
void TFormMain::FormClose()
{
    TDataModule1 *dm = DataModule1;
    if (dm) {
        for (db::TTable *t : dm->OpenOrder())
            t->SetActive(false);
        for (db::TTable *t : dm->OpenOrder())
            t->Close();
        for (db::TDataSource *s : dm->DataSourceOrder())
            s->SetEnabled(false);
        dm->Database1->Close();
    }
    ResetCredits();
    if (FormLog)
        FormLog->RichEdit1->clear();
    QCoreApplication::quit();
}

// ---------------------------------------------------------------------------
// Quick controls and menu handlers

void TFormMain::BuildQuickControls()
{
    // Panels are built through a fresh TBuilder on the given parent, so nested panels such as the
    // caption strips sit inside their frames.
    auto panel = [](QWidget *parent, const char *name, const QString &caption, const QRect &geometry) {
        return ui::TBuilder(parent).Panel(QString::fromLatin1(name), caption, geometry);
    };
    // Every quick button is flat and carries its hint as a tooltip through TLook.
    auto button = [](QWidget *parent, const char *name, const QString &caption, const QString &hint,
                     const QRect &geometry) {
        QPushButton *b =
            ui::TBuilder(parent).Button(QString::fromLatin1(name), caption, geometry, ui::TLook().Hint(hint));
        b->setFlat(true);
        return b;
    };

    // Direct ID search.
    PnlSetTargetID = panel(Client, "PnlSetTargetID", QString(), QRect(31, 79, 140, 47));
    panel(PnlSetTargetID, "Panel3", QStringLiteral("Set Target ID ↓"), QRect(2, 2, 136, 19));
    // The field that DirectIdSearch reads; the combo below can fill it, and SpedBtnStartClick
    // disables it while a search runs.
    EditGetID = ui::TBuilder(PnlSetTargetID).Edit(QStringLiteral("EditGetID"), QRect(2, 23, 136, 22),
                                                  ui::TLook().Hint(QStringLiteral("紹介者IDｺｰﾄﾞ入力")));
    // An ID copied from a spreadsheet cell brings its line break.
    ui::DropLineBreaks(EditGetID);
    // The template combo reacts only to user changes; CmbBoxIdHeadChange then hands the combo and
    // the ID field to IdTemplateChange.
    CmbBoxIdHead = search::NewIdTemplateCombo(Client);
    ui::OnUserChange(CmbBoxIdHead, this, &TFormMain::CmbBoxIdHeadChange);
    CmbBoxIdHead->setToolTip(QStringLiteral("管理ID入力補助"));
    CmbBoxIdHead->setGeometry(176, 102, 100, 24);
    PnlSearch = panel(Client, "PnlSearch", QString(), QRect(282, 79, 140, 47));
    panel(PnlSearch, "Panel5", QStringLiteral("Direct Search"), QRect(2, 2, 136, 19))->setToolTip(QStringLiteral("ID検索実行ボタン"));
    SpedBtnStart = button(PnlSearch, "SpedBtnStart", QStringLiteral("Start"), QStringLiteral("検索開始"), QRect(2, 23, 66, 22));
    SpedBtnReset = button(PnlSearch, "SpedBtnReset", QStringLiteral("Reset"), QStringLiteral("検索リセット"), QRect(72, 23, 66, 22));
    // Reset becomes usable only once a search ends, when TDirectIdProgress::Cleared swaps the two
    // buttons.
    SpedBtnReset->setEnabled(false);

    // Simple search and schedule search launchers.
    PnlScSearch = panel(Client, "PnlScSearch", QString(), QRect(433, 79, 226, 47));
    panel(PnlScSearch, "Panel4", QStringLiteral("-Simple Condition- Direct Search"), QRect(2, 2, 222, 19));
    SpedBtnName = button(PnlScSearch, "SpedBtnName", QStringLiteral("姓名"), QStringLiteral("姓名検索"), QRect(2, 23, 72, 22));
    SpedBtnTel = button(PnlScSearch, "SpedBtnTel", QStringLiteral("固定TEL番号"), QStringLiteral("固定電話番号検索"), QRect(76, 23, 74, 22));
    SpedBtnHandy = button(PnlScSearch, "SpedBtnHandy", QStringLiteral("携帯番号"), QStringLiteral("携帯電話番号検索"), QRect(152, 23, 72, 22));
    // At its design position this panel overlaps PnlSearch. It is shown only after NScheduleClick
    // moves it to x 505, and ResetMainView puts it back.
    PnlSchedule = panel(Client, "PnlSchedule", QString(), QRect(273, 79, 153, 47));
    panel(PnlSchedule, "Panel2", QStringLiteral("Work Schedule Search"), QRect(2, 2, 149, 19));
    SpeedBtnNe = button(PnlSchedule, "SpeedBtnNe", QStringLiteral("氏名検索"), QStringLiteral("氏名検索"), QRect(2, 23, 73, 22));
    SpeedBtnId = button(PnlSchedule, "SpeedBtnId", QStringLiteral("管理ID検索"), QStringLiteral("管理ID検索"), QRect(78, 23, 73, 22));

    // Registration status view.
    const QColor heading = QColor(143, 166, 214);
    const QColor plain = QColor(234, 234, 234);
    const QColor count = QColor(0, 128, 192);
    // One 17-pixel status cell in a bold 12-pixel font. A heading cell takes the palette's
    // highlighted-text colour as its background; a count cell takes the count colour for its text.
    auto statusPanel = [&](const char *name, const QString &caption, int x, int y, int w, bool isHeading, bool isCount) {
        ui::TPanel *p = panel(Client, name, caption, QRect(x, y, w, 17));
        p->SetBevel(ui::TPanel::Bevel::None);
        QFont f = p->font();
        f.setFamily(QStringLiteral("ＭＳ Ｐゴシック"));
        f.setPixelSize(12);
        f.setBold(true);
        p->setFont(f);
        p->SetColor(isHeading ? palette().color(QPalette::HighlightedText) : plain);
        p->SetFontColor(isCount ? count : heading);
        return p;
    };
    // Row y 189 holds the three headings; rows 208, 232 and 256 each hold a label, a count cell
    // and the gauge made below for employed, departed and all records.
    PnlT1 = statusPanel("PnlT1", QStringLiteral("Data Base Save"), 160, 189, 113, true, false);
    PnlT2 = statusPanel("PnlT2", QStringLiteral("Record Count"), 280, 189, 145, true, false);
    PnlT3 = statusPanel("PnlT3", QStringLiteral("Data Base Use"), 432, 189, 209, true, false);
    PnlA1 = statusPanel("PnlA1", QStringLiteral("就業中件数"), 160, 208, 113, false, false);
    PnlA2 = statusPanel("PnlA2", QString(), 280, 208, 145, false, true);
    PnlB1 = statusPanel("PnlB1", QStringLiteral("退社済件数"), 160, 232, 113, false, false);
    PnlB2 = statusPanel("PnlB2", QString(), 280, 232, 145, false, true);
    PnlC1 = statusPanel("PnlC1", QStringLiteral("全登録件数"), 160, 256, 113, false, false);
    PnlC2 = statusPanel("PnlC2", QString(), 280, 256, 145, false, true);
    // The gauges start with maxima of 120, 360 and 1000; NDBStatusClick may raise them through the
    // gauge ladder.
    auto gauge = [&](const char *name, int y, int maxValue, const QColor &bar) {
        auto *g = new ui::TGauge(Client, QString::fromLatin1(name), maxValue);
        g->setGeometry(432, y, 209, 17);
        g->SetForeColor(bar);
        g->SetBackColor(QColor(222, 230, 243));
        return g;
    };
    CGaugeA = gauge("CGaugeA", 208, 120, Qt::yellow);
    CGaugeB = gauge("CGaugeB", 232, 360, QColor(0, 128, 128));
    CGaugeC = gauge("CGaugeC", 256, 1000, Qt::red);

    // Read-only and one line high while idle; ShowSearchPanel grows it to 297 pixels, and
    // ResetMainView shrinks it back to 17 and clears it.
    RichEditSearch = new QTextEdit(Client);
    RichEditSearch->setObjectName(QStringLiteral("RichEditSearch"));
    RichEditSearch->setReadOnly(true);
    RichEditSearch->setToolTip(QStringLiteral("右ｸﾘｯｸ・ﾒﾆｭｰ"));
    RichEditSearch->setLineWrapMode(QTextEdit::NoWrap);
    RichEditSearch->setGeometry(31, 131, 625, 17);
    RichEditSearch->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right-click on the result box opens PopupMenu2 with the copy, transfer, print and close
    // items.
    connect(RichEditSearch, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu2->popup(RichEditSearch->mapToGlobal(p)); });

    // Centred by integer division: (688 - 257) / 2 gives 215.
    ProgressBar1 =
        ui::TBuilder(Client).ProgressBar(QStringLiteral("ProgressBar1"), QRect((688 - 257) / 2, 440, 257, 11));

    // Every quick control, the status view included, starts hidden; the pop-up items show them one
    // group at a time.
    for (QWidget *w : QuickControls())
        w->hide();
    ProgressBar1->hide();
}

// The twelve widgets of the status view, which NDBStatusClick shows all at once.
QList<QWidget *> TFormMain::StatusControls() const
{
    return {PnlT1, PnlT2, PnlT3, PnlA1, PnlA2, CGaugeA, PnlB1, PnlB2, CGaugeB, PnlC1, PnlC2, CGaugeC};
}

// Every quick panel, the status view and the result box; only the constructor hides them all
// through this list.
QList<QWidget *> TFormMain::QuickControls() const
{
    return QList<QWidget *>{PnlSetTargetID, PnlSearch, CmbBoxIdHead, PnlScSearch, PnlSchedule} + StatusControls()
           + QList<QWidget *>{RichEditSearch};
}

void TFormMain::ConnectHandlers()
{
    // A heading's check runs once its menu is open. Run inside the opening, a
    // window it shows takes the menus down while a sub-menu is still being
    // placed, and the program dies.
    auto onOpen = [this](const char *name, void (TFormMain::*check)()) {
        QMenu *menu = SubMenu(QString::fromLatin1(name));
        connect(menu, &QMenu::aboutToShow, this, [this, menu, check] {
            if (!reopening_)
                QMetaObject::invokeMethod(this, [this, menu, check] { RunHeadingCheck(menu, check); },
                                          Qt::QueuedConnection);
        });
    };
    onOpen("Naction", &TFormMain::NactionClick);
    onOpen("Ninit", &TFormMain::NinitClick);
    onOpen("Nmasta", &TFormMain::NmastaClick);
    onOpen("Nschedu", &TFormMain::NscheduClick);
    onOpen("Nsearch", &TFormMain::NsearchClick);
    onOpen("Nprint", &TFormMain::NprintClick);
    onOpen("Nfunc", &TFormMain::NfuncClick);
    onOpen("Nkovinfo", &TFormMain::NkovinfoClick);
    // The two sub-menus N30 and N19 also run checks, in their case through the password gate.
    onOpen("N30", &TFormMain::N30Click);
    onOpen("N19", &TFormMain::N19Click);

    // Several main-menu items share handlers with the pop-up items: N20 with NSchedule, ID1 with
    // NIDSearch and N23 with NSCSearch.
    const QList<QPair<const char *, void (TFormMain::*)()>> items = {
        {"Ndraw", &TFormMain::NdrawClick},         {"Nexit", &TFormMain::NexitClick},
        {"Nsche1", &TFormMain::Nsche1Click},       {"Nsche2", &TFormMain::Nsche2Click},
        {"N17", &TFormMain::N17Click},             {"Nzip1", &TFormMain::Nzip1Click},
        {"Nzip2", &TFormMain::Nzip2Click},         {"NpassSet", &TFormMain::NpassSetClick},
        {"Nmasta1", &TFormMain::Nmasta1Click},     {"NmastaView", &TFormMain::NmastaViewClick},
        {"Nkind", &TFormMain::NkindClick},         {"Nsection", &TFormMain::NsectionClick},
        {"Nage", &TFormMain::NageClick},           {"N5", &TFormMain::N5Click},
        {"NscheList", &TFormMain::NscheListClick}, {"NscheGraph", &TFormMain::NscheGraphClick},
        {"N28", &TFormMain::N28Click},             {"Ngraph", &TFormMain::NgraphClick},
        {"Ngraph2", &TFormMain::Ngraph2Click},     {"N20", &TFormMain::NScheduleClick},
        {"ID1", &TFormMain::NIDSearchClick},       {"N23", &TFormMain::NSCSearchClick},
        {"NMprintCrl", &TFormMain::NMprintCrlClick}, {"N24", &TFormMain::N24Click},
        {"N27", &TFormMain::N27Click},             {"N44", &TFormMain::N44Click},
        {"N42", &TFormMain::N42Click},             {"Nhelp", &TFormMain::NhelpClick},
        {"NReset", &TFormMain::NResetClick},       {"NSchedule", &TFormMain::NScheduleClick},
        {"NIDSearch", &TFormMain::NIDSearchClick}, {"NSCSearch", &TFormMain::NSCSearchClick},
        {"NDBStatus", &TFormMain::NDBStatusClick}, {"N53", &TFormMain::N53Click},
        {"NselectAll", &TFormMain::NselectAllClick}, {"NpopCopy", &TFormMain::NpopCopyClick},
        {"NprinterSet", &TFormMain::NprinterSetClick}, {"NprintOut", &TFormMain::NprintOutClick},
        {"N55", &TFormMain::N55Click},             {"Nkov01", &TFormMain::Nkov01Click},
        {"Nkov02", &TFormMain::Nkov02Click},       {"Nkov03", &TFormMain::Nkov03Click},
        {"Nkov04", &TFormMain::Nkov04Click},       {"Version1", &TFormMain::Version1Click},
        {"N7", &TFormMain::N7Click},               {"N_KOV", &TFormMain::N_KOVClick},
    };
    // Item throws for a name missing from kMenuMap, so the table must stay in step with the menu
    // table.
    for (const auto &item : items)
        connect(Item(QString::fromLatin1(item.first)), &QAction::triggered, this, item.second);
    connect(SpedBtnStart, &QAbstractButton::clicked, this, &TFormMain::SpedBtnStartClick);
    connect(SpedBtnReset, &QAbstractButton::clicked, this, &TFormMain::SpedBtnResetClick);
    // Each launcher's button is found by object name and sends its launcher to LauncherClick.
    for (const search::TLauncher &launcher : search::SearchLaunchers())
        connect(Button(launcher.button), &QAbstractButton::clicked, this,
                [this, &launcher] { LauncherClick(launcher); });
    const QList<QPair<ui::TTimer *, void (TFormMain::*)()>> timers = {
        {Timer00, &TFormMain::Timer00Timer}, {Timer01, &TFormMain::Timer01Timer}, {Timer02, &TFormMain::Timer02Timer},
        {Timer1, &TFormMain::Timer1Timer},   {Timer2, &TFormMain::Timer2Timer},   {Timer3, &TFormMain::Timer3Timer},
        {Timer4, &TFormMain::Timer4Timer},   {Timer5, &TFormMain::Timer5Timer},   {Timer6, &TFormMain::Timer6Timer}};
    for (const auto &t : timers)
        connect(t.first, &QTimer::timeout, this, t.second);
    // Only these items carry a tick mark; their handlers tick them. Version1 and N7 are left out
    // and show none.
    for (const char *name : {"Nsche1", "Nsche2", "Nzip1", "Nzip2", "Nkov01", "Nkov02", "Nkov03", "Nkov04", "N_KOV"})
        Item(QString::fromLatin1(name))->setCheckable(true);
    // ShowSearchPanel and NDBStatusClick tick the chosen item, and ResetMainView unticks them all.
    for (QAction *a : SearchPopupItems())
        a->setCheckable(true);
}

namespace {

// The windows on the screen, menus left out.
QSet<QWidget *> shownWindows()
{
    // Top-level widgets that are visible, with pop-ups left out, so an open menu does not count as
    // a window.
    QSet<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup)
            out.insert(w);
    return out;
}

}  // namespace

// The menu is reopened only if it was open, closed during the check, the main window is still
// shown, the database is connected, and the set of windows is unchanged. For example, NsearchClick
// on an empty master shows a message that closes the menu; once the message is answered the
// windows match the earlier set, and the menu comes back. If PasswordGateOpen shows the unlock
// window, the sets differ and the menu stays closed.
void TFormMain::RunHeadingCheck(QMenu *menu, void (TFormMain::*check)())
{
    const bool wasOpen = menu->isVisible();
    const QSet<QWidget *> before = shownWindows();
    (this->*check)();
    // A message takes the menus down. The menu comes back once it is answered,
    // as a heading opens after its message; a window the check left open (the
    // password prompt) or a recovery keeps the user instead.
    if (wasOpen && !menu->isVisible() && isVisible() && DbConnected == 1 && shownWindows() == before)
        ReopenMenu(menu);
}

// The chain runs upward through menus_ to the menu whose actions hold each menu's action, and
// stops at a heading, which no menu of ours holds. For N30 it finds Ninit and then nothing, giving
// [Ninit, N30]. The menu bar then activates Ninit, and Ninit activates N30.
void TFormMain::ReopenMenu(QMenu *menu)
{
    // The menus from the heading down (the menu bar's overflow menu, which
    // also holds the headings, is none of ours).
    auto parentMenu = [this](QMenu *m) -> QMenu * {
        for (QMenu *candidate : std::as_const(menus_))
            if (candidate->actions().contains(m->menuAction()))
                return candidate;
        return nullptr;
    };
    QList<QMenu *> chain;
    for (QMenu *m = menu; m; m = parentMenu(m))
        chain.prepend(m);
    // Reopened menus do not run their checks again.
    reopening_ = true;
    MainMenu1->setActiveAction(chain.first()->menuAction());
    for (int i = 1; i < chain.size(); ++i)
        chain[i - 1]->setActiveAction(chain[i]->menuAction());
    reopening_ = false;
}

// Shown whenever a check finds the employee master table empty.
QString TFormMain::EmptyMasterRefusal()
{
    return QStringLiteral("■ 従業員マスタ登録が１件もされてません．．．当該機能実行拒否！");
}

QString TFormMain::EmptyScheduleRefusal()
{
    return QStringLiteral("■ スケジュール作成登録が１件もされてません．．．当該機能実行拒否！");
}

QString TFormMain::BackupPasswordNotice()
{
    return QStringLiteral(
        "【バックアップ実行時のパスワードに関する注意】\r\n\r\n■ バックアップ後のデータでリストア（バックアップ後パスワード変更した場合）を実行する場合，当該バックアップした時点でのパスワードが有効になります．\r\n\r\n■ バックアップ時のパスワードは記憶しておいてください．\r\n\r\n□ なおパスワードを変更しない場合（上述の前後で）は，このケースには当てはまりません．\r\n\r\n■ バックアップ前には，パスワードを一旦解除する方が安全です．\r\n\r\n★ 現在，パスワード保護設定中です．．．\r\n");
}

// Opens and activates the master table and returns its record count. A table error passes out of
// it, so every caller wraps it in RunTableWork.
int TFormMain::MasterCount()
{
    db::TTable *master = DataModule1->kovsystemdb01;
    master->Open();
    master->SetActive(true);
    return master->RecordCount();
}

// Returns false both when the table work fails, leaving the case to ProtectionRecovery, and when
// the count is zero, after the refusal message; only a positive count lets the caller go on.
bool TFormMain::MasterHasRecords()
{
    int count = 0;
    if (!core::RunTableWork([&] { count = MasterCount(); }, core::ProtectionRecovery(this, {DataModule1->kovsystemdb01})))
        return false;
    if (count == 0)
        ui::ShowMessage(EmptyMasterRefusal());
    return count > 0;
}

// The other window takes the user back here; FormShow then runs again and retries the connection
// if it was marked lost.
void TFormMain::HideAndShow(ui::TForm *window)
{
    Hide();
    window->Show();
}

// Puts the picture back to idle: it stops the credits, enables and unticks the search items, hides
// every quick panel, restores the schedule panel's place and the result box's height, and clears
// the result text and the ID field.
void TFormMain::ResetMainView()
{
    ResetCredits();
    for (QAction *a : SearchPopupItems()) {
        a->setEnabled(true);
        a->setChecked(false);
    }
    PnlSchedule->hide();
    PnlSchedule->move(273, 79);
    RichEditSearch->resize(RichEditSearch->width(), 17);
    RichEditSearch->hide();
    for (QWidget *w : QList<QWidget *>{PnlSetTargetID, PnlSearch, CmbBoxIdHead, PnlScSearch} + StatusControls())
        w->hide();
    RichEditSearch->clear();
    ui::PutText(EditGetID, QString());
}

// The gate is shut only when a password is saved, meaning its caption is not empty, and
// FormPwdBreak reports Locked as 1. It then shows the unlock window and returns false; with no
// password saved, or once unlocked, it returns true.
bool TFormMain::PasswordGateOpen()
{
    if (!FormPasswd->SavePassword->Caption().isEmpty() && FormPwdBreak->Locked == 1) {
        FormPwdBreak->Show();
        return false;
    }
    return true;
}

// Heading checks -------------------------------------------------------------

void TFormMain::NactionClick() { ResetMainView(); }
// Opening these headings only returns the picture to its idle view.
void TFormMain::NinitClick() { ResetMainView(); }
void TFormMain::NkovinfoClick() { ResetMainView(); }

// Resets only while the list-view item is enabled; nothing in the code shown here changes that
// item's state.
void TFormMain::NmastaClick()
{
    if (Item(QStringLiteral("NmastaView"))->isEnabled())
        ResetMainView();
}

void TFormMain::NResetClick()
{
    if (Item(QStringLiteral("NmastaView"))->isEnabled())
        ResetMainView();
}

// The print and function headings share this check: a master with no records refuses them with a
// message and leaves the view as it is.
void TFormMain::NsearchClick()
{
    if (MasterHasRecords())
        ResetMainView();
}

// Same check as the search heading.
void TFormMain::NprintClick() { NsearchClick(); }
void TFormMain::NfuncClick() { NsearchClick(); }

// Both tables are counted in one piece of table work, with recovery covering both. The master is
// judged first: with five masters and no summaries, the schedule refusal is shown; with no
// masters, the master refusal is shown whatever the summary count.
void TFormMain::NscheduClick()
{
    int masters = 0, summaries = 0;
    if (!core::RunTableWork([&] {
            masters = MasterCount();
            DataModule1->vuvadovudor20->Open();
            DataModule1->vuvadovudor20->SetActive(true);
            summaries = DataModule1->vuvadovudor20->RecordCount();
        }, core::ProtectionRecovery(this, {DataModule1->kovsystemdb01, DataModule1->vuvadovudor20})))
        return;
    if (masters == 0)
        ui::ShowMessage(EmptyMasterRefusal());
    else if (summaries == 0)
        ui::ShowMessage(EmptyScheduleRefusal());
    else
        ResetMainView();
}

// The result is not used; opening N30 only brings up the unlock window while locked, and its items
// pass the gate again themselves.
void TFormMain::N30Click() { PasswordGateOpen(); }

// The master check comes first, so an empty master refuses before any password prompt.
void TFormMain::N19Click()
{
    if (!MasterHasRecords())
        return;
    PasswordGateOpen();
}

// Items ----------------------------------------------------------------------

void TFormMain::NdrawClick() { FormLog->Show(); }

// The tick is set only once the gate passes; the main window hides while the day settings window
// is open.
void TFormMain::Nsche1Click()
{
    if (!PasswordGateOpen())
        return;
    Item(QStringLiteral("Nsche1"))->setChecked(true);
    HideAndShow(FormSetDay);
}

void TFormMain::Nsche2Click()
{
    if (!PasswordGateOpen())
        return;
    Item(QStringLiteral("Nsche2"))->setChecked(true);
    HideAndShow(FormTimeSet);
}

void TFormMain::N17Click()
{
    if (!PasswordGateOpen())
        return;
    HideAndShow(FormSection);
}

// Unlike the schedule settings, the postal code items pass no password gate.
void TFormMain::Nzip1Click()
{
    Item(QStringLiteral("Nzip1"))->setChecked(true);
    HideAndShow(FormZip);
}

void TFormMain::Nzip2Click()
{
    Item(QStringLiteral("Nzip2"))->setChecked(true);
    HideAndShow(FormZip2);
}

void TFormMain::NpassSetClick() { HideAndShow(FormPasswd); }

// The log window is hidden before the master entry window opens.
void TFormMain::Nmasta1Click()
{
    if (!PasswordGateOpen())
        return;
    FormLog->Hide();
    HideAndShow(FormMmasta);
}

// The master must hold records before the password is asked for.
void TFormMain::NmastaViewClick()
{
    if (!MasterHasRecords())
        return;
    if (!PasswordGateOpen())
        return;
    HideAndShow(FormView01);
}

// The count windows open over the main window, which stays shown.
void TFormMain::NkindClick()
{
    if (PasswordGateOpen())
        FormGraph2->CountAndShow();
}

void TFormMain::NsectionClick()
{
    if (PasswordGateOpen())
        FormGraph4->CountAndShow();
}

void TFormMain::NageClick()
{
    if (PasswordGateOpen())
        FormGraph3->CountAndShow();
}

// Prepares a new schedule: the end list is discarded, the two count panels of the target window
// lose their captions, every day panel goes back to the plain colour, and a Sunday picked earlier
// is forgotten. The progress bar is raised by 10, capped at 100, then set to 0 and hidden before
// the target window shows; from 0 it goes to 10 and back to 0.
void TFormMain::N5Click()
{
    ProgressBar1->show();
    ProgressBar1->setValue(std::min(100, ProgressBar1->value() + 10));
    FormLog->Hide();
    FormEndList->Discard();
    for (ui::TPanel *p : {FormTarget->PnlCnt, FormTarget->PnlEndCnt}) {
        p->SetColor(0x0000FF00u);
        p->SetCaption(QString());
    }
    // Days run 1 to 31 inclusive; both panel rows of the schedule window are indexed by day.
    for (int d = 1; d <= 31; ++d) {
        FormSchedule->Pnl(d)->SetColor(TFormSchedule::PlainDayColor);
        FormSchedule->Pl(d)->SetColor(TFormSchedule::PlainDayColor);
    }
    // With the marks gone, a Sunday picked by hand earlier is forgotten too.
    FormSchedule3->ForgetSunday();
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
    HideAndShow(FormTarget);
}

void TFormMain::NscheListClick() { FormScheView->ListAndShow(); }
void TFormMain::NscheGraphClick() { FormTermDay->GatherAndShow(); }
void TFormMain::NgraphClick() { FormGraph->GatherAndShow(); }
void TFormMain::Ngraph2Click() { FormTerm->GatherAndShow(); }

// Opens the user window for viewing only: Maintenance 0, no choice selected, the look-up group
// shown and the delete group hidden. No master check or password gate comes first.
void TFormMain::N28Click()
{
    Hide();
    FormUser->Maintenance = 0;
    FormUser->RadioGroup1->SetItemIndex(-1);
    FormUser->RadioGroup1->update();
    FormUser->GroupBoxLook->show();
    FormUser->GroupBoxMsg->setTitle(QStringLiteral("指定条件登録状況　【過去データ参照用】"));
    FormUser->SetCaption(QStringLiteral("過去〔履歴〕スケジュール作成登録済，スケジュール・ミニマム（必要最小限）情報 【一覧】"));
    FormUser->GroupBoxDelete->hide();
    FormUser->Show();
}

// Opens the user window in maintenance mode after the master check and the gate. The notice is
// appended to Memo1 on each call, and the look-up and delete groups both start hidden.
void TFormMain::N42Click()
{
    if (!MasterHasRecords())
        return;
    if (!PasswordGateOpen())
        return;
    Hide();
    FormUser->Maintenance = 1;
    FormUser->RadioGroup1->SetItemIndex(-1);
    FormUser->RadioGroup1->update();
    FormUser->GroupBoxLook->hide();
    FormUser->Memo1->appendPlainText(QStringLiteral("【★注意．．．メンテナンス実行（履歴データ削除）は，☆全件指定☆時のみ可能】"));
    FormUser->GroupBoxMsg->setTitle(QStringLiteral("削除対象履歴〔過去〕データ登録状況　【不要と判断された場合，任意で削除してください．．．】"));
    FormUser->SetCaption(QStringLiteral("【ユーザ・メンテナンス】 履歴（過去）必要最小限スケジュール情報全件削除"));
    FormUser->GroupBoxDelete->hide();
    FormUser->Show();
}

// The master list print window is guarded by the password gate only.
void TFormMain::NMprintCrlClick()
{
    if (PasswordGateOpen())
        HideAndShow(FormPrint);
}

void TFormMain::N24Click() { HideAndShow(FormPrint2); }

void TFormMain::N27Click()
{
    FormLog->Hide();
    HideAndShow(FormPrintTarget);
}

// The password notice is shown only when a password is saved, after the gate has passed and before
// the backup window opens.
void TFormMain::N44Click()
{
    if (!PasswordGateOpen())
        return;
    if (!FormPasswd->SavePassword->Caption().isEmpty())
        ui::MessageDlg(BackupPasswordNotice(), ui::MsgType::Information, ui::mbOK);
    HideAndShow(FormBackUp);
}

void TFormMain::NhelpClick() { FormHelp->Show(); }

// Quick panels on the picture ------------------------------------------------

void TFormMain::ShowSearchPanel(const QString &tickItem, const std::function<void()> &show)
{
    // Common to the three search panels. The master is counted inside table work with recovery; an
    // empty master refuses with a message. Otherwise every search item is disabled, so no second
    // panel opens until a reset, the chosen item is ticked, and the panel is shown.
    int count = 0;
    if (!core::RunTableWork([&] { count = MasterCount(); }, core::ProtectionRecovery(this, {DataModule1->kovsystemdb01})))
        return;
    if (count == 0) {
        ui::ShowMessage(QStringLiteral("従業員マスタ登録が１件もされていません．．．機能実行拒否！"));
        return;
    }
    for (QAction *a : SearchPopupItems())
        a->setEnabled(false);
    Item(tickItem)->setChecked(true);
    show();
    // The search panels also grow the result box from 17 to 297 pixels and show it.
    if (tickItem != QLatin1String("NDBStatus")) {
        RichEditSearch->resize(RichEditSearch->width(), 297);
        RichEditSearch->show();
    }
}

void TFormMain::NIDSearchClick()
{
    ShowSearchPanel(QStringLiteral("NIDSearch"), [this] {
        PnlSetTargetID->show();
        PnlSearch->show();
        CmbBoxIdHead->show();
    });
}

void TFormMain::NSCSearchClick()
{
    ShowSearchPanel(QStringLiteral("NSCSearch"), [this] { PnlScSearch->show(); });
}

// Moved beside the other panels' row, clear of PnlSearch, where it overlaps at its design
// position.
void TFormMain::NScheduleClick()
{
    ShowSearchPanel(QStringLiteral("NSchedule"), [this] {
        PnlSchedule->move(505, 79);
        PnlSchedule->show();
    });
}

// Walks every master row inside a quiet walk and counts statuses. With statuses employed, left,
// employed and any other value, it counts employed 2, left 1 and all 4; a status that is neither
// counts only in all. A table error ends in recovery, and the view stays as it was.
void TFormMain::NDBStatusClick()
{
    int employed = 0, left = 0, all = 0;
    if (!core::RunTableWork([&] {
            db::TTable *m = DataModule1->kovsystemdb01;
            m->Open();
            const db::TQuietWalk quiet({m});
            for (m->First(); !m->Eof(); m->Next()) {
                const QString s = m->FieldByName(field::Status).AsString();
                if (s == status::Left)
                    ++left;
                else if (s == status::Employed)
                    ++employed;
                ++all;
            }
        }, core::ProtectionRecovery(this, {DataModule1->kovsystemdb01})))
        return;
    for (QAction *a : SearchPopupItems())
        a->setEnabled(false);
    Item(QStringLiteral("NDBStatus"))->setChecked(true);
    PnlA2->SetCaption(QString::number(employed));
    PnlB2->SetCaption(QString::number(left));
    PnlC2->SetCaption(QString::number(all));
    // Each gauge's maximum climbs the ladder with its count; one message names
    // the maxima of the step chosen last.
    const search::TGaugeLadderResult ladder =
        search::ApplyGaugeLadder({CGaugeA->MaxValue(), CGaugeB->MaxValue(), CGaugeC->MaxValue()}, employed, left, all);
    CGaugeA->SetMaxValue(ladder.maxima.employed);
    CGaugeB->SetMaxValue(ladder.maxima.departed);
    CGaugeC->SetMaxValue(ladder.maxima.all);
    CGaugeA->SetProgress(employed);
    CGaugeB->SetProgress(left);
    CGaugeC->SetProgress(all);
    // A message step of 0 means no maximum changed enough to report.
    if (ladder.messageStep != 0)
        ui::ShowMessage(search::GaugeStepMessage(ladder.messageStep));
    for (QWidget *w : StatusControls())
        w->show();
}

void TFormMain::N53Click() { FormEditor->Show(); }
void TFormMain::NselectAllClick() { RichEditSearch->selectAll(); }

// The item was made checkable in ConnectHandlers already; from the first copy on it stays ticked
// until something unticks it.
void TFormMain::NpopCopyClick()
{
    RichEditSearch->copy();
    // The mark stays from the first copy on; before it the item shows none.
    QAction *copy = Item(QStringLiteral("NpopCopy"));
    copy->setCheckable(true);
    copy->setChecked(true);
}

void TFormMain::NprinterSetClick() { search::PrinterSetupCommand(); }
void TFormMain::NprintOutClick() { search::LinePrintCommand(); }
void TFormMain::N55Click() { ResetMainView(); }

// Direct ID search and the launchers ---------------------------------------------

namespace {

// The main window's bar and buttons during a direct ID search.
class TDirectIdProgress : public search::TSearchProgress {
public:
    explicit TDirectIdProgress(TFormMain *main) : main_(main) {}
    // Advances the bar by 10, capped at its maximum: at 95 of 100 it goes to 100.
    void Started() override
    {
        QProgressBar *bar = main_->ProgressBar1;
        bar->setValue(qMin(bar->maximum(), bar->value() + 10));
    }
    // The finish steps at every end of the run.
    void Cleared() override
    {
        // After a run, Start stays disabled and Reset enabled, and the ID field and combo stay
        // disabled, until SpedBtnResetClick reverses all four.
        main_->ProgressBar1->setValue(0);
        main_->SpedBtnStart->setEnabled(false);
        main_->SpedBtnReset->setEnabled(true);
        main_->ProgressBar1->hide();
    }

private:
    TFormMain *main_;
};

}  // namespace

// The results and inputs are locked before the run, and the bar is shown for Started to advance. A
// database error marks the connection lost and goes to the protection recovery over the employee
// tables without the hours table.
void TFormMain::SpedBtnStartClick()
{
    RichEditSearch->clear();
    EditGetID->setEnabled(false);
    CmbBoxIdHead->setEnabled(false);
    ProgressBar1->show();
    TDirectIdProgress progress(this);
    search::RunSearch(search::DirectIdSearch(EditGetID->text()), progress, [this](const db::EDatabaseError &) {
        // The connection is marked lost before the message already; hiding and
        // showing the main window starts the connection step again.
        DbConnected = 0;
        DatabaseProtectionRecovery(this, core::TEmployeeTables::Current().WithoutHours(),
                                   search::SearchConnectOutMessage());
    });
}

void TFormMain::CmbBoxIdHeadChange() { search::IdTemplateChange(CmbBoxIdHead, EditGetID); }

// Clears the ID and the results and swaps the buttons back, so a new ID can be typed; focus goes
// to the ID field.
void TFormMain::SpedBtnResetClick()
{
    ui::PutText(EditGetID, QString());
    RichEditSearch->clear();
    SpedBtnStart->setEnabled(true);
    SpedBtnReset->setEnabled(false);
    EditGetID->setEnabled(true);
    CmbBoxIdHead->setEnabled(true);
    if (EditGetID->isEnabled())
        EditGetID->setFocus();
}

// The sibling launchers are disabled first. A visible search window is only brought forward. A
// button still showing its own name opens the window. A button showing the reset caption closes
// the window, asks whether to clear the results, restores its own name and enables the siblings
// again. For any other caption the method returns with the siblings still disabled.
void TFormMain::LauncherClick(const search::TLauncher &launcher)
{
    for (const QString &sibling : launcher.siblings)
        Button(sibling)->setEnabled(false);
    ui::TForm *window = search::SearchWindowOf(launcher);
    if (window->Visible()) {
        window->Show();
        return;
    }
    QAbstractButton *button = Button(launcher.button);
    if (button->text() == launcher.ownName) {
        window->Show();
        return;
    }
    if (button->text() != search::LauncherResetCaption())
        return;
    window->Close();
    if (ui::MessageDlg(search::LauncherResetQuestion(launcher), ui::MsgType::Information, ui::mbYes | ui::mbNo) ==
        ui::mrYes)
        RichEditSearch->clear();
    button->setText(launcher.ownName);
    for (const QString &sibling : launcher.siblings)
        Button(sibling)->setEnabled(true);
}

// Information dialogs and credits ----------------------------------------------

namespace {
// The maker's credit lines that end the usage-notes, title and version dialogs.
const char kCreditLines[] = "- Marlune -\r\n企画・開発・提供：Marlune";
}

// Returns the text of one information item and an empty string for any other name. The usage notes
// and version texts end with two line breaks and then the credit lines; the title text adds the
// credit lines without that gap.
QString TFormMain::InformationText(const QString &item)
{
    const QString creditLines = QString::fromUtf8(kCreditLines);
    const QString credit = QStringLiteral("\r\n\r\n") + creditLines;
    if (item == QLatin1String("Nkov01"))
        return QStringLiteral("【著作権者】\r\n\r\n■ Marlune\r\n\r\n□ 本ソフトウェアの著作権は Marlune が保有します．\r\n\r\n"
                              "□ お問い合わせは，本ソフトウェアの導入元を通じてお願いいたします．");
    if (item == QLatin1String("Nkov02"))
        return QStringLiteral("【Dienvo】  - Version 1.0 -  \r\n\r\n■□ 使用上注意\r\n\r\n"
                              "□ 本ソフトウェアは現状のまま提供されます．\r\n\r\n"
                              "□ 作成したスケジュール及び集計結果は，必ずご確認のうえご利用ください．\r\n\r\n"
                              "□ データファイルは定期的にバックアップしてください．\r\n\r\n"
                              "□ 本ソフトウェアの使用により生じた損害について，開発元は責任を負いません．")
               + credit;
    if (item == QLatin1String("Nkov03"))
        return QStringLiteral("【Dienvo】  - Version 1.0 -  \r\n\r\n☆ 従業員勤務スケジュール作成ソフトウェア\r\n\r\n")
               + creditLines;
    if (item == QLatin1String("Nkov04"))
        return QStringLiteral("【Dienvo】  - Version 1.0 -  \r\n\r\n■□ 動作環境\r\n\r\n□ WindowsNT/2000/XP推奨，Windows98x/Me系動作確認済．ただし，無保証．\r\n\r\n□ メモリ．．．256MB以上，必須！\r\n\r\n□ 解像度．．．1024×768");
    if (item == QLatin1String("Version1"))
        return QStringLiteral("【Dienvo】 勤務スケジュール支援ソフトウェア\r\n\r\nWork Schedule Build Tool.\r\n\r\n- Version 1.0 -") + credit;
    if (item == QLatin1String("N7"))
        return QStringLiteral("【サポート】\r\n\r\n■ お問い合わせは，導入元を通じて Marlune までご連絡ください．\r\n\r\n"
                              "□ その際，バージョン（Ver.1.0）と表示されたエラーコードをお知らせください．");
    return QString();
}

// Ticks the item first when asked, then shows its text with only an OK button.
void TFormMain::ShowInformation(const QString &item, ui::MsgType type, bool tick)
{
    if (tick)
        Item(item)->setChecked(true);
    ui::MessageDlg(InformationText(item), type, ui::mbOK);
}

// The four items under N2 tick themselves; Version1 and N7 pass no tick because they are not
// checkable.
void TFormMain::Nkov01Click() { ShowInformation(QStringLiteral("Nkov01"), ui::MsgType::Custom, true); }
void TFormMain::Nkov02Click() { ShowInformation(QStringLiteral("Nkov02"), ui::MsgType::Custom, true); }
void TFormMain::Nkov03Click() { ShowInformation(QStringLiteral("Nkov03"), ui::MsgType::Custom, true); }
void TFormMain::Nkov04Click() { ShowInformation(QStringLiteral("Nkov04"), ui::MsgType::Custom, true); }
void TFormMain::Version1Click() { ShowInformation(QStringLiteral("Version1"), ui::MsgType::Information, false); }
void TFormMain::N7Click() { ShowInformation(QStringLiteral("N7"), ui::MsgType::Information, false); }

// Enlarges the memos to 73 and 185 pixels, shows them and starts the chain at Timer00;
// ResetCredits or Timer6 shrink and hide them again.
void TFormMain::N_KOVClick()
{
    Item(QStringLiteral("N_KOV"))->setChecked(true);
    Memo1->resize(Memo1->width(), 73);
    Memo2->resize(Memo2->width(), 185);
    Memo1->show();
    Memo2->show();
    Timer00->SetEnabled(true);
}

// After BannerStep writes the lines, every block of the memo is centred again, since the
// constructor's setAlignment applies only to the paragraph current at that time.
void TFormMain::CreditStep(ui::TTimer *self, QTextEdit *memo, const QStringList &lines, ui::TTimer *next)
{
    ui::BannerStep(self, memo, lines, {next});
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
}

namespace {
// The lines accumulate with the step: step 4 gives 2 lines, step 5 adds 3 for 5, step 6 adds 3 for
// 8, step 7 adds 1 for 9, and step 8 adds 5 for 14.
QStringList memo2Lines(int step)
{
    QStringList lines{QString(), QStringLiteral("【Dienvo Ver.1.0】 勤務スケジュール支援ソフトウェア")};
    if (step >= 5)
        lines << QString() << QString() << QStringLiteral("Program Design ： Marlune");
    if (step >= 6)
        lines << QString() << QString() << QStringLiteral("User Interface ： Marlune");
    if (step >= 7)
        lines << QStringLiteral("Testing ： Marlune");
    if (step >= 8)
        lines << QString() << QString() << QString() << QStringLiteral("Produced by Marlune") << QString();
    return lines;
}
}  // namespace

// Memo1's colour is set on every run, since Timer5Timer turns it yellow at the end of a show.
void TFormMain::Timer00Timer()
{
    ui::SetTextColor(Memo1, ui::BgrColor(0x0080FFFF));
    CreditStep(Timer00, Memo1, {QString(), QString(), QStringLiteral("企画・開発"), QStringLiteral("Marlune")}, Timer01);
}

void TFormMain::Timer01Timer()
{
    ui::SetTextColor(Memo1, ui::BgrColor(0x0080FFFF));
    CreditStep(Timer01, Memo1, {QString(), QString(), QStringLiteral("設計・製作"), QStringLiteral("Marlune Development")}, Timer02);
}

void TFormMain::Timer02Timer()
{
    ui::SetTextColor(Memo1, ui::BgrColor(0x0080FFFF));
    CreditStep(Timer02, Memo1, {QString(), QString(), QStringLiteral("提供"), QStringLiteral("Marlune Office")}, Timer1);
}

void TFormMain::Timer1Timer()
{
    // Memo2's colour is set once here; the later steps keep it.
    ui::SetTextColor(Memo2, ui::BgrColor(0x0080FFFF));
    CreditStep(Timer1, Memo2, memo2Lines(4), Timer2);
}

void TFormMain::Timer2Timer() { CreditStep(Timer2, Memo2, memo2Lines(5), Timer3); }
void TFormMain::Timer3Timer() { CreditStep(Timer3, Memo2, memo2Lines(6), Timer4); }
void TFormMain::Timer4Timer() { CreditStep(Timer4, Memo2, memo2Lines(7), Timer5); }

// Writes the final list into Memo2, ending its chain, then the closing lines into Memo1 with
// Timer6 as the next step; Memo1 turns yellow last, after CreditStep has written it.
void TFormMain::Timer5Timer()
{
    CreditStep(Timer5, Memo2, memo2Lines(8), nullptr);
    ui::SetTextColor(Memo1, ui::BgrColor(0x0080FFFF));
    CreditStep(Timer5, Memo1, {QString(), QString(), QStringLiteral("ご利用ありがとうございます"), QStringLiteral("Dienvo Ver.1.0")}, Timer6);
    ui::SetTextColor(Memo1, Qt::yellow);
}

// The last step stops itself and returns the memos to their idle look; the other timers were
// already stopped along the chain.
void TFormMain::Timer6Timer()
{
    Timer6->SetEnabled(false);
    clearCreditMemos(Memo1, Memo2);
}
