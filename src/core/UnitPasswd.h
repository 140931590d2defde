#pragma once
// Password registration, deletion and verification. The registered password
// lives in the caption of SavePassword while the program runs and in
// kovsystem03.kov between runs; the lock itself is FormPwdBreak's flag.
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

class TFormPasswd : public ui::TForm {
    Q_OBJECT
public:
    TFormPasswd();
    void FormCreate() override;

    // Longest password, in code page 932 bytes (20 half-width characters).
    static constexpr int PasswordMaxBytes = 20;

    QGroupBox *GrpBoxSeachString;
    ui::TPanel *Panel17;
    QLineEdit *MaskEditPwdSet;
    QToolButton *SpedBtnPwd;
    QToolButton *SpedBtnPwdDele;
    ui::TPanel *PnlPwdResult;

    QGroupBox *GroupBox1;
    ui::TPanel *Panel2;
    QLineEdit *MaskEditPwdTry;
    QToolButton *SpeedBtnTry;
    QToolButton *SpeedBtnCls;
    ui::TPanel *PnlTryResult;

    ui::TPanel *SavePassword;  // the stored form of the registered password; empty when none

    void TakeValues(const QStringList &values);
    bool PasswordRegistered() const { return !SavePassword->Caption().isEmpty(); }

    void SpedBtnPwdClick();
    void SpedBtnPwdDeleClick();
    void SpeedBtnTryClick();
    void SpeedBtnClsClick();
    void MaskEditPwdSetClick();
    void MaskEditPwdTryClick();

    // The settings file separates values with ",".
    static bool StorablePassword(const QString &password) { return !password.contains(QLatin1Char(',')); }
    // The operation log can be opened without the password, so its entries
    // never show the password itself.
    static QString LogMask() { return QStringLiteral("＊＊＊＊"); }

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;
};

extern TFormPasswd *FormPasswd;

namespace passwd {
// The font of both password windows (9 points at 96 dpi).
QFont WindowFont();
// A password entry field: shows "*" for each character, takes at most
// maxBytes code page 932 bytes (a paste cut to fit once its line breaks are
// dropped), and asks for half-width alphanumeric input.
// It keeps the one-line rule of every edit whose text is stored (line breaks
// at the ends of a paste dropped, one that still brings a character no
// keyboard types into one line taken back): refused is called then, and is
// never given the password.
QLineEdit *MakePasswordEdit(QWidget *parent, const QString &name, int maxBytes, std::function<void()> refused);
// What the password windows say of a refused paste or typing.
QString RefusedCharacterText();
}  // namespace passwd
