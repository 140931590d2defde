/*
 * Builds and drives the main window: a menu bar and two pop-up menus built from one table, a
 * background picture with a right-click menu, two hidden text boxes with nine timers, and a
 * one-second timer that starts the database connection after the window is shown. The connection
 * step checks that every table file exists, opens the database, enables the data sources and
 * tables, fills the master form's look-up lists and the standard time pattern grid, and only then
 * enables the menu headings and search items. Closing the window undoes that order and quits the
 * application. The free functions at the end give other windows a shared error dialog and a
 * recovery path back to this window.
 */
#include "UnitMain.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

#include "UnitBar.h"
#include "UnitData.h"
#include "UnitDataModule.h"
#include "UnitLog.h"
#include "UnitMmasta.h"
#include "UnitPasswd.h"
#include "UnitPwdBreak.h"
#include "ui/Combo.h"
#include "ui/Dialogs.h"
#include "ui/Jpeg.h"
#include "ui/ResizeKit.h"

TFormMain *FormMain = nullptr;

namespace {

// One menu item. parent must name a menu made by an earlier entry or one of the three top menus; a
// caption of "-" makes a separator, and subMenu makes a submenu that later entries can use as
// their parent.
struct MenuEntry {
    const char *parent;  // "MainMenu1", "PopupMenu1", "PopupMenu2" or the sub-heading's name
    const char *name;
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

// The names that the connection step enables; each must appear in kMenuMap, because they are
// looked up through items_ by name.
const char *const kHeadings[] = {"Naction", "Ninit", "Nmasta", "Nschedu", "Nsearch", "Nprint", "Nfunc", "Nkovinfo"};
const char *const kSearchPopupItems[] = {"NIDSearch", "NSCSearch", "NDBStatus", "NSchedule"};

}  // namespace

TFormMain::TFormMain()
{
    setObjectName(QStringLiteral("FormMain"));
    SetToolWindow();
    CCalendar1 = new ui::TCalendar(this);
    CCalendar1->setObjectName(QStringLiteral("CCalendar1"));
    // TimerDBconTimer switches this timer off before it connects, so each start leads to exactly
    // one connection attempt.
    TimerDBcon = new ui::TTimer(this, 1000, false);
    TimerDBcon->setObjectName(QStringLiteral("TimerDBcon"));
    connect(TimerDBcon, &QTimer::timeout, this, &TFormMain::TimerDBconTimer);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Menus are built before the geometry below, because the menu bar's height hint depends on the
    // headings it holds.
    BuildMenus();

    // The client area sits under the menu bar, so the window is 465 plus the bar's height tall:
    // with a 20-pixel bar the client size becomes 688 by 485.
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, 688, menuHeight);
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    Client->setGeometry(0, menuHeight, 688, 465);
    SetClientSize(688, 465 + menuHeight);

    Image1 = new QLabel(Client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 688, 465);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap::fromImage(ui::LoadJpeg(QStringLiteral(":/pictures/main.jpg"))));
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(Image1->mapToGlobal(p)); });

    // Each memo is 350 wide and centred across the 688-wide client, so it starts at x = (688 -
    // 350) / 2 = 169; it is created hidden and nine pixels high, with only its top and font size
    // varying.
    auto memo = [this](const char *name, int top, int pixelHeight) {
        auto *m = new QTextEdit(Client);
        m->setObjectName(QString::fromLatin1(name));
        m->setReadOnly(true);
        m->setFrameStyle(QFrame::NoFrame);
        m->setAlignment(Qt::AlignCenter);
        m->setGeometry((688 - 350) / 2, top, 350, 9);
        QFont f = m->font();
        f.setPixelSize(pixelHeight);
        m->setFont(f);
        m->setStyleSheet(QStringLiteral("QTextEdit { background: %1; color: %2; }")
                             .arg(ui::BgrColor(0x00804000).name(), ui::BgrColor(0x00F7FFF7).name()));
        m->hide();
        return m;
    };
    Memo1 = memo("Memo1", 60, 13);
    Memo2 = memo("Memo2", 140, 12);

    auto timer = [this](const char *name, int ms) {
        auto *t = new ui::TTimer(this, ms, false);
        t->setObjectName(QString::fromLatin1(name));
        return t;
    };
    // CreditTimers lists all nine of these so that ResetCredits can stop them together.
    Timer00 = timer("Timer00", 1000);
    Timer01 = timer("Timer01", 1000);
    Timer02 = timer("Timer02", 1000);
    Timer1 = timer("Timer1", 1000);
    Timer2 = timer("Timer2", 1000);
    Timer3 = timer("Timer3", 1000);
    Timer4 = timer("Timer4", 1000);
    Timer5 = timer("Timer5", 1000);
    Timer6 = timer("Timer6", 4000);

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TFormMain::BuildMenus()
{
    // The two pop-ups are registered by name first so that entries can name them as parents;
    // MainMenu1 is handled apart because it is a menu bar, not a QMenu.
    menus_.insert(QStringLiteral("PopupMenu1"), PopupMenu1);
    menus_.insert(QStringLiteral("PopupMenu2"), PopupMenu2);
    for (const MenuEntry &e : kMenuMap) {
        const QString parentName = QString::fromLatin1(e.parent);
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        QAction *action = nullptr;
        // A submenu is stored in menus_ under its name as soon as its entry is read, which is why
        // kMenuMap lists every sub-heading before its children.
        if (e.subMenu) {
            QMenu *menu = new QMenu(caption, this);
            menu->setObjectName(name);
            menus_.insert(name, menu);
            if (parentName == QLatin1String("MainMenu1"))
                action = MainMenu1->addMenu(menu);
            else
                action = menus_.value(parentName)->addMenu(menu);
        } else {
            QMenu *parent = menus_.value(parentName);
            // A "-" caption becomes a separator action, which is still stored in items_ under its
            // name, so names such as N31 resolve through Item as well.
            if (caption == QLatin1String("-")) {
                action = parent->addSeparator();
            } else {
                action = parent->addAction(caption);
            }
        }
        action->setObjectName(name);
        items_.insert(name, action);
    }
    // Headings and the pop-up search items stay disabled until the connection step.
    for (QAction *h : Headings())
        h->setEnabled(false);
    for (QAction *a : SearchPopupItems())
        a->setEnabled(false);
}

QAction *TFormMain::Item(const QString &name) const { return items_.value(name); }
QMenu *TFormMain::SubMenu(const QString &name) const { return menus_.value(name); }

// Built in kHeadings order, each the action of one top-level submenu on the menu bar, so switching
// it toggles the whole heading.
QList<QAction *> TFormMain::Headings() const
{
    QList<QAction *> out;
    for (const char *n : kHeadings)
        out << items_.value(QString::fromLatin1(n));
    return out;
}

QList<QAction *> TFormMain::SearchPopupItems() const
{
    QList<QAction *> out;
    for (const char *n : kSearchPopupItems)
        out << items_.value(QString::fromLatin1(n));
    return out;
}

QList<ui::TTimer *> TFormMain::CreditTimers() const
{
    return {Timer00, Timer01, Timer02, Timer1, Timer2, Timer3, Timer4, Timer5, Timer6};
}

QString TFormMain::StartCaption()
{
    return QStringLiteral("Dienvo Ver.1.0  ⇒ Pending ⇒ Run Connecting ．．． ⇒ ⇒．．⇒．．　．");
}

QString TFormMain::ConnectedCaption()
{
    return QStringLiteral("【勤務スケジュール支援ソフトウェア】  Dienvo Ver.1.0  - Marlune -");
}

void TFormMain::FormCreate()
{
    // The start folder is captured once, at creation; the missing-file check and the connection
    // step use it later, even if the current folder has changed since.
    StartDir = QDir::currentPath();
    SetCaption(StartCaption());
    DbConnected = 0;
    // The backup folder sits beside the start folder; nothing is written into it.
    const QString backup = QDir(StartDir).filePath(QStringLiteral("../BackUp_KOVｽｹｼﾞｭｰﾙ"));
    // The folder is made only when it is missing; if making it fails an error is shown and the
    // function returns before the printer and text flags below are set.
    if (!QFileInfo(backup).isDir() && !QDir().mkpath(QDir::cleanPath(backup))) {
        ShowApplicationError(QStringLiteral("Cannot create: BackUp_KOVデータ"));
        return;
    }
    PrinterReady = 0;
    LinePrnCreated = 0;
    TermTextActive = 0;
}

void TFormMain::FormShow()
{
    // A connection is attempted only while DbConnected is 0, so showing the window again after a
    // successful connection starts no second attempt.
    if (DbConnected == 0)
        TimerDBcon->SetEnabled(true);
}

QList<QPair<QString, QString>> TFormMain::TableFileChecks()
{
    // Every message is its code heading followed by the same tail; the list order decides which
    // file is reported when several are missing.
    const QString tail = QStringLiteral("\r\n\r\nアプリケーション実行時エラー，開発元にご連絡ください．．．");
    return {
        {QStringLiteral("kovsystemdb01.db"), QStringLiteral("【E-KOF01DB】") + tail},
        {QStringLiteral("vuvadovudor20.db"), QStringLiteral("【E-KOF20DB】") + tail},
        {QStringLiteral("vuvadovudor20b.db"), QStringLiteral("【E-KOF20bDB】") + tail},
        {QStringLiteral("kovsystemdb21.db"), QStringLiteral("【E-KOF21DB】") + tail},
        {QStringLiteral("kovsystemdb22.db"), QStringLiteral("【E-KOF22DB】") + tail},
        {QStringLiteral("kovsystemdb23.db"), QStringLiteral("【E-KOF23DB】") + tail},
        {QStringLiteral("kovsystemdb24.db"), QStringLiteral("▼ E-KOF24DB】") + tail},
        {QStringLiteral("kovsystemdb25.db"), QStringLiteral("▼ E-KOF25DB】") + tail},
        {QStringLiteral("kovsystemini1.db"), QStringLiteral("▼ E-KOFini1DB】") + tail},
        {QStringLiteral("kovsystemini2.db"), QStringLiteral("▼ E-KOFini2DB】") + tail},
        {QStringLiteral("kovsystemini3.db"), QStringLiteral("▼ E-KOFini3DB】") + tail},
    };
}

QString TFormMain::FirstMissingTableMessage(const QString &startDir)
{
    // Searched in the current folder, then the start folder.
    for (const auto &check : TableFileChecks()) {
        // A file counts as present when it is found in either folder; the first missing file in
        // list order ends the search, and an empty string means all eleven were found.
        const bool found = QFileInfo::exists(QDir::current().filePath(check.first))
                           || QFileInfo::exists(QDir(startDir).filePath(check.first));
        if (!found)
            return check.second;
    }
    return QString();
}

void TFormMain::TimerDBconTimer()
{
    // The timer is stopped before the attempt, so a step that returns early or throws is not
    // retried on the next tick; any std::exception it throws is shown as an application error.
    TimerDBcon->SetEnabled(false);
    try {
        RunConnectionStep();
    } catch (const std::exception &e) {
        ShowApplicationError(QString::fromStdString(e.what()));
    }
}

void TFormMain::RunConnectionStep()
{
    const QString missing = FirstMissingTableMessage(StartDir);
    // A missing file ends the step before anything is opened, leaving DbConnected at 0 and the
    // menus disabled.
    if (!missing.isEmpty()) {
        ui::MessageDlg(missing, ui::MsgType::Error, ui::mbOK);
        return;
    }

    // The directory is set before the database opens; then every data source is enabled and every
    // table is opened and activated, all in the data module's fixed orders.
    TDataModule1 *dm = DataModule1;
    dm->Database1->SetDirectory(StartDir);
    dm->Database1->Open();
    for (db::TDataSource *s : dm->DataSourceOrder())
        s->SetEnabled(true);
    for (db::TTable *t : dm->OpenOrder())
        t->Open();
    for (db::TTable *t : dm->OpenOrder())
        t->SetActive(true);
    // DbConnected is set as soon as the tables are open, before the look-up lists are filled, so a
    // throw after this point leaves it at 1.
    DbConnected = 1;

    // Look-up choices of the employee master form, in table order.
    QStringList localities;
    // Each look-up table is walked from First to Eof, so row order becomes combo order and an
    // empty table gives an empty list.
    for (dm->kovsystemini1->First(); !dm->kovsystemini1->Eof(); dm->kovsystemini1->Next())
        localities << dm->kovsystemini1->FieldByName(QStringLiteral("所在地")).AsString();
    ui::SetComboItems(FormMmasta->ComboBoxZip3, localities);
    QStringList municipalities;
    for (dm->kovsystemini2->First(); !dm->kovsystemini2->Eof(); dm->kovsystemini2->Next())
        municipalities << dm->kovsystemini2->FieldByName(QStringLiteral("市区町村")).AsString();
    ui::SetComboItems(FormMmasta->ComboBoxZip2, municipalities);

    // Standard time patterns, two-digit.
    ui::TStringGrid *grid = FormData->StringGrid1;
    // The grid is cleared and rows are written from row 0, one pattern per row, with the four
    // fields of patternFields in columns 0 to 3.
    grid->ClearCells();
    TimePatternCount = 0;
    static const char *const patternFields[] = {"開始時", "開始分", "終了時", "終了分"};
    int n = 0;
    // n counts the rows as they are read, so TimePatternCount ends equal to the number of pattern
    // rows; the second pass pads each cell, turning 7 into 07 and leaving 30 as 30.
    for (dm->kovsystemini3->First(); !dm->kovsystemini3->Eof(); dm->kovsystemini3->Next(), ++n)
        for (int c = 0; c < 4; ++c)
            grid->SetCell(c, n, QString::number(dm->kovsystemini3->FieldByName(QString::fromUtf8(patternFields[c])).AsInteger()));
    TimePatternCount = n;
    for (int r = 0; r < TimePatternCount; ++r)
        for (int c = 0; c < 4; ++c)
            grid->SetCell(c, r, TFormData::TwoDigit(grid->Cells(c, r)));

    // Locked becomes 1 when a saved password caption is present and 0 when it is empty.
    FormPwdBreak->Locked = FormPasswd->SavePassword->Caption().isEmpty() ? 0 : 1;

    // The caption change and the enabling of headings and search items come last, so after any
    // earlier return or throw the menus stay as BuildMenus left them.
    SetCaption(ConnectedCaption());
    for (QAction *h : Headings())
        h->setEnabled(true);
    for (QAction *a : SearchPopupItems())
        a->setEnabled(true);
    Image1->setToolTip(QStringLiteral("右ｸﾘｯｸ・ﾒﾆｭｰ"));
}

void TFormMain::ResetCredits()
{
    // Returns both memos to their created state (empty, hidden, nine pixels high) and stops all
    // nine timers; Memo2 gets a text colour that differs from the one set at creation.
    Memo1->clear();
    Memo2->clear();
    Memo2->setStyleSheet(QStringLiteral("QTextEdit { background: %1; color: %2; }")
                             .arg(ui::BgrColor(0x00804000).name(), ui::BgrColor(0x0080FFFF).name()));
    Memo1->resize(Memo1->width(), 9);
    Memo2->resize(Memo2->width(), 9);
    Memo1->hide();
    Memo2->hide();
    for (ui::TTimer *t : CreditTimers())
        t->SetEnabled(false);
}

void TFormMain::NexitClick()
{
    Hide();
    Close();
}

void TFormMain::FormClose()
{
    // Shutdown runs in reverse of the connection: tables are deactivated, then closed, then the
    // data sources are disabled, then the database is closed; the null check lets the window close
    // when no data module was made.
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
    // The memos and timers are reset and the log emptied before the application quits; emptying
    // the log from outside lets its next line count as the first again.
    ResetCredits();
    if (FormLog)
        FormLog->RichEdit1->clear();
    QCoreApplication::quit();
}

// Default text for DatabaseProtectionRecovery when its message argument is empty.
QString DatabaseProtectionMessage()
{
    return QStringLiteral("データベース保護のため，一旦当該ソフトウェアを終了することを推奨します．．．\r\n\r\nメインフォームに戻ります．");
}

// Recovery path used by other windows: hides FormBar when it exists, deactivates and closes each
// given table in list order, shows the message, hides the calling window if one is given, marks
// the database as unconnected and shows the main window.
void DatabaseProtectionRecovery(QWidget *ownWindow, const QList<db::TTable *> &tables, const QString &message)
{
    if (FormBar)
        FormBar->Hide();
    for (db::TTable *t : tables) {
        t->SetActive(false);
        t->Close();
    }
    ui::ShowMessage(message.isEmpty() ? DatabaseProtectionMessage() : message);
    if (ownWindow)
        ownWindow->hide();
    FormMain->DbConnected = 0;
    FormMain->Show();
}

void ShowApplicationError(const QString &text)
{
    ui::MessageDlg(text, ui::MsgType::Error, ui::mbOK);
}
