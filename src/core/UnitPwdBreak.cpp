/*
 * Builds the prompt that lifts the password lock. Arm sets Locked from whether the password window
 * holds a registered password. A right password clears Locked, hides the window and confirms; a
 * wrong one turns the button into a red "Abort" until the window hides. Hiding restores the button
 * and empties the entry.
 */
#include "core/UnitPwdBreak.h"

#include "core/PasswordHash.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/UnitPasswd.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/Typing.h"

TFormPwdBreak *FormPwdBreak = nullptr;

TFormPwdBreak::TFormPwdBreak()
{
    setObjectName(QStringLiteral("FormPwdBreak"));
    SetCaption(QStringLiteral("パスワード認証"));
    SetStayOnTop(true);
    SetClientSize(330, 60);
    setFont(passwd::WindowFont());
    // Dark, so that the white "Break" and the red "Abort" stand out.
    SetColor(ui::BgrColor(0x00502818));

    PnlPwdMsg = new ui::TPanel(this, QStringLiteral("PnlPwdMsg"), QStringLiteral("   Enter Password  ⇒"));
    PnlPwdMsg->setGeometry(6, 10, 140, 40);
    PnlPwdMsg->setToolTip(QStringLiteral("パスワード解除"));
    PnlPwdMsg->SetColor(0x00800000);  // navy
    PnlPwdMsg->SetFontColor(Qt::white);
    QFont f = PnlPwdMsg->font();
    f.setBold(true);
    PnlPwdMsg->setFont(f);

    // The entry shares the password window's byte limit, so every password that can be registered
    // can be typed here. Having no result panel, the window reports refusals in a message box.
    MaskEditPwd = passwd::MakePasswordEdit(this, QStringLiteral("MaskEditPwd"), TFormPasswd::PasswordMaxBytes, [] {
        ui::ShowMessage(QStringLiteral("▼ パスワード文字列に使用できない文字が含まれています．．．"));
    });
    MaskEditPwd->setGeometry(152, 18, 118, 24);
    MaskEditPwd->setToolTip(QStringLiteral("パスワード入力"));

    SpedBtnBreak = ui::TBuilder(this).SpeedButton(QStringLiteral("SpedBtnBreak"), QStringLiteral("Break"),
                                                  QRect(274, 14, 50, 32),
                                                  ui::TLook().Bold().Hint(QStringLiteral("認証確認実行")));
    ui::style::SetCaptionColour(SpedBtnBreak, Qt::white);
    connect(SpedBtnBreak, &QToolButton::clicked, this, &TFormPwdBreak::SpedBtnBreakClick);

    ui::TResizeKit::Attach(this);
}

void TFormPwdBreak::FormCreate()
{
    // Centred, a little above the middle of the screen.
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        // For example, a 330 x 60 window on a 1920 x 1080 screen is placed at x = (1920 - 330) / 2
        // = 795 and y = (1080 - 60) / 2 - 65 = 445.
        move((r.width() - width()) / 2, (r.height() - height()) / 2 - 65);
    }
}

// With no password window yet, the lock stays off.
void TFormPwdBreak::Arm() { Locked = FormPasswd && FormPasswd->PasswordRegistered() ? 1 : 0; }

void TFormPwdBreak::SpedBtnBreakClick()
{
    const QString password = MaskEditPwd->text();
    if (password.isEmpty()) {
        ui::ShowMessage(QStringLiteral("▽ 認証のためパスワードを入力してください．"));
        MaskEditPwd->setFocus();
        return;
    }
    // Without a password window there is nothing to compare with, so the typed password counts as
    // wrong.
    if (FormPasswd && passwd::Matches(password, FormPasswd->SavePassword->Caption())) {
        Locked = 0;
        ui::style::SetCaptionColour(SpedBtnBreak, Qt::white);
        Hide();
        ui::MessageDlg(QStringLiteral("■□■ 正規利用者確認完了！．．．．．"), ui::MsgType::Information, ui::mbOK);
        return;
    }
    ui::MessageDlg(QStringLiteral("▼▽▼ パスワードが違います．．．．．"), ui::MsgType::Error, ui::mbOK);
    MaskEditPwd->setFocus();
    // Only the label and colour change. The button still calls this method, so a later try with
    // the right password still unlocks.
    SpedBtnBreak->setText(QStringLiteral("Abort"));
    ui::style::SetCaptionColour(SpedBtnBreak, Qt::red);
}

void TFormPwdBreak::FormHide()
{
    // The button goes back to a white "Break" and the entry is emptied, so each showing starts
    // clean.
    SpedBtnBreak->setText(QStringLiteral("Break"));
    ui::style::SetCaptionColour(SpedBtnBreak, Qt::white);
    ui::PutText(MaskEditPwd, QString());
}

// Closing only hides the window; Locked keeps its value.
void TFormPwdBreak::FormClose() { Hide(); }
