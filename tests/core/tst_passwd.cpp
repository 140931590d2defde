// The user password lock: registering, deleting and verifying the password in
// FormPasswd, the lock it arms, and the prompt FormPwdBreak that unlocks it.
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/UnitLog.h"
#include "app/UnitMain.h"
#include "core/PasswordHash.h"
#include "core/UnitPasswd.h"
#include "core/UnitPwdBreak.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/Dialogs.h"

namespace {

// The password file that each test writes before start and reads back after FormPasswd closes. It
// holds one comma-terminated value: "abc," is a stored password, and "," means none.
const QString kPasswordFile = QStringLiteral("kovsystem03.kov");

// The password file holding one password (as its hash), or none.
QByteArray settingsBytes(const QString &password)
{
    // An empty password gives just ",". Anything else is hashed with 1000 iterations, the least
    // count the bounds test accepts, then encoded as Latin-1 and given its comma. Because the salt
    // is random, two calls give different bytes, so tests keep the bytes they wrote rather than
    // recomputing them.
    return (password.isEmpty() ? QByteArray() : passwd::HashPassword(password, 1000).toLatin1()) + ',';
}

// Whether the stored form stands for the password (empty for none).
bool storedIs(const QString &password)
{
    // SavePassword is the form's hidden store, placed below the window's bottom edge as
    // controlsAsDesigned checks. An empty caption means no password is stored.
    const QString stored = FormPasswd->SavePassword->Caption();
    // The comparison goes through Matches rather than string equality because the stored form is
    // normally a salted hash, and a fresh hash of the same password would differ.
    return password.isEmpty() ? stored.isEmpty() : passwd::Matches(password, stored);
}

// A started, connected program whose password file holds `content`.
struct Running {
    // The default "," is a file without a password. The file is written before Start so that
    // startup reads it. Connect comes next, since connectionArmsLock shows the lock is armed only
    // there. ClearShown then drops startup dialogs, so tests compare only what their own clicks
    // raise.
    explicit Running(const QByteArray &content = QByteArrayLiteral(","))
    {
        app.WriteFile(kPasswordFile, content);
        app.Start();
        app.Connect();
        app.ClearShown();
    }
    // Every test builds its own Running, so each test starts from the file content it names and
    // does not inherit state from another test.
    TestApp app;
};

// Opens the password window as the menu item does.
void openPasswd()
{
    // The main window is hidden first, as the menu path does. Show is what fills PnlPwdResult with
    // the registered or unregistered message and puts focus on MaskEditPwdSet.
    FormMain->Hide();
    FormPasswd->Show();
}

// Types the text key by key, as the keyboard would (full-width too).
void typeInto(QWidget *w, const QString &text)
{
    // One click per QChar, with the character as event text and no key code, so full-width
    // characters go in too. The field's limit is applied at each keystroke, which is how
    // fieldsTakeTwentyBytes sees the input cut.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Pastes the text into the field as the user does (Ctrl+V); what a refusal
// says comes once the paste is over.
void pasteInto(QLineEdit *edit, const QString &text)
{
    // The clipboard is set before focus and Ctrl+V, so the field pastes exactly this text.
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // Flushes queued events so that a refusal message posted after the paste is already visible to
    // the assertions that follow.
    QCoreApplication::processEvents();
}

// The main menu's password gate, as a guarded function meets it.
bool gateClosed() { return !FormMain->PasswordGateOpen(); }

// The button's text colour is white while it reads Break and red once it reads Abort after a wrong
// password.
QColor buttonColor(QToolButton *b) { return b->palette().color(QPalette::ButtonText); }

}  // namespace

// Qt Test runs each private slot as a test. A slot named with _data supplies the rows that the
// slot of the same name then runs once each.
class TestPasswd : public QObject {
    Q_OBJECT
private slots:
    void controlsAsDesigned();
    void showTellsWhetherRegistered_data();
    void showTellsWhetherRegistered();
    void registerPassword_data();
    void registerPassword();
    void deletePassword_data();
    void deletePassword();
    void verifyPassword_data();
    void verifyPassword();
    void verifyWithoutPasswordShowsMessage();
    void storablePassword_data();
    void storablePassword();
    void fieldsTakeTwentyBytes_data();
    void fieldsTakeTwentyBytes();
    void clickIntoFieldEmptiesMessages();
    void clearButtonEmptiesVerifyField();
    void hideClearsFieldsAndMessages();
    void pastedPasswordKeepsOneLine_data();
    void pastedPasswordKeepsOneLine();
    void whatDoesNotFitChangesNothing_data();
    void whatDoesNotFitChangesNothing();
    void lockFollowsOnlyWhenWindowCloses();
    void reopeningPasswdLocksAgain();
    void deletingUnlocksAfterClose();
    void connectionArmsLock_data();
    void connectionArmsLock();
    void promptUnlocks_data();
    void promptUnlocks();
    void wrongThenRightUnlocks();
    void hidingPromptRestoresBreak();
    void promptPlacedAboveCentre();
    void clearTextFileIsRewrittenAsHash();
    void hashIsPbkdf2();
    void iterationCountOutsideBounds_data();
    void iterationCountOutsideBounds();
    void overLongFileMatchesNoPassword_data();
    void overLongFileMatchesNoPassword();
};

void TestPasswd::controlsAsDesigned()
{
    // Uses the default file with no password. The captions, tooltips, echo modes and flags checked
    // here do not depend on whether a password is stored.
    Running r;
    QCOMPARE(FormPasswd->Caption(), QStringLiteral("パスワード登録・解除"));
    QVERIFY(FormPasswd->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(FormPasswd->GrpBoxSeachString->title(),
             QStringLiteral("パスワード [ 半角20文字以内 【英数字】 ]  ＜登録・解除＞"));
    QCOMPARE(FormPasswd->GroupBox1->title(), QStringLiteral("登録設定パスワードﾞ確認"));
    QCOMPARE(FormPasswd->Panel17->Caption(), QStringLiteral("PASSWORD SET IN"));
    QCOMPARE(FormPasswd->Panel2->Caption(), QStringLiteral("YOUR PASSWORD VERIFY"));
    // Each button is paired with its expected text and tooltip. The loop below checks both, plus
    // autoRaise, for all five buttons, the prompt's Break button included.
    const QList<QPair<QToolButton *, QStringList>> buttons{
        {FormPasswd->SpedBtnPwd, {"Entry", "パスワード登録"}},
        {FormPasswd->SpedBtnPwdDele, {"Delete", "設定パスワード削除"}},
        {FormPasswd->SpeedBtnTry, {"Try", "認証確認実行"}},
        {FormPasswd->SpeedBtnCls, {"Clear", "フィールド・クリア"}},
        {FormPwdBreak->SpedBtnBreak, {"Break", "認証確認実行"}}};
    for (const auto &b : buttons) {
        QCOMPARE(b.first->text(), b.second[0]);
        QCOMPARE(b.first->toolTip(), b.second[1]);
        QVERIFY(b.first->autoRaise());
    }
    // All three password fields mask their input, the prompt's field included.
    for (QLineEdit *e : {FormPasswd->MaskEditPwdSet, FormPasswd->MaskEditPwdTry, FormPwdBreak->MaskEditPwd})
        QCOMPARE(e->echoMode(), QLineEdit::Password);
    QCOMPARE(FormPasswd->MaskEditPwdSet->toolTip(), QStringLiteral("ﾊﾟｽﾜｰﾄﾞ文字列入力"));
    QCOMPARE(FormPasswd->PnlPwdResult->toolTip(), QStringLiteral("メッセージ"));
    QCOMPARE(FormPasswd->PnlTryResult->toolTip(), QStringLiteral("メッセージ"));
    // A top edge at or below the form's height puts SavePassword outside the visible client area,
    // so the stored form is never on screen.
    QVERIFY(FormPasswd->SavePassword->geometry().top() >= FormPasswd->height());

    QCOMPARE(FormPwdBreak->Caption(), QStringLiteral("パスワード認証"));
    QVERIFY(FormPwdBreak->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(FormPwdBreak->PnlPwdMsg->Caption(), QStringLiteral("   Enter Password  ⇒"));
    QCOMPARE(FormPwdBreak->PnlPwdMsg->toolTip(), QStringLiteral("パスワード解除"));
    QCOMPARE(FormPwdBreak->MaskEditPwd->toolTip(), QStringLiteral("パスワード入力"));
    // The Break button starts white. promptUnlocks shows it turning red only with the Abort text.
    QCOMPARE(buttonColor(FormPwdBreak->SpedBtnBreak), QColor(Qt::white));
}

void TestPasswd::showTellsWhetherRegistered_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    // "abc," counts as registered even though it is not a hash, so Show decides only by whether a
    // first value exists.
    QTest::newRow("registered") << QByteArray("abc,") << QStringLiteral("パスワード設定済！");
    QTest::newRow("none") << QByteArray(",") << QStringLiteral("パスワード未設定．．．．");
}

void TestPasswd::showTellsWhetherRegistered()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    Running r(file);
    openPasswd();
    QCOMPARE(FormPasswd->PnlPwdResult->Caption(), message);
    QCOMPARE(FormPasswd->PnlTryResult->Caption(), QString());
    // Focus lands on the registration field whether or not a password exists.
    QCOMPARE(FormPasswd->focusWidget(), FormPasswd->MaskEditPwdSet);
}

void TestPasswd::registerPassword_data()
{
    // The columns are the password already in the file (empty for none), the typed text, the
    // expected panel message, the stored password afterwards, the field text afterwards, and the
    // objectName of the focused widget.
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("passwordAfter");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<QString>("focus");
    QTest::newRow("new password") << QString() << QStringLiteral("Ab1") << QStringLiteral("パスワード設定完了！お忘れなく．．．")
                                  << QStringLiteral("Ab1") << QStringLiteral("Ab1") << QStringLiteral("PnlPwdResult");
    // Twenty one-byte characters exactly fill the field's 20-byte limit, so the password is taken
    // whole.
    QTest::newRow("twenty characters") << QString() << QStringLiteral("ABCDEFGHIJ0123456789")
                                       << QStringLiteral("パスワード設定完了！お忘れなく．．．")
                                       << QStringLiteral("ABCDEFGHIJ0123456789") << QStringLiteral("ABCDEFGHIJ0123456789")
                                       << QStringLiteral("PnlPwdResult");
    // While a password exists, a new one is refused: the field is emptied and focus stays there,
    // and the stored password is unchanged.
    QTest::newRow("one already registered") << QStringLiteral("old") << QStringLiteral("new")
                                            << QStringLiteral("現在のパスワードを，一旦削除してください．")
                                            << QStringLiteral("old") << QString() << QStringLiteral("MaskEditPwdSet");
    QTest::newRow("empty field") << QString() << QString() << QStringLiteral("パスワード文字列を決定してください．")
                                 << QString() << QString() << QStringLiteral("MaskEditPwdSet");
    // A comma separates the values of the settings file.
    QTest::newRow("comma refused") << QString() << QStringLiteral("ab,cd")
                                   << QStringLiteral("パスワード文字列に「,」（カンマ）は使用できません．．．登録拒否！")
                                   << QString() << QStringLiteral("ab,cd") << QStringLiteral("MaskEditPwdSet");
}

void TestPasswd::registerPassword()
{
    QFETCH(QString, registered);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, passwordAfter);
    QFETCH(QString, fieldAfter);
    QFETCH(QString, focus);
    // The exact bytes are kept because a salted hash cannot be recomputed; the final check
    // compares the file byte for byte.
    const QByteArray file = settingsBytes(registered);
    Running r(file);
    openPasswd();
    typeInto(FormPasswd->MaskEditPwdSet, typed);

    // CLICK is given the form and the button's objectName.
    CLICK(FormPasswd, "SpedBtnPwd");

    QCOMPARE(FormPasswd->PnlPwdResult->Caption(), message);
    // done is true only for the two successful rows. In "comma refused", registered is empty but
    // passwordAfter is null, while typed is "ab,cd". So done is false, and storedIs(null) expects
    // nothing stored.
    const bool done = registered.isEmpty() && passwordAfter == typed && !typed.isEmpty();
    if (done) {
        // Only the salted hash is kept, and it verifies the typed password.
        QVERIFY(passwd::IsHashForm(FormPasswd->SavePassword->Caption()));
        // The stored form must not contain the typed text; "Ab1" is short enough that a clear-text
        // copy would show up here.
        QVERIFY(!FormPasswd->SavePassword->Caption().contains(typed));
        QVERIFY(passwd::Matches(typed, FormPasswd->SavePassword->Caption()));
    } else {
        QVERIFY(storedIs(passwordAfter));
    }
    QCOMPARE(FormPasswd->MaskEditPwdSet->text(), fieldAfter);
    QCOMPARE(FormPasswd->focusWidget()->objectName(), focus);
    // The log can be read without the password, so it never shows it.
    QCOMPARE(FormLog->Lines(), done ? QStringList{"【パスワード登録】 〔＊＊＊＊〕．．．忘却禁止！"} : QStringList());
    // Every outcome of registering is written to PnlPwdResult; none raises a dialog.
    QVERIFY(r.app.ShownTexts().isEmpty());
    // The file follows only when the window is closed.
    QCOMPARE(r.app.ReadFile(kPasswordFile), file);
}

void TestPasswd::deletePassword_data()
{
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("passwordAfter");
    QTest::addColumn<QString>("focus");
    // On success focus moves to the result panel and the field is emptied. Failed rows keep focus
    // on the field.
    QTest::newRow("right password") << QStringLiteral("Secret9") << QStringLiteral("Secret9")
                                    << QStringLiteral("パスワード削除完了！") << QString() << QStringLiteral("PnlPwdResult");
    QTest::newRow("none registered") << QString() << QStringLiteral("x")
                                     << QStringLiteral("現在，パスワード登録されていません．") << QString()
                                     << QStringLiteral("MaskEditPwdSet");
    QTest::newRow("empty field") << QStringLiteral("Secret9") << QString()
                                 << QStringLiteral("現在使用中のパスワードを入力してください．") << QStringLiteral("Secret9")
                                 << QStringLiteral("MaskEditPwdSet");
    // Matching is exact. Here a difference in case alone refuses the deletion, and in the next row
    // one trailing blank does.
    QTest::newRow("case differs") << QStringLiteral("Secret9") << QStringLiteral("secret9")
                                  << QStringLiteral("パスワードが違います．．．削除拒否！") << QStringLiteral("Secret9")
                                  << QStringLiteral("MaskEditPwdSet");
    QTest::newRow("longer") << QStringLiteral("Secret9") << QStringLiteral("Secret9 ")
                            << QStringLiteral("パスワードが違います．．．削除拒否！") << QStringLiteral("Secret9")
                            << QStringLiteral("MaskEditPwdSet");
}

void TestPasswd::deletePassword()
{
    QFETCH(QString, registered);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, passwordAfter);
    QFETCH(QString, focus);
    // The registered password is stored as a hash, so deletion has to verify through the hash
    // rather than by comparing text.
    Running r(settingsBytes(registered));
    openPasswd();
    typeInto(FormPasswd->MaskEditPwdSet, typed);

    CLICK(FormPasswd, "SpedBtnPwdDele");

    QCOMPARE(FormPasswd->PnlPwdResult->Caption(), message);
    QVERIFY(storedIs(passwordAfter));
    QCOMPARE(FormPasswd->focusWidget()->objectName(), focus);
    const bool deleted = !registered.isEmpty() && passwordAfter.isEmpty();
    // Only a successful deletion empties the field. Every refusal leaves the typed text in place,
    // unlike the registration refusal in "one already registered", which empties it.
    QCOMPARE(FormPasswd->MaskEditPwdSet->text(), deleted ? QString() : typed);
    QCOMPARE(FormLog->Lines(),
             deleted ? QStringList{"【パスワード削除】 〔＊＊＊＊〕．．．ﾊﾟｽﾜｰﾄﾞ保護解除完了！"} : QStringList());
    QVERIFY(r.app.ShownTexts().isEmpty());
}

void TestPasswd::verifyPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString twenty = QStringLiteral("ABCDEFGHIJ0123456789");
    QTest::newRow("match") << twenty << QStringLiteral("設定パスワードと一致しました．．．") << QStringLiteral("PnlTryResult");
    // Fifteen of the twenty characters fail, so no prefix of the stored password is accepted.
    QTest::newRow("first fifteen only") << twenty.left(15) << QStringLiteral("パスワード不一致！")
                                        << QStringLiteral("MaskEditPwdTry");
    QTest::newRow("empty field") << QString() << QStringLiteral("登録済パスワードを入力してください．．．")
                                 << QStringLiteral("MaskEditPwdTry");
}

void TestPasswd::verifyPassword()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // This file holds the password as clear text, not as a hash. The check on SavePassword below
    // shows that verifying does not rewrite it while the window stays open.
    Running r(QByteArrayLiteral("ABCDEFGHIJ0123456789,"));
    openPasswd();
    typeInto(FormPasswd->MaskEditPwdTry, typed);

    CLICK(FormPasswd, "SpeedBtnTry");

    QCOMPARE(FormPasswd->PnlTryResult->Caption(), message);
    // Verifying leaves the registration panel's message from Show untouched.
    QCOMPARE(FormPasswd->PnlPwdResult->Caption(), QStringLiteral("パスワード設定済！"));
    QCOMPARE(FormPasswd->focusWidget()->objectName(), focus);
    QVERIFY(r.app.ShownTexts().isEmpty());
    QCOMPARE(FormPasswd->SavePassword->Caption(), QStringLiteral("ABCDEFGHIJ0123456789"));
    // Running connected with a password stored, which armed the lock. A successful verify in
    // FormPasswd does not unlock it.
    QCOMPARE(FormPwdBreak->Locked, 1);
}

void TestPasswd::verifyWithoutPasswordShowsMessage()
{
    Running r;
    openPasswd();
    typeInto(FormPasswd->MaskEditPwdTry, QStringLiteral("abc"));
    CLICK(FormPasswd, "SpeedBtnTry");
    // With no password, Try raises a plain message dialog instead of writing to PnlTryResult.
    QCOMPARE(r.app.ShownTexts(), QStringList{"パスワード未設定．．．．．"});
    QCOMPARE(ui::Dialogs::Instance().Shown().first().kind, ui::ShownDialog::Kind::Message);
    QCOMPARE(FormPasswd->PnlTryResult->Caption(), QString());
    // After that message, focus moves to the registration field rather than the verify field.
    QCOMPARE(FormPasswd->focusWidget(), FormPasswd->MaskEditPwdSet);
}

void TestPasswd::storablePassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("storable");
    // Only the comma is refused, wherever it stands; signs, blanks and full-width characters are
    // all storable.
    QTest::newRow("letters and digits") << QStringLiteral("Ab12xyZ") << true;
    QTest::newRow("signs and blanks") << QStringLiteral(" !#$%&'()=~|-^ ") << true;
    QTest::newRow("full-width") << QStringLiteral("ａｂ漢字") << true;
    QTest::newRow("comma inside") << QStringLiteral("ab,cd") << false;
    QTest::newRow("comma only") << QStringLiteral(",") << false;
    QTest::newRow("comma first") << QStringLiteral(",ab") << false;
    QTest::newRow("outside code page 932") << QStringLiteral("ab😀") << true;  // only its hash is stored
}

void TestPasswd::storablePassword()
{
    QFETCH(QString, password);
    QFETCH(bool, storable);
    // StorablePassword is static, so this test needs no running program.
    QCOMPARE(TFormPasswd::StorablePassword(password), storable);
}

void TestPasswd::fieldsTakeTwentyBytes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // 26 one-byte letters are cut to the first 20. Twelve full-width characters, each counted as 2
    // bytes, are cut to 10, since 10 × 2 = 20.
    const QString ascii = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QString wide = QStringLiteral("ａｂｃｄｅｆｇｈｉｊｋｌ");
    // The same two rows are built for each of the three password fields.
    for (const char *field : {"MaskEditPwdSet", "MaskEditPwdTry", "MaskEditPwd"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 half-width").arg(field)))
            << QString::fromLatin1(field) << ascii << ascii.left(20);
        QTest::newRow(qPrintable(QStringLiteral("%1 full-width").arg(field)))
            << QString::fromLatin1(field) << wide << wide.left(10);
    }
}

void TestPasswd::fieldsTakeTwentyBytes()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Running r;
    // MaskEditPwd belongs to FormPwdBreak, not FormPasswd, so it is named directly instead of
    // being found among FormPasswd's children.
    QLineEdit *edit = field == QLatin1String("MaskEditPwd") ? FormPwdBreak->MaskEditPwd
                                                            : FormPasswd->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    typeInto(edit, typed);
    QCOMPARE(edit->text(), kept);
    // Both rows end at exactly 20 bytes: 20 × 1 for ASCII and 10 × 2 for full-width.
    QCOMPARE(ui::Cp932Length(edit->text()), 20);
}

void TestPasswd::clickIntoFieldEmptiesMessages()
{
    Running r(QByteArrayLiteral("abc,"));
    // The window is reopened on each pass so that Show refills PnlPwdResult. It is hidden at the
    // end of the pass so the next openPasswd shows it afresh.
    for (QLineEdit *field : {FormPasswd->MaskEditPwdSet, FormPasswd->MaskEditPwdTry}) {
        openPasswd();
        CLICK(FormPasswd, "SpeedBtnTry");  // empty field: a verify message
        QVERIFY(!FormPasswd->PnlPwdResult->Caption().isEmpty());
        QVERIFY(!FormPasswd->PnlTryResult->Caption().isEmpty());
        // A click into either field empties both message panels, not just the one next to it.
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(FormPasswd->PnlPwdResult->Caption(), QString());
        QCOMPARE(FormPasswd->PnlTryResult->Caption(), QString());
        FormPasswd->Hide();
    }
}

void TestPasswd::clearButtonEmptiesVerifyField()
{
    Running r(QByteArrayLiteral("abc,"));
    openPasswd();
    typeInto(FormPasswd->MaskEditPwdSet, QStringLiteral("keep"));
    typeInto(FormPasswd->MaskEditPwdTry, QStringLiteral("abc"));
    // Clear empties only the verify field; the registration field keeps its text.
    CLICK(FormPasswd, "SpeedBtnCls");
    QCOMPARE(FormPasswd->MaskEditPwdTry->text(), QString());
    QCOMPARE(FormPasswd->MaskEditPwdSet->text(), QStringLiteral("keep"));
    // Focus moves to the emptied verify field.
    QCOMPARE(FormPasswd->focusWidget(), FormPasswd->MaskEditPwdTry);
}

void TestPasswd::hideClearsFieldsAndMessages()
{
    Running r(QByteArrayLiteral("abc,"));
    openPasswd();
    typeInto(FormPasswd->MaskEditPwdSet, QStringLiteral("x"));
    typeInto(FormPasswd->MaskEditPwdTry, QStringLiteral("y"));
    // Try first fills PnlTryResult, so Hide has messages to clear as well as fields.
    CLICK(FormPasswd, "SpeedBtnTry");
    FormPasswd->Hide();
    QCOMPARE(FormPasswd->MaskEditPwdSet->text(), QString());
    QCOMPARE(FormPasswd->MaskEditPwdTry->text(), QString());
    QCOMPARE(FormPasswd->PnlPwdResult->Caption(), QString());
    QCOMPARE(FormPasswd->PnlTryResult->Caption(), QString());
    // Hiding clears what is on screen but leaves the stored password.
    QCOMPARE(FormPasswd->SavePassword->Caption(), QStringLiteral("abc"));
}

// A password copied from a spreadsheet cell goes in without its line break,
// and the 20 bytes count what is left, so that the password as typed
// unlocks, and so does the same paste; a paste past them is cut as typing
// would stop. One that still brings a character no keyboard types into one
// line is refused in every password field, and nothing is stored.
// A full password: a character typed or pasted over its last one, of which
// nothing fits, leaves it as it was, the last character still selected.
void TestPasswd::whatDoesNotFitChangesNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("pasted");
    for (const char *field : {"MaskEditPwdSet", "MaskEditPwdTry", "MaskEditPwd"}) {
        // addRow formats row names such as "MaskEditPwdSet, typed".
        QTest::addRow("%s, typed", field) << field << false;
        QTest::addRow("%s, pasted", field) << field << true;
    }
}

void TestPasswd::whatDoesNotFitChangesNothing()
{
    QFETCH(QString, field);
    QFETCH(bool, pasted);
    Running r;
    openPasswd();
    // The prompt is shown alongside FormPasswd so that its field takes key events as well.
    FormPwdBreak->Show();
    QLineEdit *edit = field == QLatin1String("MaskEditPwd") ? FormPwdBreak->MaskEditPwd
                                                            : FormPasswd->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    const QString twenty = QStringLiteral("ABCDEFGHIJ0123456789");
    typeInto(edit, twenty);
    QCOMPARE(edit->text(), twenty);
    // End then Shift+Left selects the last character, '9', with the anchor at 20 and the cursor at
    // 19. Replacing it with a two-byte character would make 19 + 2 = 21 bytes, past the limit of
    // 20, so the text is left unchanged.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    if (pasted)
        pasteInto(edit, QStringLiteral("あ"));
    else
        typeInto(edit, QStringLiteral("あ"));
    QCOMPARE(edit->text(), twenty);
    QCOMPARE(edit->selectionStart(), 19);
    QCOMPARE(edit->selectionEnd(), 20);
    // Overflow raises no message, unlike a character that is refused.
    QVERIFY(r.app.ShownTexts().isEmpty());
    // The selection is made leftwards still: the next Shift+Left widens it.
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(edit->selectionStart(), 18);
    QCOMPARE(edit->selectionEnd(), 20);
}

void TestPasswd::pastedPasswordKeepsOneLine_data()
{
    QTest::addColumn<QString>("pasted");
    // A null password marks a refused row, which the test reads with isNull. An empty string would
    // not do.
    QTest::addColumn<QString>("password");  // set; null: refused
    const QString abc = QStringLiteral("abc");
    const QString twenty = QStringLiteral("ABCDEFGHIJ0123456789");
    // Line breaks are dropped wherever they stand, at the end or the start.
    QTest::newRow("line break") << QStringLiteral("abc\n") << abc;
    QTest::newRow("return and line break") << QStringLiteral("abc\r\n") << abc;
    QTest::newRow("line break first") << QStringLiteral("\nabc") << abc;
    // The dropped line break does not count toward the 20 bytes, so all twenty characters that
    // follow it are kept.
    QTest::newRow("line break and 20 characters") << QStringLiteral("\n") + twenty << twenty;
    QTest::newRow("return, line break and 19 characters") << QStringLiteral("\r\n") + twenty.left(19)
                                                          << twenty.left(19);
    // Each full-width character counts 2 bytes, so 10 of the 12 fit.
    QTest::newRow("12 full-width characters") << QString(12, QChar(0x3042)) << QString(10, QChar(0x3042));
    // Twenty-five one-byte characters are cut to the first 20, as typing would stop there.
    QTest::newRow("25 characters") << twenty + QStringLiteral("klmno") << twenty;
    // A tab inside the text is refused outright instead of being dropped.
    QTest::newRow("tab inside") << QStringLiteral("a\tb") << QString();
}

void TestPasswd::pastedPasswordKeepsOneLine()
{
    QFETCH(QString, pasted);
    QFETCH(QString, password);
    const bool refused = password.isNull();
    const QString refusal = QStringLiteral("パスワード文字列に使用できない文字が含まれています．．．");
    Running r;
    openPasswd();
    pasteInto(FormPasswd->MaskEditPwdSet, pasted);
    // A paste that is taken leaves the "not set" message from Show. A refused paste replaces it
    // with the refusal.
    QCOMPARE(FormPasswd->PnlPwdResult->Caption(), refused ? refusal : QStringLiteral("パスワード未設定．．．．"));
    QCOMPARE(FormPasswd->MaskEditPwdSet->text(), refused ? QString() : password);
    QCOMPARE(FormPasswd->focusWidget(), FormPasswd->MaskEditPwdSet);
    if (refused) {
        // The other two fields refuse it too, each in its own words.
        pasteInto(FormPasswd->MaskEditPwdTry, pasted);
        QCOMPARE(FormPasswd->PnlTryResult->Caption(), refusal);
        QCOMPARE(FormPasswd->MaskEditPwdTry->text(), QString());
        // With the refused paste leaving the field empty, Entry gives the empty-field message, and
        // the file stays "," after Close.
        CLICK(FormPasswd, "SpedBtnPwd");
        QCOMPARE(FormPasswd->PnlPwdResult->Caption(), QStringLiteral("パスワード文字列を決定してください．"));
        FormPasswd->Close();
        QCOMPARE(r.app.ReadFile(kPasswordFile), QByteArrayLiteral(","));
        FormPwdBreak->Show();
        pasteInto(FormPwdBreak->MaskEditPwd, pasted);
        // At the prompt the refusal is shown as a dialog with a leading mark, rather than in a
        // panel.
        QCOMPARE(r.app.ShownTexts(), QStringList{QStringLiteral("▼ パスワード文字列に使用できない文字が含まれています．．．")});
        QCOMPARE(FormPwdBreak->MaskEditPwd->text(), QString());
        QVERIFY(storedIs(QString()));
        return;
    }
    // The cleaned password is registered, and Close then writes it and arms the lock.
    CLICK(FormPasswd, "SpedBtnPwd");
    QCOMPARE(FormPasswd->PnlPwdResult->Caption(), QStringLiteral("パスワード設定完了！お忘れなく．．．"));
    FormPasswd->Close();
    QVERIFY(gateClosed());

    // Typed at the prompt, and pasted with a line break at its end.
    FormPwdBreak->Show();
    typeInto(FormPwdBreak->MaskEditPwd, password);
    CLICK(FormPwdBreak, "SpedBtnBreak");
    QCOMPARE(r.app.ShownTexts(), QStringList{QStringLiteral("■□■ 正規利用者確認完了！．．．．．")});
    QVERIFY(!gateClosed());
    // Arm locks again after the successful unlock, so the pasted path is also tried from a closed
    // gate. ClearShown makes the comparison at 524 see only the second unlock.
    FormPwdBreak->Arm();
    r.app.ClearShown();
    FormPwdBreak->Show();
    pasteInto(FormPwdBreak->MaskEditPwd, pasted);
    QCOMPARE(FormPwdBreak->MaskEditPwd->text(), password);
    CLICK(FormPwdBreak, "SpedBtnBreak");
    QCOMPARE(r.app.ShownTexts(), QStringList{QStringLiteral("■□■ 正規利用者確認完了！．．．．．")});
    QVERIFY(!gateClosed());
}

void TestPasswd::lockFollowsOnlyWhenWindowCloses()
{
    Running r;
    // The file holds no password, so Connect left the lock open.
    QCOMPARE(FormPwdBreak->Locked, 0);
    openPasswd();
    typeInto(FormPasswd->MaskEditPwdSet, QStringLiteral("Kaisha2026"));
    CLICK(FormPasswd, "SpedBtnPwd");
    // Registering alone neither locks nor shows the prompt; both wait for the window to close.
    QCOMPARE(FormPwdBreak->Locked, 0);
    QVERIFY(!gateClosed());
    QVERIFY(!FormPwdBreak->Visible());

    FormPasswd->Close();

    QVERIFY(!FormPasswd->Visible());
    QVERIFY(FormMain->Visible());
    // The file is written on close. It starts with the hash scheme's prefix and ends with the
    // separator comma, and chopped(1) strips that comma to recover the hash.
    const QByteArray stored = r.app.ReadFile(kPasswordFile);
    QVERIFY(stored.startsWith("pbkdf2-sha256$"));
    QVERIFY(stored.endsWith(","));
    QVERIFY(!stored.contains("Kaisha2026"));
    QVERIFY(passwd::Matches(QStringLiteral("Kaisha2026"), QString::fromLatin1(stored.chopped(1))));
    // The clear password appears in no log line.
    QVERIFY(!FormLog->Lines().join(QLatin1Char('\n')).contains(QStringLiteral("Kaisha2026")));
    QCOMPARE(FormPwdBreak->Locked, 1);
    QVERIFY(gateClosed());
    QVERIFY(FormPwdBreak->Visible());
    QVERIFY(FormMain->Visible());  // the prompt is not modal
    QVERIFY(r.app.ShownTexts().isEmpty());
}

void TestPasswd::reopeningPasswdLocksAgain()
{
    Running r(QByteArrayLiteral("pw,"));
    // Setting Locked directly stands for an earlier successful unlock at the prompt.
    FormPwdBreak->Locked = 0;  // unlocked at the prompt
    QVERIFY(!gateClosed());
    openPasswd();
    FormPasswd->Close();
    // Closing FormPasswd arms the lock whenever a password is stored, even if nothing was changed.
    QCOMPARE(FormPwdBreak->Locked, 1);
    QVERIFY(gateClosed());
}

void TestPasswd::deletingUnlocksAfterClose()
{
    Running r(QByteArrayLiteral("pw,"));
    openPasswd();
    typeInto(FormPasswd->MaskEditPwdSet, QStringLiteral("pw"));
    CLICK(FormPasswd, "SpedBtnPwdDele");
    // The deletion has been accepted, but the lock holds until Close.
    QCOMPARE(FormPwdBreak->Locked, 1);
    FormPasswd->Close();
    // Close rewrites the file to "," with no password, then lifts the lock and leaves the prompt
    // hidden.
    QCOMPARE(r.app.ReadFile(kPasswordFile), QByteArray(","));
    QCOMPARE(FormPwdBreak->Locked, 0);
    QVERIFY(!gateClosed());
    QVERIFY(!FormPwdBreak->Visible());

    // And the next start has no password either.
    r.app.Stop();
    r.app.Start();
    r.app.Connect();
    QCOMPARE(FormPasswd->SavePassword->Caption(), QString());
    QCOMPARE(FormPwdBreak->Locked, 0);
}

void TestPasswd::connectionArmsLock_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("locked");
    QTest::newRow("registered") << QByteArray("pw,") << 1;
    QTest::newRow("none") << QByteArray(",") << 0;
}

void TestPasswd::connectionArmsLock()
{
    QFETCH(QByteArray, file);
    QFETCH(int, locked);
    // TestApp is used directly, unlike Running, so Locked can be read between Start and Connect.
    TestApp app;
    app.WriteFile(kPasswordFile, file);
    app.Start();
    QCOMPARE(FormPwdBreak->Locked, 0);  // not armed while the windows are created
    app.Connect();
    QCOMPARE(int(FormPwdBreak->Locked), locked);
    QCOMPARE(gateClosed(), locked == 1);
}

void TestPasswd::promptUnlocks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("type");  // -1: plain message
    QTest::addColumn<int>("locked");
    QTest::addColumn<QString>("button");
    const QString twenty = QStringLiteral("ABCDEFGHIJ0123456789");
    // The right password unlocks with an Information dialog, and the button keeps its Break text.
    QTest::newRow("right, all twenty") << twenty << QStringLiteral("■□■ 正規利用者確認完了！．．．．．")
                                       << int(ui::MsgType::Information) << 0 << QStringLiteral("Break");
    // A wrong password shows an Error dialog, keeps the lock, and turns the button into a red
    // Abort.
    QTest::newRow("wrong") << twenty.left(15) << QStringLiteral("▼▽▼ パスワードが違います．．．．．")
                           << int(ui::MsgType::Error) << 1 << QStringLiteral("Abort");
    // An empty entry only shows a plain message; the lock and the Break text stay.
    QTest::newRow("empty") << QString() << QStringLiteral("▽ 認証のためパスワードを入力してください．") << -1 << 1
                           << QStringLiteral("Break");
}

void TestPasswd::promptUnlocks()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, type);
    QFETCH(int, locked);
    QFETCH(QString, button);
    // This file holds clear text, and the prompt still accepts the matching twenty characters.
    Running r(QByteArrayLiteral("ABCDEFGHIJ0123456789,"));
    QVERIFY(gateClosed());
    typeInto(FormPwdBreak->MaskEditPwd, typed);

    CLICK(FormPwdBreak, "SpedBtnBreak");

    QCOMPARE(r.app.ShownTexts(), QStringList{shown});
    const ui::ShownDialog &d = ui::Dialogs::Instance().Shown().first();
    // A plain message has no type or buttons to check. The other two rows are checked for their
    // type and for a single OK button.
    if (type < 0) {
        QCOMPARE(d.kind, ui::ShownDialog::Kind::Message);
    } else {
        QCOMPARE(int(d.type), type);
        QCOMPARE(d.buttons, int(ui::mbOK));
    }
    QCOMPARE(int(FormPwdBreak->Locked), locked);
    // The prompt stays visible exactly while the lock holds.
    QCOMPARE(FormPwdBreak->Visible(), locked == 1);
    QCOMPARE(FormPwdBreak->SpedBtnBreak->text(), button);
    QCOMPARE(buttonColor(FormPwdBreak->SpedBtnBreak), button == QLatin1String("Abort") ? QColor(Qt::red) : QColor(Qt::white));
    // After a failure, focus returns to the field for another try. After success, the field is
    // emptied.
    if (locked == 1)
        QCOMPARE(FormPwdBreak->focusWidget(), FormPwdBreak->MaskEditPwd);
    else
        QCOMPARE(FormPwdBreak->MaskEditPwd->text(), QString());
    // The gated function itself is not opened; it opens when chosen again.
    QCOMPARE(gateClosed(), locked == 1);
    // The prompt does not rewrite the stored form, even when it unlocks.
    QCOMPARE(FormPasswd->SavePassword->Caption(), QStringLiteral("ABCDEFGHIJ0123456789"));
}

void TestPasswd::wrongThenRightUnlocks()
{
    Running r(QByteArrayLiteral("pw,"));
    QVERIFY(gateClosed());
    // "PW" differs from "pw" in case alone, and that is enough for it to be refused.
    typeInto(FormPwdBreak->MaskEditPwd, QStringLiteral("PW"));
    CLICK(FormPwdBreak, "SpedBtnBreak");
    QCOMPARE(FormPwdBreak->SpedBtnBreak->text(), QStringLiteral("Abort"));
    // typeInto appends to the field's current text, so the field is cleared before the second try.
    FormPwdBreak->MaskEditPwd->clear();
    typeInto(FormPwdBreak->MaskEditPwd, QStringLiteral("pw"));
    CLICK(FormPwdBreak, "SpedBtnBreak");
    // ShownTexts gathers the dialogs from both clicks, in order.
    QCOMPARE(r.app.ShownTexts(),
             (QStringList{"▼▽▼ パスワードが違います．．．．．", "■□■ 正規利用者確認完了！．．．．．"}));
    QCOMPARE(FormPwdBreak->Locked, 0);
    QVERIFY(!FormPwdBreak->Visible());
    // Success puts the button back to a white Break.
    QCOMPARE(FormPwdBreak->SpedBtnBreak->text(), QStringLiteral("Break"));
    QCOMPARE(buttonColor(FormPwdBreak->SpedBtnBreak), QColor(Qt::white));
}

void TestPasswd::hidingPromptRestoresBreak()
{
    Running r(QByteArrayLiteral("pw,"));
    QVERIFY(gateClosed());
    typeInto(FormPwdBreak->MaskEditPwd, QStringLiteral("nope"));
    CLICK(FormPwdBreak, "SpedBtnBreak");
    QCOMPARE(buttonColor(FormPwdBreak->SpedBtnBreak), QColor(Qt::red));

    // Closing the prompt resets the button and empties the field, but it does not lift the lock.
    FormPwdBreak->Close();

    QVERIFY(!FormPwdBreak->Visible());
    QCOMPARE(FormPwdBreak->SpedBtnBreak->text(), QStringLiteral("Break"));
    QCOMPARE(buttonColor(FormPwdBreak->SpedBtnBreak), QColor(Qt::white));
    QCOMPARE(FormPwdBreak->MaskEditPwd->text(), QString());
    QCOMPARE(FormPwdBreak->Locked, 1);
}

void TestPasswd::promptPlacedAboveCentre()
{
    Running r;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The expected position uses integer division. On a 1920×1080 screen it is x = (1920 − 330) /
    // 2 = 795 and y = (1080 − 60) / 2 − 65 = 445.
    QCOMPARE(FormPwdBreak->pos(), QPoint((screen.width() - 330) / 2, (screen.height() - 60) / 2 - 65));
}

TEST_MAIN(TestPasswd)
#include "tst_passwd.moc"

void TestPasswd::clearTextFileIsRewrittenAsHash()
{
    // A file written by an older version holds the password itself.
    Running r(QByteArrayLiteral("oldpass,"));
    // The clear-text value is accepted by Try before any rewrite happens.
    openPasswd();
    typeInto(FormPasswd->MaskEditPwdTry, QStringLiteral("oldpass"));
    CLICK(FormPasswd, "SpeedBtnTry");
    QCOMPARE(FormPasswd->PnlTryResult->Caption(), QStringLiteral("設定パスワードと一致しました．．．"));
    // Close rewrites the file in hash form, and the clear text no longer appears in it.
    FormPasswd->Close();
    const QByteArray stored = r.app.ReadFile(kPasswordFile);
    QVERIFY(stored.startsWith("pbkdf2-sha256$"));
    QVERIFY(!stored.contains("oldpass"));
    // The prompt accepts the same password against the rewritten hash.
    FormPwdBreak->Show();
    typeInto(FormPwdBreak->MaskEditPwd, QStringLiteral("oldpass"));
    CLICK(FormPwdBreak, "SpedBtnBreak");
    QCOMPARE(FormPwdBreak->Locked, 0);
}

void TestPasswd::hashIsPbkdf2()
{
    // The published PBKDF2-HMAC-SHA256 vectors: "password", salt "salt", one and 4096 iterations.
    const auto base64 = [](const char *hex) { return QString::fromLatin1(QByteArray::fromHex(hex).toBase64()); };
    // Fields are split on '$'. Field 1 holds the iteration count, as the bounds test shows by
    // replacing parts[1], and field 3 holds the base64 key compared here.
    QCOMPARE(passwd::HashPassword(QStringLiteral("password"), QByteArrayLiteral("salt"), 1).section(QLatin1Char('$'), 3),
             base64("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"));
    const QString stored = passwd::HashPassword(QStringLiteral("password"), QByteArrayLiteral("salt"), 4096);
    QCOMPARE(stored.section(QLatin1Char('$'), 3), base64("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"));
    QVERIFY(passwd::Matches(QStringLiteral("password"), stored));
    QVERIFY(!passwd::Matches(QStringLiteral("Password"), stored));
    // Two hashes of one password differ by their salt.
    QVERIFY(passwd::HashPassword(QStringLiteral("x"), 1) != passwd::HashPassword(QStringLiteral("x"), 1));
    // An empty entry never matches an empty stored form, so a missing value cannot be opened by
    // entering nothing.
    QVERIFY(!passwd::Matches(QString(), QString()));
}

// A password file can come from anywhere (a restore brings one): a hash that
// names another iteration count than 1000 to 1,000,000 matches no password,
// without deriving anything (the largest int would keep the prompt busy for
// minutes). The file stays as it is.
void TestPasswd::iterationCountOutsideBounds_data()
{
    // The count named in the file can differ from the count actually used to make the key. The
    // rows use this to show that refusal depends on the named count.
    QTest::addColumn<QString>("count");  // as the file names it
    QTest::addColumn<int>("hashedWith");  // the count the hash was really made with
    QTest::addColumn<bool>("unlocks");
    QTest::newRow("the largest int") << QStringLiteral("2147483647") << 1000 << false;
    QTest::newRow("one past the most") << QStringLiteral("1000001") << 1000001 << false;
    // 999 is a genuine hash made with 999 iterations, and it is still refused, so the bounds are
    // checked before any key is derived.
    QTest::newRow("one below the least") << QStringLiteral("999") << 999 << false;
    QTest::newRow("one") << QStringLiteral("1") << 1 << false;
    // Zero, a negative number, and a count past int's range are all refused. Here the key was made
    // with 1000 iterations.
    QTest::newRow("zero") << QStringLiteral("0") << 1000 << false;
    QTest::newRow("negative") << QStringLiteral("-100000") << 1000 << false;
    QTest::newRow("past any int") << QStringLiteral("99999999999999999999") << 1000 << false;
    // The key really was made with 100000 iterations, yet the leading '+' alone makes the count
    // refused.
    QTest::newRow("not plain digits") << QStringLiteral("+100000") << 100000 << false;
    QTest::newRow("empty") << QString() << 1000 << false;
    // Twenty characters whose value is 1000 are accepted, so the count is read by its value after
    // the leading zeros, not by its length.
    QTest::newRow("leading zeros, past any int") << QStringLiteral("00000000000000001000") << 1000 << true;
    // Leading zeros do not hide a value past the most, 1000001.
    QTest::newRow("leading zeros, one past the most") << QStringLiteral("0001000001") << 1000001 << false;
    QTest::newRow("the least") << QStringLiteral("1000") << 1000 << true;
    QTest::newRow("what the program writes") << QStringLiteral("100000") << 100000 << true;
}

void TestPasswd::iterationCountOutsideBounds()
{
    QFETCH(QString, count);
    QFETCH(int, hashedWith);
    QFETCH(bool, unlocks);
    const QString password = QStringLiteral("Kaisha2026");
    // The fixed salt makes the key depend only on hashedWith. parts[1] is then replaced by the
    // count under test, so the file names that count over a key made with another.
    QStringList parts = passwd::HashPassword(password, QByteArrayLiteral("salt0123"), hashedWith).split(QLatin1Char('$'));
    parts[1] = count;
    const QByteArray file = parts.join(QLatin1Char('$')).toLatin1() + ',';
    Running r(file);
    QVERIFY(gateClosed());
    // The prompt is tried first, straight after Connect armed the lock.
    typeInto(FormPwdBreak->MaskEditPwd, password);

    CLICK(FormPwdBreak, "SpedBtnBreak");

    QCOMPARE(r.app.ShownTexts(), QStringList{unlocks ? QStringLiteral("■□■ 正規利用者確認完了！．．．．．")
                                                     : QStringLiteral("▼▽▼ パスワードが違います．．．．．")});
    QCOMPARE(int(FormPwdBreak->Locked), unlocks ? 0 : 1);
    QCOMPARE(gateClosed(), !unlocks);

    // The password window neither takes it nor rewrites it.
    openPasswd();
    typeInto(FormPasswd->MaskEditPwdTry, password);
    CLICK(FormPasswd, "SpeedBtnTry");
    // FormPasswd's Try gives the same verdict as the prompt.
    QCOMPARE(FormPasswd->PnlTryResult->Caption(),
             unlocks ? QStringLiteral("設定パスワードと一致しました．．．") : QStringLiteral("パスワード不一致！"));
    FormPasswd->Close();
    QCOMPARE(r.app.ReadFile(kPasswordFile), file);
    // The file is unchanged byte for byte, with no rewrite to a fresh hash. Closing FormPasswd
    // armed the lock again even after an unlock at the prompt.
    QCOMPARE(int(FormPwdBreak->Locked), 1);
}

// A password file longer than its limit was not written by the program:
// whatever its first value, no password opens the gate, neither at the start
// nor after the password window was opened and closed without a change, nor
// at the next start.
void TestPasswd::overLongFileMatchesNoPassword_data()
{
    QTest::addColumn<QByteArray>("file");
    const QString password = QStringLiteral("Kaisha2026");
    const QByteArray hash = passwd::HashPassword(password, QByteArrayLiteral("salt0123"), 1000).toLatin1();
    // The first value is a valid hash of the password. The 3000 bytes after its comma push the
    // file past the limit.
    QTest::newRow("its hash, then more than the limit") << hash + ',' + QByteArray(3000, 'x');
    // A salt of 1,488 bytes makes the hash exactly as long as the limit.
    const QByteArray wholeLimit = passwd::HashPassword(password, QByteArray(1488, 's'), 1000).toLatin1();
    // With the comma and "x" appended, this row's file is 2050 bytes.
    QCOMPARE(wholeLimit.size(), 2048);
    QTest::newRow("its hash as long as the limit, then a comma and more") << wholeLimit + ",x";
}

void TestPasswd::overLongFileMatchesNoPassword()
{
    QFETCH(QByteArray, file);
    const QString password = QStringLiteral("Kaisha2026");
    const QString refused = QStringLiteral("▼▽▼ パスワードが違います．．．．．");
    Running r(file);
    // Each stage clears the field because typeInto appends, and clears the shown dialogs so only
    // this click's message is compared.
    auto tryAtTheGate = [&] {
        QVERIFY(gateClosed());
        FormPwdBreak->MaskEditPwd->clear();
        typeInto(FormPwdBreak->MaskEditPwd, password);
        r.app.ClearShown();
        CLICK(FormPwdBreak, "SpedBtnBreak");
        QCOMPARE(r.app.ShownTexts(), QStringList{refused});
        QVERIFY(gateClosed());
    };
    // A failed QVERIFY or QCOMPARE inside the lambda returns from the lambda only.
    // currentTestFailed stops the test before its later stages.
    tryAtTheGate();
    if (QTest::currentTestFailed())
        return;

    openPasswd();
    typeInto(FormPasswd->MaskEditPwdTry, password);
    CLICK(FormPasswd, "SpeedBtnTry");
    // FormPasswd's Try refuses the password as well.
    QCOMPARE(FormPasswd->PnlTryResult->Caption(), QStringLiteral("パスワード不一致！"));
    FormPasswd->Close();
    tryAtTheGate();
    if (QTest::currentTestFailed())
        return;

    // The program is restarted on the same file, which Close left unchanged.
    r.app.Stop();
    r.app.Start();
    r.app.Connect();
    tryAtTheGate();
}
