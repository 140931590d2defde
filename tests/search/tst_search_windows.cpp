// The search windows as a user drives them: the direct ID panel, the five
// launchers and their windows, the status gauges, the search text's pop-up
// commands with the line print, the result viewer, and the recovery after a
// table fails during a search.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <memory>

#include "TestMain.h"
#include "TestSupport.h"
#include "app/UnitMain.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/host/Printer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Gauge.h"
#include "platform/ui/Panel.h"
#include "search/IdTemplateCombo.h"
#include "search/Launchers.h"
#include "search/SearchReport.h"
#include "search/SearchText.h"
#include "search/StatusGauges.h"
#include "search/UnitEditor.h"
#include "search/UnitFullName.h"
#include "search/UnitHandy.h"
#include "search/UnitSearch1.h"
#include "search/UnitSearch2.h"
#include "search/UnitTel.h"
#include "search/repUnitLinePrn.h"

using namespace search;

namespace {

// The message expected when a table fails during a search started from a search window; ShownTexts
// is compared exactly, so every character and each "\r\n" pair must match the program's text.
const QString kProtection =
    QStringLiteral("データベース保護のため，一旦当該ソフトウェアを終了することを推奨します．．．\r\n\r\nメインフォームに戻ります．");
// The message the direct ID search shows when its own table access fails, expected in
// recoveryFromTheDirectIdSearch.
const QString kConnectOut =
    QStringLiteral("＜ERROR-CONNECT OUT＞KOVデータベース接続エラー\r\n\r\n開発者に連絡！\r\n\r\nError-Code:PPMU-MID");
// The message shown when printing is asked for without a ready printer, and also when the printer
// set-up dialog is answered with Cancel.
const QString kPrinterNotReady = QStringLiteral("プリンタを有効 （動作可能状態） にしてください．．．\r\n\r\n- Marlune -");

// An employee registered on 1 April 2020.
seed::Employee employee(const QString &id, const QString &surname, const QString &given, const seed::Values &fields = {})
{
    // Builds one seed record; the entry date comes first in master and the caller's fields are
    // appended after it with seed::Values' own operator+.
    seed::Employee e;
    e.id = id;
    e.surname = surname;
    e.given = given;
    e.master = seed::Values{{field::EntryDate, QDate(2020, 4, 1)}} + fields;
    return e;
}

// A few employees: one scheduled over three days, one never scheduled, one
// without birth date, postal code or sex, two of the same name (the later key
// registered first), one named with a quote.
void addFixture(TestApp &app)
{
    // Phone and mobile numbers here are the values the landline and mobile launcher rows type, so
    // those searches find this employee.
    seed::Employee yamada = employee(QStringLiteral("A000001"), QStringLiteral("山田"), QStringLiteral("太郎"),
                                     {{field::Phone, QStringLiteral("03-123-4567")},
                                      {field::Mobile, QStringLiteral("090-1234-5678")},
                                      {field::Sex, QStringLiteral("男")},
                                      {field::BirthYear, 1980},
                                      {field::BirthMonth, 4},
                                      {field::BirthDay, 1},
                                      {field::Wage, 250000.0}});
    // One band per scheduled day, in date order; bandOf turns a date into an index by its distance
    // from 25 April, so 25 April gives 0, 26 April gives 1 and 27 April gives 2, and schedule.days
    // must not exceed the list's size.
    const QStringList bands{"公休日", "09:00 - 18:00", "休み"};
    yamada.schedule.from = QDate(2026, 4, 25);
    yamada.schedule.days = 3;
    // The list is captured by value so the lambda still holds it after addFixture returns and the
    // seed code calls it.
    yamada.schedule.bandOf = [bands](const QDate &d) { return bands[QDate(2026, 4, 25).daysTo(d)]; };
    // These summary values are what the schedule block of the report is built from in the direct
    // ID and schedule searches.
    yamada.summary = {{field::WorkingHours, 8.0}, {field::MainStartHour, 9}, {field::MainStartMinute, 0},
                      {field::MainEndHour, 18},   {field::MainEndMinute, 0}, {field::WageTotal, 8000.0}};
    // Six employees in all, which is why statusGauges expects a first count of 6; KA000001 is
    // seeded before A000004 although A000004 sorts first by key, so the same-name tests can tell
    // key order from registration order.
    app.Seed({yamada, employee(QStringLiteral("A000002"), QStringLiteral("佐藤"), QStringLiteral("花子")),
              employee(QStringLiteral("A000003"), QStringLiteral("鈴木"), QStringLiteral("一郎")),
              employee(QStringLiteral("KA000001"), QStringLiteral("田中"), QStringLiteral("実")),
              employee(QStringLiteral("A000004"), QStringLiteral("田中"), QStringLiteral("実")),
              employee(QStringLiteral("A000005"), QStringLiteral("O'Neil"), QStringLiteral("Pat"))});
}

// Reads the search text block by block through the program's own line helpers, so lines compare
// exactly as the report routine wrote them; after a reset the list is empty.
QStringList searchLines()
{
    // FormMain is a global set up by TestApp::Start, so this is valid only inside a test after
    // init.
    const QTextDocument &doc = *FormMain->RichEditSearch->document();
    QStringList out;
    for (int i = 0; i < SearchTextLineCount(doc); ++i)
        out << SearchTextLine(doc, i);
    return out;
}

// What the report routine writes for the request on the program's tables.
QStringList reportOf(const TSearchRequest &request)
{
    // Each search test compares the window's output with this routine's output for the same
    // request, so the expected text follows the report code rather than being copied into the
    // test.
    TSearchLineList out;
    WriteSearchReport(core::TEmployeeTables::Current(), request, out);
    return out.Texts();
}

// The block a search writes when nothing matches: a blank, the result banner, the header, a blank,
// the no-data line and a blank, then the condition line when one is given, then a blank, the reset
// hint and a blank; an empty condition gives 9 lines, a non-empty one 10.
QStringList notFound(const QString &header, const QString &conditionLine)
{
    QStringList l{QString(), QStringLiteral("☆ 検索結果．．．↑⇔↓Direct Search Result！"), header, QString(),
                  QStringLiteral("⇒ ⇒ ⇒ 登録データがありません．．．"), QString()};
    if (!conditionLine.isEmpty())
        l << conditionLine;
    l << QString() << QStringLiteral("--- Reset try！---") << QString();
    return l;
}

// Finds a launcher or start button on the main window by its object name.
QAbstractButton *button(const char *name) { return FormMain->Button(QString::fromLatin1(name)); }

// One launcher and how a user finds Yamada through its window.
struct LauncherCase {
    // Object name of the launcher button on the main window; the same name is the key for
    // LauncherOf.
    const char *button;
    const char *opener;  // the picture menu item that shows its panel
    // A function rather than a pointer because QtTest calls launchers_data before init, when the
    // form globals are not yet created; the lambda reads the global only when the row runs.
    std::function<TSearchWindowBase *()> window;
    // Object names of the window's inputs in tab order; the first is expected to have the focus
    // when the window opens.
    QStringList inputs;
    // Typed into inputs in the same order, value i into input i, so both lists must be the same
    // length.
    QStringList values;
    // Built when the row runs, after the fixture is seeded, and handed to reportOf for the
    // expected output.
    std::function<TSearchRequest()> request;
};

}  // namespace

// Needed so QTest::addColumn and QFETCH can carry a LauncherCase through the data table.
Q_DECLARE_METATYPE(LauncherCase)

class TestSearchWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app_;

    // Output PDFs are kept under the test app's own file area, so each test's files stay apart.
    QString pdfPath(const char *name) const { return app_->FilePath(QString::fromLatin1(name)); }

    // The printer made ready as the user does it.
    void makePrinterReady()
    {
        // The answer must be queued before the trigger because the set-up dialog takes it when it
        // opens; PrinterReady then reads 1.
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        TRIGGER(FormMain, "NprinterSet");
        QCOMPARE(int(FormMain->PrinterReady), 1);
    }

private slots:
    // Every test gets a fresh application: started, main window shown, connected, seeded, and the
    // shown-message log cleared so ShownTexts holds only what the test itself caused.
    void init()
    {
        app_ = std::make_unique<TestApp>();
        app_->Start();
        FormMain->Show();
        app_->Connect();
        addFixture(*app_);
        app_->ClearShown();
    }
    // The PDF output is set back to none before the app goes, so a path set by one test cannot
    // reach the next.
    void cleanup()
    {
        host::SetPdfOutput(nullptr);
        app_.reset();
    }

    // Start with an empty ID, an unknown one, one typed with markup, a
    // template completed to a known one; Reset in between.
    void directIdPanel()
    {
        TRIGGER(FormMain, "NIDSearch");
        QVERIFY(FormMain->PnlSetTargetID->isVisible());
        QVERIFY(FormMain->CmbBoxIdHead->isVisible());
        QVERIFY(FormMain->Item(QStringLiteral("NIDSearch"))->isChecked());
        // With the ID panel shown, the search text is 297 pixels high.
        QCOMPARE(FormMain->RichEditSearch->height(), 297);

        // Start with an empty ID writes the five-line unset-condition block instead of searching.
        CLICK(FormMain, "SpedBtnStart");
        QCOMPARE(searchLines(), (QStringList{QString(), QStringLiteral("■ 検索条件未設定．．．"), QString(),
                                             QStringLiteral("--- Target ID No Entry！One More try，Please OK．---"),
                                             QString()}));
        const QTextDocument *doc = FormMain->RichEditSearch->document();
        // The block indent is given in points and stored in pixels at 96 dpi: 20 points is 20 × 96
        // / 72, about 26.67 pixels.
        QCOMPARE(doc->findBlockByNumber(1).blockFormat().textIndent(), 20 * 96.0 / 72.0);
        // Done: Reset is the panel's only usable control.
        QVERIFY(!FormMain->SpedBtnStart->isEnabled());
        QVERIFY(FormMain->SpedBtnReset->isEnabled());
        QVERIFY(!FormMain->EditGetID->isEnabled());
        QVERIFY(!FormMain->CmbBoxIdHead->isEnabled());
        // The progress bar is hidden again and back at zero once the search has finished.
        QVERIFY(!FormMain->ProgressBar1->isVisible());
        QCOMPARE(FormMain->ProgressBar1->value(), 0);

        // Reset empties the search text and reverses every enabled state set by the finished
        // search.
        CLICK(FormMain, "SpedBtnReset");
        QVERIFY(searchLines().isEmpty());
        QVERIFY(FormMain->SpedBtnStart->isEnabled());
        QVERIFY(!FormMain->SpedBtnReset->isEnabled());
        QVERIFY(FormMain->EditGetID->isEnabled());
        QVERIFY(FormMain->CmbBoxIdHead->isEnabled());

        // Markup typed as an ID stays literal: the header shows the tags and the plain text
        // contains them, so the text is not read as HTML.
        TYPE_AND_LEAVE(FormMain, "EditGetID", "<b>x</b>");
        CLICK(FormMain, "SpedBtnStart");
        QCOMPARE(searchLines(), notFound(QStringLiteral("★ 検索管理ID [ <b>x</b> ]"),
                                         QStringLiteral("■ 未（非）登録か又は，- 検索ID - が間違っています．．．")));
        QVERIFY(FormMain->RichEditSearch->toPlainText().contains(QStringLiteral("<b>x</b>")));

        CLICK(FormMain, "SpedBtnReset");
        QCOMPARE(FormMain->EditGetID->text(), QString());
        // Picking a template copies it into the ID edit, leaves the combo with no selection (index
        // -1, empty text) and moves the focus to the edit, so the keys that follow land there:
        // End, Backspace and 1 turn KA000000 into KA000001.
        PICK(FormMain, "CmbBoxIdHead", "KA000000");
        QCOMPARE(FormMain->EditGetID->text(), QStringLiteral("KA000000"));
        QCOMPARE(FormMain->CmbBoxIdHead->currentIndex(), -1);
        QCOMPARE(FormMain->CmbBoxIdHead->currentText(), QString());
        QVERIFY(FormMain->EditGetID->hasFocus());
        QTest::keyClick(FormMain->EditGetID, Qt::Key_End);
        QTest::keyClick(FormMain->EditGetID, Qt::Key_Backspace);
        QTest::keyClick(FormMain->EditGetID, Qt::Key_1);
        CLICK(FormMain, "SpedBtnStart");
        const QStringList lines = searchLines();
        // The whole output must equal the report, and then the header, the master trailer and the
        // schedule heading are checked one by one.
        QCOMPARE(lines, reportOf(DirectIdSearch(QStringLiteral("KA000001"))));
        QVERIFY(lines.contains(QStringLiteral("★ 検索管理ID [ KA000001 ]")));
        QVERIFY(lines.contains(QStringLiteral("--- PRIVATE DATA THE END！---")));
        QVERIFY(lines.contains(QStringLiteral("■■□ 田中 実 ＜勤務表＞")));

        // A view reset hides the panel; shown again it keeps the done state.
        TRIGGER(FormMain, "NReset");
        TRIGGER(FormMain, "NIDSearch");
        QVERIFY(FormMain->EditGetID->text().isEmpty());
        QVERIFY(!FormMain->EditGetID->isEnabled());
        QVERIFY(FormMain->SpedBtnReset->isEnabled());
        QVERIFY(app_->ShownTexts().isEmpty());
    }

    // Yamada found by his ID: master block, trailer and schedule block.
    void directIdFindsMasterAndSchedule()
    {
        TRIGGER(FormMain, "NIDSearch");
        TYPE_AND_LEAVE(FormMain, "EditGetID", "A000001");
        CLICK(FormMain, "SpedBtnStart");
        const QStringList lines = searchLines();
        QCOMPARE(lines, reportOf(DirectIdSearch(QStringLiteral("A000001"))));
        // 50 lines in all for this employee, counted as 28, 4, 9 and 9; the banner is the sixth
        // line and the master trailer the thirtieth.
        QCOMPARE(lines.size(), 28 + 4 + 9 + 9);
        QCOMPARE(lines[5], QStringLiteral("□□□□□□□□□□ 検索ID [ A000001 ] に関するマスタ登録データ表示 □□□□□□□"));
        QCOMPARE(lines[29], QStringLiteral("--- PRIVATE DATA THE END！---"));
        // The last six lines are the three scheduled days with their bands from the fixture, a
        // rule of 63 dashes, a blank and the closing line.
        QCOMPARE(lines.mid(lines.size() - 6),
                 (QStringList{QStringLiteral("→ 25 日（土）．．．公休日"), QStringLiteral("→ 26 日（日）．．．09:00 - 18:00"),
                              QStringLiteral("→ 27 日（月）．．．休み"), QString(63, QLatin1Char('-')), QString(),
                              QStringLiteral("- ▽ Target Data Finish！-")}));
        // This block is indented 25 points, about 33.33 pixels, against 20 points for the
        // unset-condition block.
        QCOMPARE(FormMain->RichEditSearch->document()->findBlockByNumber(1).blockFormat().textIndent(),
                 25 * 96.0 / 72.0);
    }

    // A value copied from a spreadsheet cell comes with its line break: it
    // is pasted without it, before a part's limit is counted, and found as
    // typed.
    // A search field holds no line break, whatever the paste brings: it is
    // looked for as typed, and the report keeps its lines.
    void pastedValueFoundAsTyped_data()
    {
        // Which field receives the paste: "direct ID", "landline" or "mobile".
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");  // the field's text after the paste
        // Only line-break characters go: the return and line feed vanish, while a tab stays, as
        // the next row shows.
        QTest::newRow("direct ID, a cell with its return and line break")
            << "direct ID" << QStringLiteral("A000001\r\n") << QStringLiteral("A000001");
        QTest::newRow("direct ID, a cell with a tab and a line break")
            << "direct ID" << QStringLiteral("A000001\t\r\n") << QStringLiteral("A000001\t");
        // Two cells pasted from a column become one run of text with nothing between them.
        QTest::newRow("direct ID, two cells of a column")
            << "direct ID" << QStringLiteral("A000001\r\nA000002\r\n") << QStringLiteral("A000001A000002");
        // Every character Unicode makes a line break goes, wherever it stands.
        QTest::newRow("direct ID, a line separator")
            << "direct ID" << QStringLiteral("A000001\u2028") << QStringLiteral("A000001");
        QTest::newRow("direct ID, a paragraph separator")
            << "direct ID" << QStringLiteral("A000001\u2029") << QStringLiteral("A000001");
        QTest::newRow("direct ID, a next line")
            << "direct ID" << QStringLiteral("A000001\u0085") << QStringLiteral("A000001");
        // Vertical tab and form feed count as line breaks and are removed inside the text as well
        // as at its end.
        QTest::newRow("direct ID, a vertical tab and a form feed inside")
            << "direct ID" << QStringLiteral("A000\u000B001\u000C") << QStringLiteral("A000001");
        // The last landline part takes four characters, so a break before them leaves the full
        // "4567".
        QTest::newRow("landline, a line break before the full last part")
            << "landline" << QStringLiteral("\r\n4567") << QStringLiteral("4567");
        // The break goes before the part's limit is counted: "00\r\n078" becomes "00078" and is
        // then cut to four as "0007"; cutting first would have kept only "00" plus the break.
        QTest::newRow("mobile, a line break inside, cut to the last part's limit")
            << "mobile" << QStringLiteral("00\r\n078") << QStringLiteral("0007");
    }
    void pastedValueFoundAsTyped()
    {
        QFETCH(QString, where);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        // Sets the clipboard and presses Ctrl+V with the focus in the edit, so the edit's own
        // paste handling runs as it would for a user.
        const auto pasteInto = [&pasted](QLineEdit *edit) {
            QGuiApplication::clipboard()->setText(pasted);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        };
        // For the ID edit the expected report is built from the text the edit ended up with, not
        // from the pasted string.
        if (where == QLatin1String("direct ID")) {
            TRIGGER(FormMain, "NIDSearch");
            pasteInto(FormMain->EditGetID);
            QCOMPARE(FormMain->EditGetID->text(), text);
            CLICK(FormMain, "SpedBtnStart");
            QCOMPARE(searchLines(), reportOf(DirectIdSearch(text)));
        } else {
            // The first two parts typed, the last pasted.
            const bool mobile = where == QLatin1String("mobile");
            // The cast gives both branches of the conditional one pointer type.
            QWidget *window = mobile ? static_cast<QWidget *>(FormHandy) : FormTel;
            const QStringList parts = mobile ? QStringList{"MaskEditHandy1", "MaskEditHandy2", "MaskEditHandy3"}
                                             : QStringList{"MaskEditTel1", "MaskEditTel2", "MaskEditTel3"};
            // The first two parts typed are those of the fixture's numbers, so only the pasted
            // last part decides the result.
            const QStringList typed = mobile ? QStringList{"090", "1234"} : QStringList{"03", "123"};
            TRIGGER(FormMain, "NSCSearch");
            CLICK(FormMain, mobile ? "SpedBtnHandy" : "SpedBtnTel");
            TYPE_AND_LEAVE(window, parts[0], typed[0]);
            TYPE_AND_LEAVE(window, parts[1], typed[1]);
            auto *last = window->findChild<QLineEdit *>(parts[2]);
            pasteInto(last);
            QCOMPARE(last->text(), text);
            const QStringList expected = reportOf(mobile ? MobileSearch(typed[0], typed[1], text)
                                                         : LandlineSearch(typed[0], typed[1], text));
            CLICK(window, "SpeedBtnGoSearch");
            QCOMPARE(searchLines(), expected);
        }
        // No row shows any message: the cleaned paste is searched as typed.
        QVERIFY(app_->ShownTexts().isEmpty());
    }

    // Text typed into a template combo is no template: the message at each
    // change, the ID edit as it was; on the main window and in the schedule
    // search by ID alike.
    void typingIntoTheTemplateCombo_data()
    {
        QTest::addColumn<bool>("mainWindow");
        QTest::newRow("direct ID panel") << true;
        QTest::newRow("schedule search by ID") << false;
    }
    void typingIntoTheTemplateCombo()
    {
        QFETCH(bool, mainWindow);
        QWidget *root = FormMain;
        if (mainWindow) {
            TRIGGER(FormMain, "NIDSearch");
        } else {
            // The schedule search by ID has its own combo and edit under the same object names, so
            // the lookups below go through root.
            TRIGGER(FormMain, "NSchedule");
            CLICK(FormMain, "SpeedBtnId");
            root = FormSearch2;
        }
        auto *combo = root->findChild<QComboBox *>(QStringLiteral("CmbBoxIdHead"));
        auto *edit = root->findChild<QLineEdit *>(QStringLiteral("EditGetID"));
        // The combo starts showing "ID Auto" with 11 entries; after typing it still has 11, so
        // typed text is never added as an entry.
        QCOMPARE(combo->currentText(), QStringLiteral("ID Auto"));
        QCOMPARE(combo->count(), 11);
        PICK(root, "CmbBoxIdHead", "NN000000");
        QCOMPARE(edit->text(), QStringLiteral("NN000000"));
        combo->lineEdit()->setFocus();
        // Two characters typed give two messages, one per change of the combo's text, while the ID
        // edit keeps the template picked earlier.
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("KA"));
        QCOMPARE(app_->ShownTexts(), (QStringList{IdTemplateTypedMessage(), IdTemplateTypedMessage()}));
        QCOMPARE(edit->text(), QStringLiteral("NN000000"));
        QCOMPARE(combo->currentText(), QStringLiteral("KA"));
        // Choosing again replaces whatever the edit holds.
        edit->setText(QStringLiteral("junk"));
        PICK(root, "CmbBoxIdHead", "A000000");
        QCOMPARE(edit->text(), QStringLiteral("A000000"));
        QCOMPARE(combo->count(), 11);
    }

    // Every launcher: ready, open (siblings disabled, a second click only
    // brings the window forward), a found search closes the window (done), the
    // reset question: No keeps the text, Yes clears it.
    void launchers_data()
    {
        QTest::addColumn<LauncherCase>("c");
        // The window and request are lambdas, read only when the row runs, after init has created
        // the forms and seeded the tables.
        QTest::newRow("full name") << LauncherCase{"SpedBtnName", "NSCSearch", [] { return FormFullName; },
                                                   {"EditFindHead", "EditFindTail"}, {"山田", "太郎"},
                                                   [] { return FullNameSearch(QStringLiteral("山田"), QStringLiteral("太郎")); }};
        QTest::newRow("landline") << LauncherCase{"SpedBtnTel", "NSCSearch", [] { return FormTel; },
                                                  {"MaskEditTel1", "MaskEditTel2", "MaskEditTel3"}, {"03", "123", "4567"},
                                                  [] { return LandlineSearch("03", "123", "4567"); }};
        QTest::newRow("mobile") << LauncherCase{"SpedBtnHandy", "NSCSearch", [] { return FormHandy; },
                                                {"MaskEditHandy1", "MaskEditHandy2", "MaskEditHandy3"},
                                                {"090", "1234", "5678"},
                                                [] { return MobileSearch("090", "1234", "5678"); }};
        QTest::newRow("schedule by name") << LauncherCase{"SpeedBtnNe", "NSchedule", [] { return FormSearch1; },
                                                          {"EditFindHead", "EditFindTail"}, {"山田", "太郎"},
                                                          [] { return ScheduleSearchByName("山田", "太郎"); }};
        QTest::newRow("schedule by ID") << LauncherCase{"SpeedBtnId", "NSchedule", [] { return FormSearch2; },
                                                        {"EditGetID"}, {"A000001"},
                                                        [] { return ScheduleSearchById("A000001"); }};
    }
    void launchers()
    {
        QFETCH(LauncherCase, c);
        // The launcher's description gives its own caption and the object names of its sibling
        // buttons.
        const TLauncher *l = LauncherOf(QString::fromLatin1(c.button));
        QVERIFY(l);
        TSearchWindowBase *window = c.window();
        QAbstractButton *launcher = button(c.button);
        // True only when every sibling's enabled state equals on; with no siblings it is true.
        auto siblingsEnabled = [&](bool on) {
            for (const QString &s : l->siblings)
                if (FormMain->Button(s)->isEnabled() != on)
                    return false;
            return true;
        };
        // The opener shows the launcher's panel; the button starts with its own caption.
        TRIGGER(FormMain, c.opener);
        QCOMPARE(launcher->text(), l->ownName);
        // Text written before the search shows that a found result is appended after what was
        // there rather than replacing it.
        FormMain->RichEditSearch->setPlainText(QStringLiteral("前の結果"));

        // First click: the window opens, the button reads Reset, the siblings are disabled and the
        // first input has the focus.
        CLICK(FormMain, c.button);
        QVERIFY(window->isVisible());
        QCOMPARE(launcher->text(), QStringLiteral("Reset"));
        QVERIFY(siblingsEnabled(false));
        QCOMPARE(window->focusWidget()->objectName(), QString::fromLatin1(c.inputs.first().toLatin1()));
        // A second click while the window is open only brings it forward: no reset question
        // appears and the window stays shown.
        CLICK(FormMain, c.button);
        QVERIFY(window->isVisible());
        QVERIFY(app_->ShownTexts().isEmpty());

        for (int i = 0; i < c.inputs.size(); ++i)
            TYPE_AND_LEAVE(window, c.inputs[i], c.values[i]);
        const QStringList expected = reportOf(c.request());
        // The search button is found by the name the window itself reports, so one loop serves all
        // five windows.
        CLICK(window, window->SearchButton->objectName());
        QVERIFY(!window->isVisible());
        for (QLineEdit *input : window->Inputs())
            QVERIFY(input->text().isEmpty());
        // The window has closed and emptied its inputs; the report is appended after the earlier
        // line.
        QCOMPARE(searchLines(), QStringList{QStringLiteral("前の結果")} + expected);
        QCOMPARE(launcher->text(), QStringLiteral("Reset"));
        QVERIFY(siblingsEnabled(false));
        QCOMPARE(window->ProgressBar1->value(), 0);

        // No is queued before the click that asks the reset question; the question is an
        // information dialog, the text stays (one earlier line plus the report), the caption and
        // siblings come back and the window stays hidden.
        ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
        CLICK(FormMain, c.button);
        QCOMPARE(app_->ShownTexts(), QStringList{LauncherResetQuestion(*l)});
        QCOMPARE(int(ui::Dialogs::Instance().Shown().last().type), int(ui::MsgType::Information));
        QCOMPARE(searchLines().size(), 1 + expected.size());
        QCOMPARE(launcher->text(), l->ownName);
        QVERIFY(siblingsEnabled(true));
        QVERIFY(!window->isVisible());

        app_->ClearShown();
        CLICK(FormMain, c.button);
        for (int i = 0; i < c.inputs.size(); ++i)
            TYPE_AND_LEAVE(window, c.inputs[i], c.values[i]);
        CLICK(window, window->SearchButton->objectName());
        // This time Yes clears the search text, and the launcher and its siblings are ready again.
        ui::Dialogs::Instance().QueueAnswer(ui::mrYes);
        CLICK(FormMain, c.button);
        QVERIFY(searchLines().isEmpty());
        QCOMPARE(launcher->text(), l->ownName);
        QVERIFY(siblingsEnabled(true));
    }

    void resetQuestionText()
    {
        // The exact reset question for the full-name launcher, paragraphs split by "\r\n\r\n".
        QCOMPARE(LauncherResetQuestion(*LauncherOf(QStringLiteral("SpedBtnName"))),
                 QStringLiteral("■ - 姓名 -　検索機能をリセットします．\r\n\r\n□ 検索結果等が表示されている場合，消去します．"
                                "\r\n\r\n□ よろしいですか？「いいえ」の場合，追加表示されます．"));
    }

    // An empty part keeps the search from running; a miss leaves the window
    // open with the number, a second miss appends a second block; Cancel
    // keeps the text and makes every launcher of the panel ready.
    void missesAndCancel()
    {
        // The middle part is left empty: the search does not run, the focus moves to that part and
        // the progress stays at zero.
        TRIGGER(FormMain, "NSCSearch");
        CLICK(FormMain, "SpedBtnTel");
        TYPE_AND_LEAVE(FormTel, "MaskEditTel1", "03");
        TYPE_AND_LEAVE(FormTel, "MaskEditTel3", "4567");
        CLICK(FormTel, "SpeedBtnGoSearch");
        QVERIFY(FormTel->MaskEditTel2->hasFocus());
        QVERIFY(searchLines().isEmpty());
        QCOMPARE(FormTel->ProgressBar1->value(), 0);

        // Four digits are typed but the middle part keeps three, so the header shows 03-999-4567.
        TYPE_AND_LEAVE(FormTel, "MaskEditTel2", "9999");
        CLICK(FormTel, "SpeedBtnGoSearch");
        // Three characters at most in the middle part.
        const QStringList miss = notFound(QStringLiteral("★ 検索固定電話番号 [ 03-999-4567 ]"),
                                          QStringLiteral("■ 未（非）登録か又は，- 検索条件（固定電話番号） - が間違っています．．．"));
        // A miss leaves the window open with its parts as they were, so searching again at once
        // appends an identical block.
        QCOMPARE(searchLines(), miss);
        QVERIFY(FormTel->isVisible());
        QCOMPARE(FormTel->MaskEditTel2->text(), QStringLiteral("999"));
        QCOMPARE(FormTel->MaskEditTel3->text(), QStringLiteral("4567"));
        CLICK(FormTel, "SpeedBtnGoSearch");
        QCOMPARE(searchLines(), miss + miss);

        TYPE_AND_LEAVE(FormTel, "MaskEditTel2", "123");
        CLICK(FormTel, "SpeedBtnGoSearch");
        QVERIFY(!FormTel->isVisible());  // 03-123-4567 is Yamada's
        QCOMPARE(searchLines(), miss + miss + reportOf(LandlineSearch("03", "123", "4567")));

        // With No queued, the first click answers the reset question and keeps the text, the
        // second opens the window again.
        ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
        app_->ClearShown();
        CLICK(FormMain, "SpedBtnTel");
        CLICK(FormMain, "SpedBtnTel");
        QVERIFY(FormTel->isVisible());
        TYPE_AND_LEAVE(FormTel, "MaskEditTel1", "99");
        const int before = searchLines().size();
        // Cancel hides the window and empties its inputs, but keeps the search text, restores the
        // caption and enables all three launchers of the panel.
        CLICK(FormTel, "SpeedCancel");
        QVERIFY(!FormTel->isVisible());
        QVERIFY(FormTel->MaskEditTel1->text().isEmpty());
        QCOMPARE(searchLines().size(), before);
        QCOMPARE(FormMain->SpedBtnTel->text(), QStringLiteral("固定TEL番号"));
        for (const char *b : {"SpedBtnName", "SpedBtnTel", "SpedBtnHandy"})
            QVERIFY(button(b)->isEnabled());
    }

    // Enter moves the focus to the next tab stop, the background after the
    // last input, and never searches; the ID window has no such key.
    void enterMovesOn_data()
    {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QString>("opener");
        // The object names the focus should reach in order; Enter is pressed on each but the last.
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("mobile") << "SpedBtnHandy" << "NSCSearch"
                                << QStringList{"MaskEditHandy1", "MaskEditHandy2", "MaskEditHandy3", "Panel1"};
        QTest::newRow("schedule by name") << "SpeedBtnNe" << "NSchedule"
                                          << QStringList{"EditFindHead", "EditFindTail", "Panel1"};
        // The ID window has no such key: Enter leaves the focus on EditGetID.
        QTest::newRow("schedule by ID") << "SpeedBtnId" << "NSchedule" << QStringList{"EditGetID", "EditGetID"};
    }
    void enterMovesOn()
    {
        QFETCH(QString, launcher);
        QFETCH(QString, opener);
        QFETCH(QStringList, stops);
        TRIGGER(FormMain, opener);
        CLICK(FormMain, launcher);
        ui::TForm *window = SearchWindowOf(*LauncherOf(launcher));
        // Every input gets a value first, so a search would run if Enter started one; the empty
        // search text after the loop shows none did.
        for (QLineEdit *input : window->findChildren<QLineEdit *>())
            if (input->objectName().startsWith(QLatin1String("Mask")) || input->objectName().startsWith(QLatin1String("Edit")))
                input->setText(QStringLiteral("9"));
        // Enter is pressed stops.size() - 1 times, checking the focus before each press.
        for (int i = 0; i + 1 < stops.size(); ++i) {
            QCOMPARE(window->focusWidget()->objectName(), stops[i]);
            QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(window->focusWidget()->objectName(), stops.last());
        QVERIFY(searchLines().isEmpty());
        QVERIFY(window->isVisible());
    }

    // Two employees of one name: the first in key order; a quote in a name.
    void namesFoundLiterally()
    {
        TRIGGER(FormMain, "NSchedule");
        CLICK(FormMain, "SpeedBtnNe");
        TYPE_AND_LEAVE(FormSearch1, "EditFindHead", "田中");
        TYPE_AND_LEAVE(FormSearch1, "EditFindTail", "実");
        CLICK(FormSearch1, "SpeedBtnSearch");
        // KA000001 and A000004 share a name; the schedule search reports A000004, which comes
        // first by key although it was seeded later.
        QCOMPARE(searchLines(), reportOf(ScheduleSearchByName(QStringLiteral("田中"), QStringLiteral("実"))));
        // The summary lines of A000004 (no master block in this search).
        QVERIFY(searchLines().contains(QStringLiteral("□□□□□□□□□□ [ 田中 実 ] 勤務スケジュール情報 □□□□□□□□□□")));
        QVERIFY(searchLines().contains(QStringLiteral("■■□ 田中 実  ＜勤務表＞")));
        QVERIFY(!FormSearch1->isVisible());

        // The picture menu stays locked while a panel is shown; its reset frees it.
        QVERIFY(!FormMain->Item(QStringLiteral("NSCSearch"))->isEnabled());
        TRIGGER(FormMain, "NReset");
        QVERIFY(searchLines().isEmpty());
        TRIGGER(FormMain, "NSCSearch");
        CLICK(FormMain, "SpedBtnName");
        TYPE_AND_LEAVE(FormFullName, "EditFindHead", "田中");
        TYPE_AND_LEAVE(FormFullName, "EditFindTail", "実");
        CLICK(FormFullName, "SpeedBtnSearch");
        // The full-name search also picks A000004 over KA000001.
        QVERIFY(searchLines().contains(QStringLiteral("★ 検索管理ID [ A000004 ]")));
        QVERIFY(!searchLines().contains(QStringLiteral("★ 検索管理ID [ KA000001 ]")));
        // Yes resets the launcher on the first click and clears the text; the second click opens
        // the window again.
        ui::Dialogs::Instance().QueueAnswer(ui::mrYes);
        CLICK(FormMain, "SpedBtnName");
        CLICK(FormMain, "SpedBtnName");
        // A quote in a name is searched literally: A000005 is found and its name appears in the
        // banner as typed.
        TYPE_AND_LEAVE(FormFullName, "EditFindHead", "O'Neil");
        TYPE_AND_LEAVE(FormFullName, "EditFindTail", "Pat");
        CLICK(FormFullName, "SpeedBtnSearch");
        QVERIFY(!FormFullName->isVisible());
        QVERIFY(searchLines().contains(QStringLiteral("★ 検索管理ID [ A000005 ]")));
        QVERIFY(searchLines().contains(
            QStringLiteral("□□□□□□□□□□ 検索条件 [ O'Neil Pat ] に関するマスタ登録データ表示 □□□□□□□")));
    }

    // The counts, and a step of the ladder with its one message.
    void statusGauges()
    {
        TRIGGER(FormMain, "NDBStatus");
        QVERIFY(app_->ShownTexts().isEmpty());
        // With the six fixture employees the count reads 6 and gauge A's maximum is 120.
        QCOMPARE(FormMain->PnlA2->Caption(), QStringLiteral("6"));
        QCOMPARE(FormMain->CGaugeA->MaxValue(), 120);
        QVERIFY(FormMain->CGaugeC->isVisible());
        // N55 hides gauge C.
        TRIGGER(FormMain, "N55");
        QVERIFY(!FormMain->CGaugeC->isVisible());

        // 144 more employees with keys SA000000 to SA000143, zero-padded to six digits, bring the
        // total to 150.
        QList<seed::Employee> more;
        for (int i = 0; i < 144; ++i)
            more << employee(QStringLiteral("SA%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("姓"), QStringLiteral("名"));
        app_->Seed(more);
        TRIGGER(FormMain, "NDBStatus");
        // Reaching 150 moves gauge A one step up its ladder: exactly one step message is shown and
        // the maxima become 300, 360 and 1000.
        QCOMPARE(app_->ShownTexts(), QStringList{GaugeStepMessage(1)});
        QCOMPARE(FormMain->PnlA2->Caption(), QStringLiteral("150"));
        QCOMPARE(FormMain->PnlB2->Caption(), QStringLiteral("0"));
        QCOMPARE(FormMain->PnlC2->Caption(), QStringLiteral("150"));
        QCOMPARE(FormMain->CGaugeA->MaxValue(), 300);
        QCOMPARE(FormMain->CGaugeA->Progress(), 150);
        QCOMPARE(FormMain->CGaugeB->MaxValue(), 360);
        QCOMPARE(FormMain->CGaugeC->MaxValue(), 1000);
    }

    // "全て選択" and "コピー" put the plain search text on the clipboard; the
    // copy item keeps its mark from then on.
    void selectAllAndCopy()
    {
        TRIGGER(FormMain, "NIDSearch");
        // An ID with markup makes the copied text show whether markup is kept as typed.
        TYPE_AND_LEAVE(FormMain, "EditGetID", "<i>y</i>");
        CLICK(FormMain, "SpedBtnStart");
        QVERIFY(!FormMain->Item(QStringLiteral("NpopCopy"))->isChecked());
        TRIGGER(FormMain, "NselectAll");
        TRIGGER(FormMain, "NpopCopy");
        // The clipboard holds the plain search text, lines joined by "\n", with the tags of the ID
        // kept literally.
        QCOMPARE(QApplication::clipboard()->text(), searchLines().join(QLatin1Char('\n')));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("[ <i>y</i> ]")));
        QVERIFY(FormMain->Item(QStringLiteral("NpopCopy"))->isChecked());
        // The copy item's check mark stays after N55 as well.
        TRIGGER(FormMain, "N55");
        QVERIFY(FormMain->Item(QStringLiteral("NpopCopy"))->isChecked());
    }

    // Not ready: the message and no report form; ready: one detail band per
    // line, the form kept and every print from the first line; a printer that
    // cannot be opened: the print error. The item is usable again each time.
    void linePrint()
    {
        TRIGGER(FormMain, "NIDSearch");
        // Without a ready printer the print only shows the message: no report form is created and
        // the item stays usable.
        TRIGGER(FormMain, "NprintOut");
        QCOMPARE(app_->ShownTexts(), QStringList{kPrinterNotReady});
        QVERIFY(!QRListFormLinePrn);
        QCOMPARE(int(FormMain->LinePrnCreated), 0);
        QVERIFY(FormMain->Item(QStringLiteral("NprintOut"))->isEnabled());

        // Cancel in the printer set-up shows the same message and leaves the printer not ready;
        // makePrinterReady then answers OK.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        app_->ClearShown();
        TRIGGER(FormMain, "NprinterSet");
        QCOMPARE(app_->ShownTexts(), QStringList{kPrinterNotReady});
        makePrinterReady();

        // An unknown ID gives the not-found block, which is what gets printed.
        TYPE_AND_LEAVE(FormMain, "EditGetID", "Z9");
        CLICK(FormMain, "SpedBtnStart");
        const QString pdf = pdfPath("line.pdf");
        // Printing goes to this PDF file instead of a device.
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        app_->ClearShown();
        TRIGGER(FormMain, "NprintOut");
        QVERIFY(app_->ShownTexts().isEmpty());
        QVERIFY(QRListFormLinePrn);
        QCOMPARE(int(FormMain->LinePrnCreated), 1);
        QCOMPARE(QRListFormLinePrn->Tag, 10);
        QCOMPARE(PdfPageCount(pdf), 1);
        const QString text = PdfText(pdf);
        for (const QString &fragment : {QStringLiteral("★ 検索管理ID [ Z9 ]"), QStringLiteral("--- Reset try！---"),
                                     QStringLiteral("- Print Out Document Finished -"), QStringLiteral("print_")})
            QVERIFY2(text.contains(fragment), qPrintable(fragment));
        // The print runs from the first line: the ID header comes before the reset hint.
        QVERIFY(text.indexOf(QStringLiteral("Z9")) < text.indexOf(QStringLiteral("Reset try")));

        // A second print with more lines reuses the form and starts at line 1.
        TQRListFormLinePrn *form = QRListFormLinePrn;
        // Both the search text and the old PDF go first, so the second PDF holds only what the
        // second print wrote.
        FormMain->RichEditSearch->clear();
        QFile::remove(pdf);
        TRIGGER(FormMain, "NprintOut");
        QCOMPARE(QRListFormLinePrn, form);
        QCOMPARE(QRListFormLinePrn->Tag, 0);
        QVERIFY(!PdfText(pdf).contains(QStringLiteral("Z9")));
        QVERIFY(PdfText(pdf).contains(QStringLiteral("- Print Out Document Finished -")));

        // A PDF path in a folder that does not exist makes the print fail, which shows the print
        // error; the item stays usable.
        host::SetPdfOutput(pdfPath("no/such/folder/line.pdf").toLocal8Bit().constData());
        TRIGGER(FormMain, "NprintOut");
        QCOMPARE(app_->ShownTexts(), QStringList{QStringLiteral("▼ 印刷実行時エラー！．．．開発元にご連絡ください．")});
        QVERIFY(FormMain->Item(QStringLiteral("NprintOut"))->isEnabled());
    }

    // The viewer shows a plain copy; alignment brings the search text back
    // over edits; font and colours stay for the next show; its print prints
    // the search text, not the view.
    void viewer()
    {
        TRIGGER(FormMain, "NIDSearch");
        TYPE_AND_LEAVE(FormMain, "EditGetID", "A000001");
        CLICK(FormMain, "SpedBtnStart");
        const QString search = searchLines().join(QLatin1Char('\n'));
        // N53 opens the viewer beside the main window with a copy of the search text, its first
        // line centred.
        TRIGGER(FormMain, "N53");
        QVERIFY(FormEditor->isVisible());
        QVERIFY(FormMain->isVisible());
        QCOMPARE(FormEditor->RichEdit1->toPlainText(), search);
        QCOMPARE(FormEditor->RichEdit1->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);

        // Text typed into the viewer changes only the view: N6 prints the search text without it.
        FormEditor->RichEdit1->setFocus();
        QTest::keyClicks(FormEditor->RichEdit1, QStringLiteral("edited"));
        QVERIFY(FormEditor->RichEdit1->toPlainText() != search);
        makePrinterReady();
        const QString pdf = pdfPath("viewer.pdf");
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        TRIGGER(FormEditor, "N6");
        QVERIFY(PdfText(pdf).contains(QStringLiteral("★ 検索管理ID [ A000001 ]")));
        QVERIFY(!PdfText(pdf).contains(QStringLiteral("edited")));

        // Left1 brings the search text back over the edit and aligns left; after Clear, Right1
        // brings it back again.
        TRIGGER(FormEditor, "Left1");
        QCOMPARE(FormEditor->RichEdit1->toPlainText(), search);
        QCOMPARE(FormEditor->RichEdit1->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
        TRIGGER(FormEditor, "Clear");
        QVERIFY(FormEditor->RichEdit1->toPlainText().isEmpty());
        TRIGGER(FormEditor, "Right1");
        QCOMPARE(FormEditor->RichEdit1->toPlainText(), search);

        // The font and colour dialogs take queued answers; FontColor1 sets the text colour and
        // Editor1 the background.
        QFont big(QStringLiteral("IPAPGothic"));
        big.setPointSize(20);
        ui::Dialogs::Instance().QueueFont(big);
        TRIGGER(FormEditor, "FontSize1");
        ui::Dialogs::Instance().QueueColor(QColor(200, 0, 0));
        TRIGGER(FormEditor, "FontColor1");
        ui::Dialogs::Instance().QueueColor(QColor(0, 0, 200));
        TRIGGER(FormEditor, "Editor1");
        // One colour dialog for both: it opens on the colour chosen last.
        QCOMPARE(ui::Dialogs::Instance().Shown().last().text, QColor(200, 0, 0).name());
        // Queued with false; the checks after the reopen show the background still the blue chosen
        // before.
        ui::Dialogs::Instance().QueueColor(QColor(1, 2, 3), false);
        TRIGGER(FormEditor, "Editor1");

        // HomeBack1 hides the viewer and empties it; the main text is cleared so the reopened
        // viewer shows nothing.
        TRIGGER(FormEditor, "HomeBack1");
        QVERIFY(!FormEditor->isVisible());
        QVERIFY(FormEditor->RichEdit1->toPlainText().isEmpty());
        FormMain->RichEditSearch->clear();
        TRIGGER(FormMain, "N53");
        QVERIFY(FormEditor->RichEdit1->toPlainText().isEmpty());
        // Font size, text and background colours and right alignment outlast the hide and show.
        QCOMPARE(FormEditor->RichEdit1->font().pointSize(), 20);
        QCOMPARE(FormEditor->RichEdit1->palette().color(QPalette::Text), QColor(200, 0, 0));
        QCOMPARE(FormEditor->RichEdit1->palette().color(QPalette::Base), QColor(0, 0, 200));
        QCOMPARE(FormEditor->Alignment(), Qt::AlignRight);
        TRIGGER(FormEditor, "Exit");
        QVERIFY(!FormEditor->isVisible());
    }

    // A table that fails during a search from a window: the six tables are
    // closed, the protection message shown, the window hidden, and the
    // connection step runs again, leaving every table open and unfiltered.
    void recoveryFromASearchWindow()
    {
        TRIGGER(FormMain, "NSchedule");
        CLICK(FormMain, "SpeedBtnId");
        TYPE_AND_LEAVE(FormSearch2, "EditGetID", "A000001");
        // One employee table is closed before the search so the search fails while reading it.
        DataModule1->kovsystemdb23->Close();
        CLICK(FormSearch2, "SpeedBtnSearch");
        // Only the protection message is shown; the window hides, the main window stays and the
        // connection is marked down.
        QCOMPARE(app_->ShownTexts(), QStringList{kProtection});
        QVERIFY(!FormSearch2->isVisible());
        QVERIFY(FormMain->isVisible());
        QCOMPARE(int(FormMain->DbConnected), 0);
        // The tables without hours are closed; kovsystemdb25 stays open, and the launcher still
        // reads Reset.
        for (db::TTable *t : core::TEmployeeTables::Current().WithoutHours())
            QVERIFY2(!t->Active(), qPrintable(t->TableName()));
        QVERIFY(DataModule1->kovsystemdb25->Active());
        QCOMPARE(FormMain->SpeedBtnId->text(), QStringLiteral("Reset"));
        QVERIFY(FormMain->TimerDBcon->Enabled());

        // The timer's handler is called directly so the connection step runs without waiting for
        // the timer.
        FormMain->TimerDBconTimer();
        QCOMPARE(int(FormMain->DbConnected), 1);
        for (db::TTable *t : core::TEmployeeTables::Current().WithoutHours()) {
            QVERIFY2(t->Active(), qPrintable(t->TableName()));
            QVERIFY2(!t->Filtered(), qPrintable(t->TableName()));
        }
        FormMain->RichEditSearch->clear();
        // Yes resets the launcher, the second click reopens the window, and the same search now
        // gives the full report.
        ui::Dialogs::Instance().QueueAnswer(ui::mrYes);
        CLICK(FormMain, "SpeedBtnId");
        CLICK(FormMain, "SpeedBtnId");
        TYPE_AND_LEAVE(FormSearch2, "EditGetID", "A000001");
        CLICK(FormSearch2, "SpeedBtnSearch");
        QCOMPARE(searchLines(), reportOf(ScheduleSearchById(QStringLiteral("A000001"))));
    }

    // The direct ID search's own failure message; the main window hides and
    // shows again, so the connection step starts at once.
    void recoveryFromTheDirectIdSearch()
    {
        TRIGGER(FormMain, "NIDSearch");
        TYPE_AND_LEAVE(FormMain, "EditGetID", "A000001");
        // The timer is turned off first, so its being enabled afterwards shows that the failure
        // started the connection step.
        DataModule1->kovsystemdb22->Close();
        FormMain->TimerDBcon->SetEnabled(false);
        CLICK(FormMain, "SpedBtnStart");
        QCOMPARE(app_->ShownTexts(), QStringList{kConnectOut});
        QVERIFY(FormMain->isVisible());
        QCOMPARE(int(FormMain->DbConnected), 0);
        QVERIFY(FormMain->TimerDBcon->Enabled());
        // The search text still holds the master trailer line and the panel is left in its done
        // state.
        QVERIFY(searchLines().contains(QStringLiteral("--- PRIVATE DATA THE END！---")));
        QVERIFY(!FormMain->SpedBtnStart->isEnabled());
        QVERIFY(FormMain->SpedBtnReset->isEnabled());
        QVERIFY(!FormMain->EditGetID->isEnabled());
        QVERIFY(!FormMain->ProgressBar1->isVisible());
        // The connection step reopens the closed table and leaves kovsystemdb01 unfiltered.
        FormMain->TimerDBconTimer();
        QCOMPARE(int(FormMain->DbConnected), 1);
        QVERIFY(DataModule1->kovsystemdb22->Active());
        QVERIFY(!DataModule1->kovsystemdb01->Filtered());
    }
};

// The moc output is included here because the Q_OBJECT class is declared in this source file.
TEST_MAIN(TestSearchWindows)
#include "tst_search_windows.moc"
