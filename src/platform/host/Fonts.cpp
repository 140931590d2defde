#include "platform/host/Fonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

namespace host {

namespace {

const QStringList &GothicFonts()
{
    static const QStringList fonts{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                   QStringLiteral("Noto Sans CJK JP")};
    return fonts;
}

const QStringList &MinchoFonts()
{
    static const QStringList fonts{QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho"),
                                   QStringLiteral("Noto Serif CJK JP")};
    return fonts;
}

// The installed ones first, in the order given, so the font matcher does not
// stop at a name it cannot find; the rest stay as later choices. A font is
// asked for by any of its names: a Japanese session lists "IPAPGothic" as
// "IPA Pゴシック".
QStringList InstalledFirst(const QStringList &wanted, bool canQuery)
{
    if (!canQuery)
        return wanted;
    QStringList present;
    QStringList absent;
    // The first question to the font database fills it, and answers a name
    // the session lists under another spelling as absent: fill it first.
    QFontDatabase::families();
    for (const QString &name : wanted)
        (QFontDatabase::hasFamily(name) ? present : absent).append(name);
    return present + absent;
}

}  // namespace

void InstallFontSubstitutions()
{
    // The font database needs a GUI application; without one (command line
    // tools) the names are still mapped, just not checked.
    const bool canQuery = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    const QStringList gothic = InstalledFirst(GothicFonts(), canQuery);
    const QStringList mincho = InstalledFirst(MinchoFonts(), canQuery);

    // The windows name the Windows fonts, both in their Japanese (full-width)
    // spelling and in the English one.
    static const char16_t *const gothicNames[] = {
        u"ＭＳ Ｐゴシック", u"MS PGothic", u"ＭＳ ゴシック", u"MS Gothic",
        u"MS UI Gothic", u"メイリオ", u"Meiryo",
    };
    static const char16_t *const minchoNames[] = {
        u"ＭＳ Ｐ明朝", u"MS PMincho", u"ＭＳ 明朝", u"MS Mincho",
    };
    for (const char16_t *name : gothicNames)
        QFont::insertSubstitutions(QString::fromUtf16(name), gothic);
    for (const char16_t *name : minchoNames)
        QFont::insertSubstitutions(QString::fromUtf16(name), mincho);

    if (!canQuery)
        return;
    // The desktop's default font may have no Japanese glyphs; send it on to a
    // Japanese font rather than relying on per-glyph fallback, which can mix
    // Chinese glyph shapes into the text. This serves what still asks for the
    // desktop's family by its name.
    // The database answers under the name the session lists the family by.
    QFont base = QGuiApplication::font();
    const QString defaultFamily = base.family();
    if (!defaultFamily.isEmpty() &&
        !QFontDatabase::writingSystems(QFontInfo(base).family()).contains(QFontDatabase::Japanese)) {
        QStringList fallback = InstalledFirst({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")}, true);
        QFont::insertSubstitutions(defaultFamily, fallback);
    }
    // Texts no window gives a face (message boxes, the status bar, the
    // wizards' Latin texts) are drawn in the proportional gothic in every
    // session. A Japanese session's default face is a fixed-width gothic,
    // whose Latin and punctuation are full cells wide: the boxes would wrap
    // where they do not elsewhere.
    base.setFamilies(gothic);
    QGuiApplication::setFont(base);
}

}  // namespace host
