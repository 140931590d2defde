#include "search/Launchers.h"

QStringList TLauncher::Panel() const
{
    QStringList all = siblings;
    all << button;
    QStringList ordered;
    for (const TLauncher &l : SearchLaunchers())
        if (all.contains(l.button))
            ordered << l.button;
    return ordered;
}

const QList<TLauncher> &SearchLaunchers()
{
    static const QList<TLauncher> rows{
        {QStringLiteral("SpedBtnName"), QStringLiteral("姓名"),
         {QStringLiteral("SpedBtnTel"), QStringLiteral("SpedBtnHandy")}, QStringLiteral("FormFullName"),
         QStringLiteral("姓名")},
        {QStringLiteral("SpedBtnTel"), QStringLiteral("固定TEL番号"),
         {QStringLiteral("SpedBtnName"), QStringLiteral("SpedBtnHandy")}, QStringLiteral("FormTel"),
         QStringLiteral("固定TEL番号")},
        {QStringLiteral("SpedBtnHandy"), QStringLiteral("携帯番号"),
         {QStringLiteral("SpedBtnName"), QStringLiteral("SpedBtnTel")}, QStringLiteral("FormHandy"),
         QStringLiteral("携帯番号")},
        {QStringLiteral("SpeedBtnNe"), QStringLiteral("氏名検索"), {QStringLiteral("SpeedBtnId")},
         QStringLiteral("FormSearch1"), QStringLiteral("氏名")},
        {QStringLiteral("SpeedBtnId"), QStringLiteral("管理ID検索"), {QStringLiteral("SpeedBtnNe")},
         QStringLiteral("FormSearch2"), QStringLiteral("管理ID")},
    };
    return rows;
}

const TLauncher *LauncherOf(const QString &buttonOrWindow)
{
    for (const TLauncher &l : SearchLaunchers())
        if (l.button == buttonOrWindow || l.window == buttonOrWindow)
            return &l;
    return nullptr;
}

QString LauncherResetCaption() { return QStringLiteral("Reset"); }

QString LauncherResetQuestion(const TLauncher &launcher)
{
    return QStringLiteral("■ - ") + launcher.questionName +
           QStringLiteral(" -　検索機能をリセットします．\r\n\r\n□ 検索結果等が表示されている場合，消去します．\r\n\r\n"
                          "□ よろしいですか？「いいえ」の場合，追加表示されます．");
}

QStringList IdTemplates()
{
    return {QStringLiteral("A000000"),  QStringLiteral("KA000000"), QStringLiteral("SA000000"),
            QStringLiteral("TA000000"), QStringLiteral("NA000000"), QStringLiteral("HA000000"),
            QStringLiteral("MA000000"), QStringLiteral("YA000000"), QStringLiteral("RA000000"),
            QStringLiteral("WA000000"), QStringLiteral("NN000000")};
}

QString IdTemplateTypedMessage() { return QStringLiteral("コード未設定"); }
