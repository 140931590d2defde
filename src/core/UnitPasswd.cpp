#include "core/UnitPasswd.h"

#include "core/PasswordHash.h"

#include <QEvent>
#include <QValidator>

#include "core/SettingsFile.h"
#include "core/UnitLog.h"
#include "core/MainState.h"
#include "core/UnitPwdBreak.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"

TFormPasswd *FormPasswd = nullptr;

namespace passwd {

namespace {

// Counts code page 932 bytes, as the entry fields of the settings file do.
class ByteLimitValidator : public QValidator {
public:
    ByteLimitValidator(int maxBytes, QObject *parent) : QValidator(parent), maxBytes_(maxBytes) {}
    State validate(QString &input, int &) const override
    {
        return ui::Cp932Length(input) <= maxBytes_ ? Acceptable : Invalid;
    }

private:
    int maxBytes_;
};

}  // namespace

QFont WindowFont()
{
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(12);
    return f;
}

QLineEdit *MakePasswordEdit(QWidget *parent, const QString &name, int maxBytes)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxBytes);
    edit->setValidator(new ByteLimitValidator(maxBytes, edit));
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    edit->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText
                              | Qt::ImhNoAutoUppercase | Qt::ImhHiddenText);
    return edit;
}

QToolButton *MakeFlatButton(QWidget *parent, const QString &name, const QString &caption, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // A click leaves the focus in the field the user typed into.
    button->setFocusPolicy(Qt::NoFocus);
    QFont f = button->font();
    f.setBold(true);
    button->setFont(f);
    return button;
}

void SetButtonFontColor(QToolButton *button, const QColor &color)
{
    QPalette p = button->palette();
    p.setColor(QPalette::ButtonText, color);
    p.setColor(QPalette::WindowText, color);
    button->setPalette(p);
}

}  // namespace passwd

namespace {

QGroupBox *makeGroup(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

ui::TPanel *makeLabelPanel(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *panel = new ui::TPanel(parent, name, caption);
    panel->setGeometry(geometry);
    panel->SetColor(0x00800000);  // navy
    panel->SetFontColor(Qt::white);
    QFont f = panel->font();
    f.setBold(true);
    panel->setFont(f);
    return panel;
}

ui::TPanel *makeResultPanel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *panel = new ui::TPanel(parent, name);
    panel->setGeometry(geometry);
    panel->SetBevel(ui::TPanel::Bevel::Lowered);
    panel->SetColor(0x00E6FFFF);  // pale cream
    panel->SetFontColor(ui::BgrColor(0x00800000));
    panel->setToolTip(QStringLiteral("メッセージ"));
    panel->setWordWrap(true);
    return panel;
}

}  // namespace

TFormPasswd::TFormPasswd()
{
    setObjectName(QStringLiteral("FormPasswd"));
    SetCaption(QStringLiteral("パスワード登録・解除"));
    SetStayOnTop(true);
    SetClientSize(420, 300);
    setFont(passwd::WindowFont());

    GrpBoxSeachString = makeGroup(this, QStringLiteral("GrpBoxSeachString"),
                                  QStringLiteral("パスワード [ 半角20文字以内 【英数字】 ]  ＜登録・解除＞"),
                                  QRect(8, 8, 404, 136));
    Panel17 = makeLabelPanel(GrpBoxSeachString, QStringLiteral("Panel17"), QStringLiteral("PASSWORD SET IN"),
                             QRect(10, 28, 124, 28));
    MaskEditPwdSet = passwd::MakePasswordEdit(GrpBoxSeachString, QStringLiteral("MaskEditPwdSet"), PasswordMaxBytes);
    MaskEditPwdSet->setGeometry(140, 30, 150, 24);
    MaskEditPwdSet->setToolTip(QStringLiteral("ﾊﾟｽﾜｰﾄﾞ文字列入力"));
    SpedBtnPwd = passwd::MakeFlatButton(GrpBoxSeachString, QStringLiteral("SpedBtnPwd"), QStringLiteral("Entry"),
                                        QStringLiteral("パスワード登録"));
    SpedBtnPwd->setGeometry(296, 28, 50, 28);
    SpedBtnPwdDele = passwd::MakeFlatButton(GrpBoxSeachString, QStringLiteral("SpedBtnPwdDele"),
                                            QStringLiteral("Delete"), QStringLiteral("設定パスワード削除"));
    SpedBtnPwdDele->setGeometry(346, 28, 50, 28);
    PnlPwdResult = makeResultPanel(GrpBoxSeachString, QStringLiteral("PnlPwdResult"), QRect(10, 68, 386, 56));

    GroupBox1 = makeGroup(this, QStringLiteral("GroupBox1"), QStringLiteral("登録設定パスワードﾞ確認"),
                          QRect(8, 154, 404, 136));
    Panel2 = makeLabelPanel(GroupBox1, QStringLiteral("Panel2"), QStringLiteral("YOUR PASSWORD VERIFY"),
                            QRect(10, 28, 160, 28));
    // As long as a registered password, so that every password can be verified.
    MaskEditPwdTry = passwd::MakePasswordEdit(GroupBox1, QStringLiteral("MaskEditPwdTry"), PasswordMaxBytes);
    MaskEditPwdTry->setGeometry(176, 30, 114, 24);
    SpeedBtnTry = passwd::MakeFlatButton(GroupBox1, QStringLiteral("SpeedBtnTry"), QStringLiteral("Try"),
                                         QStringLiteral("認証確認実行"));
    SpeedBtnTry->setGeometry(296, 28, 50, 28);
    SpeedBtnCls = passwd::MakeFlatButton(GroupBox1, QStringLiteral("SpeedBtnCls"), QStringLiteral("Clear"),
                                         QStringLiteral("フィールド・クリア"));
    SpeedBtnCls->setGeometry(346, 28, 50, 28);
    PnlTryResult = makeResultPanel(GroupBox1, QStringLiteral("PnlTryResult"), QRect(10, 68, 386, 56));

    // Kept below the visible area of the window.
    SavePassword = new ui::TPanel(this, QStringLiteral("SavePassword"));
    SavePassword->setGeometry(0, 400, 100, 20);

    connect(SpedBtnPwd, &QToolButton::clicked, this, &TFormPasswd::SpedBtnPwdClick);
    connect(SpedBtnPwdDele, &QToolButton::clicked, this, &TFormPasswd::SpedBtnPwdDeleClick);
    connect(SpeedBtnTry, &QToolButton::clicked, this, &TFormPasswd::SpeedBtnTryClick);
    connect(SpeedBtnCls, &QToolButton::clicked, this, &TFormPasswd::SpeedBtnClsClick);
    MaskEditPwdSet->installEventFilter(this);
    MaskEditPwdTry->installEventFilter(this);

    ui::TResizeKit::Attach(this);
}

void TFormPasswd::TakeValues(const QStringList &values)
{
    SavePassword->SetCaption(values.isEmpty() ? QString() : values.first());
}

void TFormPasswd::FormCreate()
{
    TakeValues(settings::Load(MainState->StartDir, settings::PasswordFile(), [this] { return QStringList{SavePassword->Caption()}; }, true));
}

void TFormPasswd::FormShow()
{
    MaskEditPwdSet->setFocus();
    PnlPwdResult->SetCaption(PasswordRegistered() ? QStringLiteral("パスワード設定済！")
                                                  : QStringLiteral("パスワード未設定．．．．"));
}

void TFormPasswd::FormHide()
{
    if (FormPwdBreak)
        FormPwdBreak->Arm();
    MaskEditPwdSet->clear();
    MaskEditPwdTry->clear();
    PnlPwdResult->SetCaption(QString());
    PnlTryResult->SetCaption(QString());
}

void TFormPasswd::FormClose()
{
    // A password kept in clear text by an older version is stored as a hash from now on.
    TakeValues(settings::Store(MainState->StartDir, settings::PasswordFile(), {passwd::StoredForm(SavePassword->Caption())}));
    BackToMain();
}

bool TFormPasswd::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == MaskEditPwdSet)
            MaskEditPwdSetClick();
        else if (watched == MaskEditPwdTry)
            MaskEditPwdTryClick();
    }
    return ui::TForm::eventFilter(watched, event);
}

void TFormPasswd::SpedBtnPwdClick()
{
    if (PasswordRegistered()) {
        PnlPwdResult->SetCaption(QStringLiteral("現在のパスワードを，一旦削除してください．"));
        MaskEditPwdSet->setFocus();
        MaskEditPwdSet->clear();
        return;
    }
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
    if (passwd::Matches(password, SavePassword->Caption())) {
        FormLog->AddLine(QStringLiteral("【パスワード削除】 〔") + LogMask()
                         + QStringLiteral("〕．．．ﾊﾟｽﾜｰﾄﾞ保護解除完了！"));
        SavePassword->SetCaption(QString());
        MaskEditPwdSet->clear();
        PnlPwdResult->SetCaption(QStringLiteral("パスワード削除完了！"));
        PnlPwdResult->setFocus();
        return;
    }
    PnlPwdResult->SetCaption(QStringLiteral("パスワードが違います．．．削除拒否！"));
    MaskEditPwdSet->setFocus();
}

void TFormPasswd::SpeedBtnTryClick()
{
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
    MaskEditPwdTry->clear();
    MaskEditPwdTry->setFocus();
}

void TFormPasswd::MaskEditPwdSetClick()
{
    PnlPwdResult->SetCaption(QString());
    PnlTryResult->SetCaption(QString());
}

void TFormPasswd::MaskEditPwdTryClick() { MaskEditPwdSetClick(); }
