/*
 * Builds the password window. One group registers or deletes a password, and the other checks a
 * typed password against the registered one; each group reports in its own result panel. The
 * stored form of the registered password is kept as the caption of the hidden SavePassword panel,
 * and PasswordRegistered reads it. Registration fills that caption with passwd::HashPassword, and
 * deletion empties it once passwd::Matches accepts the typed password. FormCreate loads the
 * caption from the settings file through TakeValues, and FormClose writes it back through
 * passwd::StoredForm. Hiding the window sets FormPwdBreak's lock from the current state and wipes
 * both entries and both panels.
 */
#include "core/UnitPasswd.h"

#include "core/PasswordHash.h"

#include <QEvent>

#include "core/SettingsFile.h"
#include "core/UnitLog.h"
#include "core/MainState.h"
#include "core/UnitPwdBreak.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventRoute.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/Typing.h"

TFormPasswd *FormPasswd = nullptr;

namespace passwd {

QFont WindowFont()
{
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    // Set in pixels, so the text size does not follow the screen's dpi setting.
    f.setPixelSize(12);
    return f;
}

QString RefusedCharacterText() { return QStringLiteral("パスワード文字列に使用できない文字が含まれています．．．"); }

QLineEdit *MakePasswordEdit(QWidget *parent, const QString &name, int maxBytes, std::function<void()> refused)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    // Qt takes the mask character here as a character code, and 42 is "*".
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    // These hints ask an input method for plain Latin input, with no suggestions, no capitals and
    // nothing remembered, so it neither proposes nor keeps what is typed.
    edit->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText
                              | Qt::ImhNoAutoUppercase | Qt::ImhHiddenText);
    // A password copied from a spreadsheet cell brings its line break: kept,
    // the password as typed would never match again. The limit counts what
    // is left once the line breaks are dropped, for the same reason.
    ui::RefuseUnstorableTyping(edit, [refused = std::move(refused)](const QString &) { refused(); },
                               {maxBytes, ui::TextCount::Cp932Bytes});
    return edit;
}

}  // namespace passwd

namespace {

const ui::TLook &labelLook()
{
    // Static, so the look is built once and shared by both navy label panels.
    static const ui::TLook look = ui::TLook().Back(ui::BgrColor(0x00800000)).Color(Qt::white).Bold();  // navy
    return look;
}

ui::TPanel *makeResultPanel(const ui::TBuilder &b, const QString &name, const QRect &geometry)
{
    ui::TPanel *panel = b.Panel(name, QString(), geometry,
                                ui::TLook()
                                    .Back(ui::BgrColor(0x00E6FFFF))  // pale cream
                                    .Color(ui::BgrColor(0x00800000))
                                    .Hint(QStringLiteral("メッセージ")));
    panel->SetBevel(ui::TPanel::Bevel::Lowered);
    // With word wrap on, a message longer than the 386-pixel panel width breaks onto the panel's
    // second line instead of being cut.
    panel->setWordWrap(true);
    return panel;
}

}  // namespace

// Every control gets a fixed geometry inside a 420 x 300 client area. The resize kit is attached
// only after all of them exist.
TFormPasswd::TFormPasswd()
{
    setObjectName(QStringLiteral("FormPasswd"));
    SetCaption(QStringLiteral("パスワード登録・解除"));
    SetStayOnTop(true);
    SetClientSize(420, 300);
    setFont(passwd::WindowFont());

    const ui::TBuilder b(this);
    const ui::TLook flat = ui::TLook().Bold();
    GrpBoxSeachString = b.GroupBox(QStringLiteral("GrpBoxSeachString"),
                                   QStringLiteral("パスワード [ 半角20文字以内 【英数字】 ]  ＜登録・解除＞"),
                                   QRect(8, 8, 404, 136));
    const ui::TBuilder set = b.In(GrpBoxSeachString);
    Panel17 = set.Panel(QStringLiteral("Panel17"), QStringLiteral("PASSWORD SET IN"), QRect(10, 28, 124, 28), labelLook());
    // The lambda reads PnlPwdResult only when a refusal happens. That is after construction, so it
    // can name the panel even though the panel is created further down.
    MaskEditPwdSet = passwd::MakePasswordEdit(GrpBoxSeachString, QStringLiteral("MaskEditPwdSet"), PasswordMaxBytes,
                                              [this] { PnlPwdResult->SetCaption(passwd::RefusedCharacterText()); });
    MaskEditPwdSet->setGeometry(140, 30, 150, 24);
    MaskEditPwdSet->setToolTip(QStringLiteral("ﾊﾟｽﾜｰﾄﾞ文字列入力"));
    SpedBtnPwd = set.SpeedButton(QStringLiteral("SpedBtnPwd"), QStringLiteral("Entry"), QRect(296, 28, 50, 28),
                                 ui::TLook(flat).Hint(QStringLiteral("パスワード登録")));
    SpedBtnPwdDele = set.SpeedButton(QStringLiteral("SpedBtnPwdDele"), QStringLiteral("Delete"), QRect(346, 28, 50, 28),
                                     ui::TLook(flat).Hint(QStringLiteral("設定パスワード削除")));
    PnlPwdResult = makeResultPanel(set, QStringLiteral("PnlPwdResult"), QRect(10, 68, 386, 56));

    GroupBox1 = b.GroupBox(QStringLiteral("GroupBox1"), QStringLiteral("登録設定パスワードﾞ確認"), QRect(8, 154, 404, 136));
    const ui::TBuilder verify = b.In(GroupBox1);
    Panel2 = verify.Panel(QStringLiteral("Panel2"), QStringLiteral("YOUR PASSWORD VERIFY"), QRect(10, 28, 160, 28),
                          labelLook());
    // As long as a registered password, so that every password can be verified.
    MaskEditPwdTry = passwd::MakePasswordEdit(GroupBox1, QStringLiteral("MaskEditPwdTry"), PasswordMaxBytes,
                                              [this] { PnlTryResult->SetCaption(passwd::RefusedCharacterText()); });
    MaskEditPwdTry->setGeometry(176, 30, 114, 24);
    SpeedBtnTry = verify.SpeedButton(QStringLiteral("SpeedBtnTry"), QStringLiteral("Try"), QRect(296, 28, 50, 28),
                                     ui::TLook(flat).Hint(QStringLiteral("認証確認実行")));
    SpeedBtnCls = verify.SpeedButton(QStringLiteral("SpeedBtnCls"), QStringLiteral("Clear"), QRect(346, 28, 50, 28),
                                     ui::TLook(flat).Hint(QStringLiteral("フィールド・クリア")));
    PnlTryResult = makeResultPanel(verify, QStringLiteral("PnlTryResult"), QRect(10, 68, 386, 56));

    // Kept below the visible area of the window.
    SavePassword = b.Panel(QStringLiteral("SavePassword"), QString(), QRect(0, 400, 100, 20));

    connect(SpedBtnPwd, &QToolButton::clicked, this, &TFormPasswd::SpedBtnPwdClick);
    connect(SpedBtnPwdDele, &QToolButton::clicked, this, &TFormPasswd::SpedBtnPwdDeleClick);
    connect(SpeedBtnTry, &QToolButton::clicked, this, &TFormPasswd::SpeedBtnTryClick);
    connect(SpeedBtnCls, &QToolButton::clicked, this, &TFormPasswd::SpeedBtnClsClick);
    // Clicking into either entry clears both result panels, so a message from an earlier attempt
    // never stands next to new input.
    ui::OnClick(MaskEditPwdSet, [this] { MaskEditPwdSetClick(); });
    ui::OnClick(MaskEditPwdTry, [this] { MaskEditPwdTryClick(); });

    ui::TResizeKit::Attach(this);
}

void TFormPasswd::TakeValues(const QStringList &values)
{
    // Only the first value counts, and an empty list leaves no password registered. Both loading
    // and storing pass their values back through here.
    SavePassword->SetCaption(values.isEmpty() ? QString() : values.first());
}

void TFormPasswd::FormCreate()
{
    // At creation the caption is still empty, so the callback offers Load an empty password as the
    // current value of the password file under the start directory.
    TakeValues(settings::Load(MainState->StartDir, settings::PasswordFile(), [this] { return QStringList{SavePassword->Caption()}; }, true));
}

void TFormPasswd::FormShow()
{
    MaskEditPwdSet->setFocus();
    // The status comes only from the caption, so it shows whether a password exists, never the
    // password itself.
    PnlPwdResult->SetCaption(PasswordRegistered() ? QStringLiteral("パスワード設定済！")
                                                  : QStringLiteral("パスワード未設定．．．．"));
}

void TFormPasswd::FormHide()
{
    // The lock is set again from the password state as it stands when the window hides, so a
    // registration or deletion made here takes effect only then. FormPwdBreak may not exist yet,
    // hence the check.
    if (FormPwdBreak)
        FormPwdBreak->Arm();
    // Both entries are wiped, so no typed password is still there when the window shows again.
    ui::PutText(MaskEditPwdSet, QString());
    ui::PutText(MaskEditPwdTry, QString());
    PnlPwdResult->SetCaption(QString());
    PnlTryResult->SetCaption(QString());
}

void TFormPasswd::FormClose()
{
    // A password kept in clear text by an older version is stored as a hash from now on.
    TakeValues(settings::Store(MainState->StartDir, settings::PasswordFile(), {passwd::StoredForm(SavePassword->Caption())}));
    // After the store, TakeValues holds whatever Store returned, and the window then hands over to
    // the main window.
    BackToMain();
}

void TFormPasswd::SpedBtnPwdClick()
{
    // A second password is refused while one exists: it must be deleted first, and the entry is
    // cleared.
    if (PasswordRegistered()) {
        PnlPwdResult->SetCaption(QStringLiteral("現在のパスワードを，一旦削除してください．"));
        MaskEditPwdSet->setFocus();
        ui::PutText(MaskEditPwdSet, QString());
        return;
    }
    // The checks run in order: already registered, empty, then containing a comma. For example,
    // "ab,c" passes the first two and is refused by StorablePassword.
    const QString password = MaskEditPwdSet->text();
    if (password.isEmpty()) {
        PnlPwdResult->SetCaption(QStringLiteral("パスワード文字列を決定してください．"));
        MaskEditPwdSet->setFocus();
        return;
    }
    // A comma separates values in the settings file.
    if (!StorablePassword(password)) {
        PnlPwdResult->SetCaption(QStringLiteral("パスワード文字列に「,」（カンマ）は使用できません．．．登録拒否！"));
        MaskEditPwdSet->setFocus();
        return;
    }
    FormLog->AddLine(QStringLiteral("【パスワード登録】 〔") + LogMask() + QStringLiteral("〕．．．忘却禁止！"));
    // Only the hash is kept, so later checks compare a typed password with this hash through
    // passwd::Matches.
    SavePassword->SetCaption(passwd::HashPassword(password));
    PnlPwdResult->SetCaption(QStringLiteral("パスワード設定完了！お忘れなく．．．"));
    PnlPwdResult->setFocus();
}

void TFormPasswd::SpedBtnPwdDeleClick()
{
    if (!PasswordRegistered()) {
        PnlPwdResult->SetCaption(QStringLiteral("現在，パスワード登録されていません．"));
        MaskEditPwdSet->setFocus();
        return;
    }
    const QString password = MaskEditPwdSet->text();
    if (password.isEmpty()) {
        PnlPwdResult->SetCaption(QStringLiteral("現在使用中のパスワードを入力してください．"));
        MaskEditPwdSet->setFocus();
        return;
    }
    // Deleting needs the current password. A match empties the caption, which PasswordRegistered
    // then reads as no password. The lock itself changes only when the window hides.
    if (passwd::Matches(password, SavePassword->Caption())) {
        FormLog->AddLine(QStringLiteral("【パスワード削除】 〔") + LogMask()
                         + QStringLiteral("〕．．．ﾊﾟｽﾜｰﾄﾞ保護解除完了！"));
        SavePassword->SetCaption(QString());
        ui::PutText(MaskEditPwdSet, QString());
        PnlPwdResult->SetCaption(QStringLiteral("パスワード削除完了！"));
        PnlPwdResult->setFocus();
        return;
    }
    PnlPwdResult->SetCaption(QStringLiteral("パスワードが違います．．．削除拒否！"));
    MaskEditPwdSet->setFocus();
}

void TFormPasswd::SpeedBtnTryClick()
{
    // With nothing registered, this reports in a message box and sends focus to the registration
    // entry, not the verify entry.
    if (!PasswordRegistered()) {
        ui::ShowMessage(QStringLiteral("パスワード未設定．．．．．"));
        MaskEditPwdSet->setFocus();
        return;
    }
    const QString password = MaskEditPwdTry->text();
    if (password.isEmpty()) {
        PnlTryResult->SetCaption(QStringLiteral("登録済パスワードを入力してください．．．"));
        MaskEditPwdTry->setFocus();
        return;
    }
    // Verifying only reports the result; it neither changes the stored password nor the lock.
    if (passwd::Matches(password, SavePassword->Caption())) {
        PnlTryResult->SetCaption(QStringLiteral("設定パスワードと一致しました．．．"));
        PnlTryResult->setFocus();
        return;
    }
    PnlTryResult->SetCaption(QStringLiteral("パスワード不一致！"));
    MaskEditPwdTry->setFocus();
}

void TFormPasswd::SpeedBtnClsClick()
{
    // Only the verify entry is cleared; both result panels keep their text.
    ui::PutText(MaskEditPwdTry, QString());
    MaskEditPwdTry->setFocus();
}

void TFormPasswd::MaskEditPwdSetClick()
{
    PnlPwdResult->SetCaption(QString());
    PnlTryResult->SetCaption(QString());
}

// Shares the Set entry's handler, so both entries clear both panels alike.
void TFormPasswd::MaskEditPwdTryClick() { MaskEditPwdSetClick(); }
