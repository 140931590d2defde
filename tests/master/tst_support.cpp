// The phone number entry assist: the part checks, the byte limit while typing,
// the SET writes into the master record buffer, and the reset on closing.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "tst_mmasta_fixture.h"
#include "core/UnitDataModule.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "master/UnitMmasta.h"
#include "master/UnitSupport.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"

namespace {

// The only message the length check shows: every refused row in leavingPart and typingHasNoLimit
// expects exactly this one text, and an accepted part expects no message at all.
const QString kWrongLength = QStringLiteral("桁数が違います．．．");
// Written into every phone field of the fixture's employee, so a field that still holds it after a
// step was not changed by that step.
const QString kMarker = QStringLiteral("Nothing");
// The three master fields the assist writes, in the group order Tel, Fax, Handy; tests loop over
// all of them to prove that only the intended field changed.
const QStringList kPhoneFields{QStringLiteral("電話番号"), QStringLiteral("FAX番号"), QStringLiteral("携帯番号")};

db::TTable *master() { return DataModule1->kovsystemdb01; }

// Reads the table's current record buffer, so it also sees values that a SET left unposted in Edit
// or Insert state, not only what the file holds.
QString field(const QString &name) { return master()->FieldByName(name).AsString(); }

// A connected program with one registered employee as the current master record.
struct Fixture {
    TestApp app;
    // Passing false leaves the master table without rows, which is the case
    // setOnAnEmptyMasterStartsTheNewRow needs.
    explicit Fixture(bool withRow = true)
    {
        app.Start();
        app.Connect();
        if (withRow) {
            seed::Employee e;
            e.id = QStringLiteral("A000001");
            // Each of the three phone fields starts as the marker, so each test can compare
            // against one known value.
            for (const QString &f : kPhoneFields)
                e.With(f, kMarker);
            app.Seed({e});
        }
        // Drops the messages recorded during start-up and seeding, so ShownTexts in a test holds
        // only what that test triggered.
        app.ClearShown();
    }
    // As the master form's "Support" button does.
    void OpenFromMaster()
    {
        // Mode 3 is the mode these tests treat as opened from the master form; with the default 0,
        // SET still moves the focus but writes nothing (see setInIdleModeWritesNothing).
        FormSupport->SupportMode = 3;
        FormSupport->Show();
    }
};

// Looks a part up by object name and gives null when no such child exists, which windowAsDesigned
// checks before using the result.
QLineEdit *part(const QString &name) { return FormSupport->findChild<QLineEdit *>(name); }
QWidget *control(const QString &name) { return FormSupport->findChild<QWidget *>(name); }

// Names are built as MaskEdit + group + 1 to 3, so group "Tel" fills MaskEditTel1 to MaskEditTel3;
// parts.value(i) gives an empty string for a missing index, so a shorter list empties the
// remaining parts.
void fill(const QString &group, const QStringList &parts)
{
    for (int i = 0; i < 3; ++i)
        part(QStringLiteral("MaskEdit%1%2").arg(group).arg(i + 1))->setText(parts.value(i));
}

// The next control that Tab reaches (the hyphen labels are in the chain but take no focus).
QWidget *nextTabStop(QWidget *w)
{
    // The do-while steps at least once, so the starting widget is never returned; Qt's focus chain
    // wraps around, so the loop ends as long as the window holds any widget with Qt::TabFocus.
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

}  // namespace

class TestSupport : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before each test function and each data row, so no dialog text carries over
    // from one case to the next.
    void init() { ui::Dialogs::Instance().ClearShown(); }

    void windowAsDesigned();
    void showFocusesFirstPart();

    void leavingPart_data();
    void leavingPart();
    void typingHasNoLimit_data();
    void typingHasNoLimit();
    void keypadEntryFillsLandline();
    void unstorablePasteTakenBack_data();
    void unstorablePasteTakenBack();

    void setWritesField_data();
    void setWritesField();
    void setWithEmptyPartOnlyMovesFocus_data();
    void setWithEmptyPartOnlyMovesFocus();
    void setInIdleModeWritesNothing();
    void setWhileInsertingStaysInserting();
    void setOpensClosedTable();
    void setOnAnEmptyMasterStartsTheNewRow();
    void setFailureRunsRecovery();

    void closingResets_data();
    void closingResets();
    void nothingTypedForTheEmployeeBeforeComesBack_data();
    void nothingTypedForTheEmployeeBeforeComesBack();
};

void TestSupport::windowAsDesigned()
{
    Fixture f;
    QCOMPARE(FormSupport->Caption(), QStringLiteral("電話入力補助"));
    QVERIFY(FormSupport->windowFlags() & Qt::WindowStaysOnTopHint);
    // No OpenFromMaster has run here, so the mode is still its initial value.
    QCOMPARE(FormSupport->SupportMode, short(0));
    QCOMPARE(FormSupport->GroupBoxTel->title(), QStringLiteral("電話番号 [3]-[3]-[4]"));
    QCOMPARE(FormSupport->GroupBoxFax->title(), QStringLiteral("FAX番号 [3]-[3]-[4]"));
    QCOMPARE(FormSupport->GroupBoxHandy->title(), QStringLiteral("携帯番号 [3]-[4]-[4]"));
    for (QPushButton *b : {FormSupport->BitBtnTel, FormSupport->BitBtnFax, FormSupport->BitBtnHandy}) {
        QCOMPARE(b->text(), QStringLiteral("SET"));
        QCOMPARE(b->toolTip(), QStringLiteral("テンキー入力厳守！"));
    }
    QCOMPARE(FormSupport->BitBtnExit->text(), QStringLiteral("EXIT"));
    QCOMPARE(FormSupport->BitBtnExit->toolTip(), QStringLiteral("補助機能終了"));

    // Required lengths are in bytes, not characters; only the Handy group differs, with four in
    // its middle part instead of three.
    const QList<QPair<QString, int>> lengths{{"MaskEditTel1", 3},   {"MaskEditTel2", 3},   {"MaskEditTel3", 4},
                                             {"MaskEditFax1", 3},   {"MaskEditFax2", 3},   {"MaskEditFax3", 4},
                                             {"MaskEditHandy1", 3}, {"MaskEditHandy2", 4}, {"MaskEditHandy3", 4}};
    for (const auto &l : lengths) {
        QVERIFY2(part(l.first), qPrintable(l.first));
        QCOMPARE(FormSupport->RequiredLength(part(l.first)), l.second);
    }

    // Tab order: each group's parts and SET, EXIT last.
    const QStringList order{"MaskEditTel1",   "MaskEditTel2",   "MaskEditTel3", "BitBtnTel",      "MaskEditFax1",
                            "MaskEditFax2",   "MaskEditFax3",   "BitBtnFax",    "MaskEditHandy1", "MaskEditHandy2",
                            "MaskEditHandy3", "BitBtnHandy",    "BitBtnExit"};
    // Each adjacent pair is checked in turn, so one control out of place fails at its own step;
    // what follows EXIT is not checked.
    for (int i = 0; i + 1 < order.size(); ++i)
        QCOMPARE(nextTabStop(control(order[i]))->objectName(), order[i + 1]);

    // Placed once at creation, 70 pixels above the screen's middle.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Integer division centres the window and then lifts it; for example a 1920x1080 screen and a
    // 400x300 window give ((1920-400)/2, (1080-300)/2 - 70) = (760, 320).
    QCOMPARE(FormSupport->pos(), QPoint((screen.width() - FormSupport->width()) / 2,
                                        (screen.height() - FormSupport->height()) / 2 - 70));

    // Screenshots are taken only when SUPPORT_GRAB names a file; the second image goes to the same
    // path with .png replaced by -large.png, at one and a half times the size.
    const QString grab = qEnvironmentVariable("SUPPORT_GRAB");
    if (!grab.isEmpty()) {
        fill(QStringLiteral("Tel"), {"090", "123", "4567"});
        // A full-width middle part is included so the image shows mixed-width input.
        fill(QStringLiteral("Handy"), {"090", "１２", "5678"});
        FormSupport->Show();
        FormSupport->grab().save(grab);
        FormSupport->resize(FormSupport->width() * 3 / 2, FormSupport->height() * 3 / 2);
        FormSupport->grab().save(QString(grab).replace(QStringLiteral(".png"), QStringLiteral("-large.png")));
    }
}

void TestSupport::showFocusesFirstPart()
{
    Fixture f;
    f.OpenFromMaster();
    // Opening from the master form puts the focus on the first landline part.
    QCOMPARE(FormSupport->focusWidget(), static_cast<QWidget *>(FormSupport->MaskEditTel1));
}

void TestSupport::leavingPart_data()
{
    QTest::addColumn<QString>("partName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");   // where the user moves the focus
    QTest::addColumn<QString>("focused");  // where it ends
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QStringList>("messages");

    // Every refused row expects this single message, the part's text emptied, and the focus kept
    // in the part.
    const QStringList refused{kWrongLength};
    QTest::newRow("empty passes") << "MaskEditTel1" << "" << "BitBtnExit" << "BitBtnExit" << "" << QStringList();
    // An empty third part passes and does not trigger the jump to SET: the focus goes where the
    // user moved it.
    QTest::newRow("empty third part stays away from SET")
        << "MaskEditTel3" << "" << "MaskEditFax1" << "MaskEditFax1" << "" << QStringList();
    QTest::newRow("right length passes") << "MaskEditTel1" << "090" << "BitBtnExit" << "BitBtnExit" << "090"
                                         << QStringList();
    QTest::newRow("letters of the right length pass")
        << "MaskEditFax2" << "abc" << "BitBtnExit" << "BitBtnExit" << "abc" << QStringList();
    // A third part of the right length sends the focus to its own group's SET whatever the user
    // picked; here a move to MaskEditHandy1 ends on BitBtnTel.
    QTest::newRow("third part: on to its SET") << "MaskEditTel3" << "4567" << "MaskEditHandy1" << "BitBtnTel"
                                               << "4567" << QStringList();
    QTest::newRow("third mobile part: on to its SET")
        << "MaskEditHandy3" << "5678" << "BitBtnExit" << "BitBtnHandy" << "5678" << QStringList();
    QTest::newRow("short first part refused") << "MaskEditTel1" << "09" << "MaskEditTel2" << "MaskEditTel1" << ""
                                              << refused;
    QTest::newRow("short third part refused") << "MaskEditFax3" << "123" << "BitBtnFax" << "MaskEditFax3" << ""
                                              << refused;
    QTest::newRow("three in a four-byte mobile part refused")
        << "MaskEditHandy2" << "123" << "MaskEditHandy3" << "MaskEditHandy2" << "" << refused;
    // A full-width digit counts as two bytes: "１２" is 2+2 = 4 and fills a four-byte part, "１2" is
    // 2+1 = 3, a lone "１" is 2 and fails a three-byte part, "１２３" is 6 and fails a four-byte part.
    QTest::newRow("two full-width digits fill four bytes")
        << "MaskEditHandy3" << "１２" << "BitBtnExit" << "BitBtnHandy" << "１２" << QStringList();
    QTest::newRow("full-width and half-width make three")
        << "MaskEditTel2" << "１2" << "BitBtnExit" << "BitBtnExit" << "１2" << QStringList();
    QTest::newRow("one full-width digit is two bytes: refused")
        << "MaskEditTel1" << "１" << "BitBtnExit" << "MaskEditTel1" << "" << refused;
    // A part longer than required is refused as well, and the test expects it emptied rather than
    // trimmed.
    QTest::newRow("long first part refused") << "MaskEditTel1" << "0901" << "MaskEditTel2" << "MaskEditTel1" << ""
                                             << refused;
    QTest::newRow("three full-width digits in a four-byte part refused")
        << "MaskEditTel3" << "１２３" << "BitBtnTel" << "MaskEditTel3" << "" << refused;
}

void TestSupport::leavingPart()
{
    QFETCH(QString, partName);
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(QString, focused);
    QFETCH(QString, textAfter);
    QFETCH(QStringList, messages);
    Fixture f;
    f.OpenFromMaster();
    // The focus comparisons below depend on the window being active, so activation is checked
    // first.
    QVERIFY(ActivateWindow(FormSupport));
    QLineEdit *edit = part(partName);
    // The text is set before the part takes the focus; the leave check runs only once the focus
    // moves away.
    edit->setText(text);
    edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));

    // MouseFocusReason stands for the user clicking the target, and the leave check runs as the
    // focus leaves edit.
    control(target)->setFocus(Qt::MouseFocusReason);

    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(f.app.ShownTexts(), messages);
    QCOMPARE(edit->text(), textAfter);
    // Leaving a part never touches the record: the table stays in Browse and every phone field
    // keeps the marker.
    QCOMPARE(master()->GetState(), db::TTable::State::Browse);
    for (const QString &name : kPhoneFields)
        QCOMPARE(field(name), kMarker);
}

void TestSupport::typingHasNoLimit_data()
{
    QTest::addColumn<QString>("partName");
    QTest::addColumn<QStringList>("input");  // commits in order, as the input method sends them
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");  // by the check on leaving the part
    QTest::newRow("full-width beyond four bytes") << "MaskEditTel3" << QStringList{"１", "２", "３"} << "１２３" << false;
    QTest::newRow("a fourth half-width digit") << "MaskEditTel1" << QStringList{"0", "9", "0", "1"} << "0901" << false;
    // "12" is two bytes and "３４" four, giving six bytes in a four-byte part, and the whole second
    // commit is still taken in.
    QTest::newRow("a commit past the length") << "MaskEditHandy2" << QStringList{"12", "３４"} << "12３４" << false;
    QTest::newRow("two full-width digits fill four bytes") << "MaskEditFax3" << QStringList{"１", "２"} << "１２"
                                                           << true;
}

// Nothing typed is cut off: a part that is too long is refused when it is
// left, never silently shortened to a length that passes.
void TestSupport::typingHasNoLimit()
{
    QFETCH(QString, partName);
    QFETCH(QStringList, input);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Fixture f;
    f.OpenFromMaster();
    QVERIFY(ActivateWindow(FormSupport));
    QLineEdit *edit = part(partName);
    edit->setFocus();
    // Each string arrives as an input method commit rather than key presses, and none of it is cut
    // short while typing.
    for (const QString &s : input)
        CommitText(edit, s);
    QCOMPARE(edit->text(), typed);

    // Moving the focus to EXIT runs the leave check on everything typed.
    FormSupport->BitBtnExit->setFocus(Qt::MouseFocusReason);
    QCOMPARE(f.app.ShownTexts(), accepted ? QStringList() : QStringList{kWrongLength});
    QCOMPARE(edit->text(), accepted ? typed : QString());
}

void TestSupport::unstorablePasteTakenBack_data()
{
    QTest::addColumn<QString>("partName");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");     // the part's text after the paste
    QTest::addColumn<QString>("refusal");  // what is shown
    // Builds the expected refusal, with the offending character written as <U+XXXX> and the
    // field's name appended.
    const auto refusal = [](const QString &text, const QString &field) {
        return QStringLiteral("'%1' には使用できない文字が含まれています（項目：%2）").arg(text, field);
    };
    // A trailing line break, as a copied spreadsheet cell brings, is dropped: "090\r\n" leaves
    // "090" and shows no refusal.
    QTest::newRow("a cell with its line break") << "MaskEditTel1" << QStringLiteral("090\r\n") << "090" << QString();
    QTest::newRow("line break inside") << "MaskEditTel1" << QStringLiteral("0\n3") << ""
                                       << refusal(QStringLiteral("0<U+000A>3"), QStringLiteral("電話番号"));
    QTest::newRow("line separator") << "MaskEditFax3" << QStringLiteral("12\u202834") << ""
                                    << refusal(QStringLiteral("12<U+2028>34"), QStringLiteral("FAX番号"));
    QTest::newRow("right-to-left override") << "MaskEditHandy2" << QStringLiteral("\u202E1234") << ""
                                            << refusal(QStringLiteral("<U+202E>1234"), QStringLiteral("携帯番号"));
}

// The parts are written into the master record: a paste that brings a
// character no stored text may hold is taken back as it comes, so that it
// neither passes the length check nor reaches the record, and the field's
// refusal is shown once the paste is over. Line breaks round a paste are
// dropped.
void TestSupport::unstorablePasteTakenBack()
{
    QFETCH(QString, partName);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    Fixture f;
    f.OpenFromMaster();
    QVERIFY(ActivateWindow(FormSupport));
    QLineEdit *edit = part(partName);
    edit->setFocus();
    QGuiApplication::clipboard()->setText(pasted);

    // Ctrl+V pastes the clipboard text set above into the focused part.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(edit->text(), text);
    // The refusal is not shown while the paste is being handled; it only appears after pending
    // events run, so nothing may be recorded yet.
    QVERIFY(f.app.ShownTexts().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(f.app.ShownTexts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    // After the refusal the focus is still on the part, so the user can type again straight away.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
}

void TestSupport::keypadEntryFillsLandline()
{
    Fixture f;
    f.OpenFromMaster();
    QVERIFY(ActivateWindow(FormSupport));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(FormSupport->MaskEditTel1));
    QSignalSpy returns(FormSupport->MaskEditTel1, &QLineEdit::returnPressed);

    QTest::keyClicks(FormSupport->MaskEditTel1, QStringLiteral("090"));
    // Keypad Enter in a part moves to the next part, and the spy's zero count shows the key never
    // reaches the line edit as a return press.
    QTest::keyClick(FormSupport->MaskEditTel1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(FormSupport->MaskEditTel2));
    QCOMPARE(returns.count(), 0);  // swallowed

    QTest::keyClicks(FormSupport->MaskEditTel2, QStringLiteral("123"));
    QTest::keyClick(FormSupport->MaskEditTel2, Qt::Key_Return);
    QTest::keyClicks(FormSupport->MaskEditTel3, QStringLiteral("4567"));
    QTest::keyClick(FormSupport->MaskEditTel3, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(FormSupport->BitBtnTel));
    // Reaching SET by Enter writes nothing; the field keeps the marker until SET itself is
    // pressed.
    QCOMPARE(field(QStringLiteral("電話番号")), kMarker);

    // Enter on the focused SET presses it.
    QTest::keyClick(FormSupport->BitBtnTel, Qt::Key_Enter, Qt::KeypadModifier);
    // SET joins the three parts with hyphens, "090", "123" and "4567" giving "090-123-4567", and
    // then moves the focus to the fax group's first part.
    QCOMPARE(field(QStringLiteral("電話番号")), QStringLiteral("090-123-4567"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(FormSupport->MaskEditFax1));
    QVERIFY(f.app.ShownTexts().isEmpty());
}

void TestSupport::setWritesField_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("next");
    // The next column is where SET leaves the focus: the following group's first part, or EXIT
    // after the last group.
    QTest::newRow("landline") << "Tel" << QStringList{"045", "123", "4567"} << "電話番号" << "045-123-4567"
                              << "MaskEditFax1";
    QTest::newRow("fax, letters") << "Fax" << QStringList{"abc", "def", "ghij"} << "FAX番号" << "abc-def-ghij"
                                  << "MaskEditHandy1";
    // Three, four and four characters plus two hyphens make 13 characters in all.
    QTest::newRow("mobile: 13 characters") << "Handy" << QStringList{"090", "1234", "5678"} << "携帯番号"
                                           << "090-1234-5678" << "BitBtnExit";
    // A full-width part is stored exactly as typed, with no conversion to half-width.
    QTest::newRow("mobile, full-width part") << "Handy" << QStringList{"090", "１２", "5678"} << "携帯番号"
                                             << "090-１２-5678" << "BitBtnExit";
}

void TestSupport::setWritesField()
{
    QFETCH(QString, group);
    QFETCH(QStringList, parts);
    QFETCH(QString, fieldName);
    QFETCH(QString, value);
    QFETCH(QString, next);
    Fixture f;
    // The database file's bytes are read before anything happens, so the test can prove SET wrote
    // nothing to disk.
    const QByteArray fileBefore = f.app.ReadFile(QStringLiteral("kovsystemdb01.db"));
    f.OpenFromMaster();
    fill(group, parts);

    // The button name is built from the group, for example "BitBtnFax".
    QTest::mouseClick(control(QStringLiteral("BitBtn") + group), Qt::LeftButton);

    QCOMPARE(field(fieldName), value);
    for (const QString &other : kPhoneFields)
        if (other != fieldName)
            QCOMPARE(field(other), kMarker);
    // The key field is unchanged, so SET edited the existing employee's row and did not start a
    // new one.
    QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("A000001"));
    QCOMPARE(FormSupport->focusWidget()->objectName(), next);
    QVERIFY(f.app.ShownTexts().isEmpty());
    // Left in the record buffer for the master form to post.
    QCOMPARE(master()->GetState(), db::TTable::State::Edit);
    // No pending updates and identical file bytes mean the new value lives only in the record
    // buffer until the master form posts it.
    QVERIFY(!master()->UpdatesPending());
    QCOMPARE(f.app.ReadFile(QStringLiteral("kovsystemdb01.db")), fileBefore);
    // The parts stay for another SET.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(part(QStringLiteral("MaskEdit%1%2").arg(group).arg(i + 1))->text(), parts[i]);

    // A second SET overwrites the buffer's value.
    fill(group, {"999", "888", "7777"});
    // A second SET while already in Edit replaces the value and leaves the table in Edit.
    QTest::mouseClick(control(QStringLiteral("BitBtn") + group), Qt::LeftButton);
    QCOMPARE(field(fieldName), QStringLiteral("999-888-7777"));
    QCOMPARE(master()->GetState(), db::TTable::State::Edit);
}

void TestSupport::setWithEmptyPartOnlyMovesFocus_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("focused");
    // SET with any empty part moves the focus to the first empty one, writes nothing, and shows no
    // message.
    QTest::newRow("all empty: first part") << "Tel" << QStringList{"", "", ""} << "MaskEditTel1";
    QTest::newRow("first empty") << "Fax" << QStringList{"", "123", "4567"} << "MaskEditFax1";
    QTest::newRow("second empty") << "Handy" << QStringList{"090", "", "5678"} << "MaskEditHandy2";
    QTest::newRow("third empty") << "Tel" << QStringList{"090", "123", ""} << "MaskEditTel3";
}

void TestSupport::setWithEmptyPartOnlyMovesFocus()
{
    QFETCH(QString, group);
    QFETCH(QStringList, parts);
    QFETCH(QString, focused);
    Fixture f;
    f.OpenFromMaster();
    fill(group, parts);

    QTest::mouseClick(control(QStringLiteral("BitBtn") + group), Qt::LeftButton);

    QCOMPARE(FormSupport->focusWidget()->objectName(), focused);
    QVERIFY(f.app.ShownTexts().isEmpty());
    // The table is still in Browse, so the empty-part check comes before anything puts the record
    // into editing.
    QCOMPARE(master()->GetState(), db::TTable::State::Browse);
    for (const QString &name : kPhoneFields)
        QCOMPARE(field(name), kMarker);
}

void TestSupport::setInIdleModeWritesNothing()
{
    Fixture f;
    // SupportMode is left at 0, so SET has no master record to write to.
    FormSupport->Show();  // mode 0: not opened from the master form
    fill(QStringLiteral("Tel"), {"090", "123", "4567"});

    CLICK(FormSupport, "BitBtnTel");

    // Even in idle mode SET moves the focus on to the fax group's first part.
    QCOMPARE(FormSupport->focusWidget(), static_cast<QWidget *>(FormSupport->MaskEditFax1));
    QCOMPARE(master()->GetState(), db::TTable::State::Browse);
    QCOMPARE(field(QStringLiteral("電話番号")), kMarker);
    QVERIFY(f.app.ShownTexts().isEmpty());
}

void TestSupport::setWhileInsertingStaysInserting()
{
    Fixture f;
    // The master form's new-record mode: a blank row appended, not yet posted.
    master()->Append();
    // The new row's key is set before the assist opens, so the test can check that SET keeps it.
    master()->FieldByName(QStringLiteral("管理ID")).SetAsString(QStringLiteral("A000002"));
    f.OpenFromMaster();
    fill(QStringLiteral("Handy"), {"080", "2222", "3333"});

    CLICK(FormSupport, "BitBtnHandy");

    // SET on a row being inserted keeps the Insert state instead of switching to Edit.
    QCOMPARE(master()->GetState(), db::TTable::State::Insert);
    QCOMPARE(field(QStringLiteral("携帯番号")), QStringLiteral("080-2222-3333"));
    QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("A000002"));
    // The appended row is not counted until it is posted, so one row means only the registered
    // employee exists.
    QCOMPARE(master()->RecordCount(), 1);  // nothing posted
    master()->Post();
    master()->First();
    // After posting, the first row still holds the marker, so the SET reached only the appended
    // row.
    QCOMPARE(field(QStringLiteral("携帯番号")), kMarker);  // the registered row is untouched
}

void TestSupport::setOpensClosedTable()
{
    Fixture f;
    // With the table closed, SET has to open it itself; afterwards it is active and in Edit.
    master()->Close();
    f.OpenFromMaster();
    fill(QStringLiteral("Fax"), {"011", "222", "3333"});

    CLICK(FormSupport, "BitBtnFax");

    QVERIFY(master()->Active());
    QCOMPARE(master()->GetState(), db::TTable::State::Edit);
    QCOMPARE(field(QStringLiteral("FAX番号")), QStringLiteral("011-222-3333"));
    QVERIFY(f.app.ShownTexts().isEmpty());
}

// On an empty master the master form is in new-record mode without a row yet:
// a number set there starts the new row, as the form's own entries do.
void TestSupport::setOnAnEmptyMasterStartsTheNewRow()
{
    // No employee is seeded, so the master table starts with zero rows.
    Fixture f(false);
    QCOMPARE(master()->RecordCount(), 0);
    f.OpenFromMaster();
    fill(QStringLiteral("Tel"), {"090", "123", "4567"});

    CLICK(FormSupport, "BitBtnTel");

    QVERIFY(f.app.ShownTexts().isEmpty());
    // With no row to edit, SET begins a new row and leaves it in Insert.
    QCOMPARE(master()->GetState(), db::TTable::State::Insert);
    QCOMPARE(field(QStringLiteral("電話番号")), QStringLiteral("090-123-4567"));
    QCOMPARE(FormSupport->focusWidget(), static_cast<QWidget *>(FormSupport->MaskEditFax1));
    // The connection flag stays at 1, so starting the new row is not handled as a failure.
    QCOMPARE(int(MainState->DbConnected), 1);
}

// A table that cannot be opened fails like any other handler's table work:
// the protection message once and back to the main window, with the master
// form not brought back over it.
void TestSupport::setFailureRunsRecovery()
{
    Fixture f;
    // The main window is hidden and the master form shown, as when the master form is open over
    // it.
    MainWindow()->Hide();
    FormMmasta->Show();
    master()->Close();
    // The table is closed first so the file can be removed; SET's attempt to reopen the table then
    // fails.
    QVERIFY(QFile::remove(f.app.FilePath(QStringLiteral("kovsystemdb01.db"))));
    // Cleared after the setup steps so only the messages caused by SET are counted.
    f.app.ClearShown();
    f.OpenFromMaster();
    fill(QStringLiteral("Tel"), {"090", "123", "4567"});

    CLICK(FormSupport, "BitBtnTel");

    // Exactly one message is expected, the database protection message.
    QCOMPARE(f.app.ShownTexts(), QStringList{DatabaseProtectionMessage()});
    // Both forms are hidden, the assist is reset to mode 0 with empty parts, the connection flag
    // drops to 0, and the main window is shown again.
    QVERIFY(!FormSupport->isVisible());
    QVERIFY(!FormMmasta->isVisible());
    QCOMPARE(FormSupport->SupportMode, short(0));
    QVERIFY(FormSupport->MaskEditTel1->text().isEmpty());
    QCOMPARE(MainState->DbConnected, 0);
    QVERIFY(MainWindow()->isVisible());
}

void TestSupport::closingResets_data()
{
    // When false the test calls Close, as the window's close box would.
    QTest::addColumn<bool>("exitButton");  // else the close box
    QTest::addColumn<short>("mode");
    QTest::addColumn<bool>("masterShown");
    // The master form is shown after closing only when the assist was opened in mode 3; in mode 0
    // it stays hidden.
    QTest::newRow("EXIT from the master form") << true << short(3) << true;
    QTest::newRow("close box from the master form") << false << short(3) << true;
    QTest::newRow("close box when idle") << false << short(0) << false;
}

void TestSupport::closingResets()
{
    QFETCH(bool, exitButton);
    QFETCH(short, mode);
    QFETCH(bool, masterShown);
    Fixture f;
    // The master form starts hidden, so its visibility after closing is caused by the close
    // itself.
    QVERIFY(!FormMmasta->isVisible());
    FormSupport->SupportMode = mode;
    FormSupport->Show();
    fill(QStringLiteral("Tel"), {"090", "123", "4567"});
    fill(QStringLiteral("Fax"), {"090", "123", "4567"});
    fill(QStringLiteral("Handy"), {"090", "1234", "5678"});

    if (exitButton)
        QTest::mouseClick(FormSupport->BitBtnExit, Qt::LeftButton);
    else
        FormSupport->Close();

    QVERIFY(!FormSupport->isVisible());
    // The pattern matches every part; checking for nine (three groups of three) makes sure the
    // emptiness loop below covers all of them.
    const QList<QLineEdit *> parts = FormSupport->findChildren<QLineEdit *>(QRegularExpression("^MaskEdit"));
    QCOMPARE(parts.size(), 9);
    for (QLineEdit *p : parts)
        QVERIFY2(p->text().isEmpty(), qPrintable(p->objectName()));
    QCOMPARE(FormMmasta->isVisible(), masterShown);
    QCOMPARE(FormSupport->SupportMode, short(0));

    // The next opening starts empty at the first part.
    f.OpenFromMaster();
    QCOMPARE(FormSupport->focusWidget(), static_cast<QWidget *>(FormSupport->MaskEditTel1));
    for (QLineEdit *p : parts)
        QVERIFY(p->text().isEmpty());
}

void TestSupport::nothingTypedForTheEmployeeBeforeComesBack_data()
{
    QTest::addColumn<QString>("group");
    QTest::newRow("phone number") << "Tel";
    QTest::newRow("FAX number") << "Fax";
}

// The parts are emptied when the assist closes, and nothing typed there for
// one employee can be undone back into the next employee's number.
void TestSupport::nothingTypedForTheEmployeeBeforeComesBack()
{
    QFETCH(QString, group);
    // A master program with three employees is started, and its master form is made active before
    // any input.
    mt::MasterProgram b(mt::ThreeEmployees());
    QVERIFY(ActivateWindow(FormMmasta));
    const QString file = b.file(QStringLiteral("kovsystemdb01"));
    // The stored records are read before any input and compared at the end to prove nothing was
    // written.
    const QList<QHash<QString, QString>> before = FileRecords(file, QStringLiteral("kovsystemdb01"));
    const QString name = QStringLiteral("MaskEdit") + group;
    QLineEdit *third = part(name + QLatin1Char('3'));

    // On the first employee: 6789 typed in the third part and emptied by hand.
    CLICK(FormMmasta, "BitBtnSupprt");
    QVERIFY(ActivateWindow(FormSupport));
    QTest::mouseClick(third, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(third));
    QTest::keyClicks(third, QStringLiteral("6789"));
    // Select all and Backspace empty the part by hand, which leaves 6789 in the part's undo
    // history.
    QTest::keyClick(third, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(third, Qt::Key_Backspace);
    QCOMPARE(third->text(), QString());
    // EXIT closes the assist, which resets the parts before the next employee.
    CLICK(FormSupport, "BitBtnExit");

    // On the second: the first two parts typed, the third clicked, Ctrl+Z.
    CLICK(FormMmasta, "SpeedBtnNext");
    // The ID check confirms that the second employee is now the current record.
    QCOMPARE(FormMmasta->DBEditID->text(), QStringLiteral("KA000002"));
    CLICK(FormMmasta, "BitBtnSupprt");
    QVERIFY(ActivateWindow(FormSupport));
    TYPE_AND_LEAVE(FormSupport, name + QLatin1Char('1'), "012");
    TYPE_AND_LEAVE(FormSupport, name + QLatin1Char('2'), "345");
    QTest::mouseClick(third, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(third));
    // If the undo history had survived the close, this undo would bring back the first employee's
    // 6789.
    QTest::keySequence(third, QKeySequence::Undo);
    const QString afterUndo = third->text();
    // Neither undo nor redo may be offered, showing the part's history was cleared along with its
    // text.
    const QStringList offered = UndoAndRedoOffered(third);

    // With the third part still empty, SET only moves the focus, so nothing reaches the record
    // before EXIT and SpeedBtnEditRec are clicked.
    CLICK(FormSupport, QStringLiteral("BitBtn") + group);
    CLICK(FormSupport, "BitBtnExit");
    CLICK(FormMmasta, "SpeedBtnEditRec");

    QCOMPARE(afterUndo, QString());
    QCOMPARE(offered, QStringList());
    // Nothing stored: the second employee's number is as it was.
    QCOMPARE(FileRecords(file, QStringLiteral("kovsystemdb01")), before);
}

TEST_MAIN(TestSupport)
#include "tst_support.moc"
