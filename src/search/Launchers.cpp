/*
 * Holds the fixed table of the five quick search launchers and answers lookups on it. A row is
 * found by button or window name, the live window a row names is found among the created search
 * windows, and the texts of the Reset caption and question are built. Panel orders a launcher's
 * group by this table, so the table's row order is the panel order.
 */
#include "search/Launchers.h"

#include "search/UnitFullName.h"
#include "search/UnitHandy.h"
#include "search/UnitSearch1.h"
#include "search/UnitSearch2.h"
#include "search/UnitTel.h"

#include <stdexcept>

namespace search {

QStringList TLauncher::Panel() const
{
    // For SpeedBtnId, the list becomes {SpeedBtnNe, SpeedBtnId}, and walking the table yields that
    // same order. A sibling name that has no row is dropped.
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
    // The static is built on the first call and lives for the rest of the program. The references
    // and row pointers handed out therefore stay valid. The first three rows form one panel and
    // the last two form the other.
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
    // Button and window names are distinct across the rows, so a name matches at most one row; the
    // first match is returned.
    for (const TLauncher &l : SearchLaunchers())
        if (l.button == buttonOrWindow || l.window == buttonOrWindow)
            return &l;
    return nullptr;
}

ui::TForm *SearchWindowOf(const TLauncher &launcher)
{
    // A window that has not been created yet is null and is skipped. A row whose window is not
    // found raises std::logic_error instead of returning null.
    const QList<ui::TForm *> windows{FormFullName, FormTel, FormHandy, FormSearch1, FormSearch2};
    for (ui::TForm *w : windows)
        if (w && w->objectName() == launcher.window)
            return w;
    throw std::logic_error("no search window " + launcher.window.toStdString());
}

QString LauncherResetCaption() { return QStringLiteral("Reset"); }

QString LauncherResetQuestion(const TLauncher &launcher)
{
    // The search's name is placed between the lead mark and the fixed text, for example "管理ID" for
    // SpeedBtnId; \r\n separates the paragraphs of the message box.
    return QStringLiteral("■ - ") + launcher.questionName +
           QStringLiteral(" -　検索機能をリセットします．\r\n\r\n□ 検索結果等が表示されている場合，消去します．\r\n\r\n"
                          "□ よろしいですか？「いいえ」の場合，追加表示されます．");
}

}  // namespace search
