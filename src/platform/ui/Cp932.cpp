#include "platform/ui/Cp932.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <iconv.h>

#include <algorithm>

#include <cerrno>
#include <cstring>

namespace ui {

namespace {

// Which converter this build offers. Qt with ICU knows the Windows variant of
// Shift-JIS under several names; without ICU, glibc's iconv still has CP932.
enum class Backend { Qt, Iconv, None };

struct Converter {
    Backend backend = Backend::None;
    QByteArray qtName;
};

const Converter &ConverterInUse()
{
    static const Converter conv = [] {
        Converter c;
        // The Windows names first: they map "～", "－", "①", "髙" the way the
        // settings files were written. Plain Shift_JIS would lose the NEC and IBM rows.
        for (const char *name : {"windows-31j", "Windows-31J", "CP932", "MS932", "Shift_JIS"}) {
            QStringEncoder enc(name);
            QStringDecoder dec(name);
            if (!enc.isValid() || !dec.isValid())
                continue;
            // Some converters accept the name but are plain JIS X 0208; require the
            // NEC row 13 ("①" is 0x87 0x40) so the choice really is code page 932.
            const QByteArray probe = enc.encode(QStringLiteral("\u2460"));
            if (enc.hasError() || probe != QByteArray("\x87\x40", 2))
                continue;
            c.backend = Backend::Qt;
            c.qtName = name;
            return c;
        }
        iconv_t cd = iconv_open("CP932", "UTF-8");
        if (cd != iconv_t(-1)) {
            iconv_close(cd);
            c.backend = Backend::Iconv;
        }
        return c;
    }();
    return conv;
}

// Text typed on this system often carries the JIS-flavoured code points that
// code page 932 spells differently; fold them onto the code page's own ones
// so a "〜" from the input method is stored as the "～" the files expect. Each
// reads back as the same glyph.
char32_t SameGlyphFold(char32_t c)
{
    switch (c) {
    case 0x301C: return 0xFF5E;  // WAVE DASH -> FULLWIDTH TILDE
    case 0x2016: return 0x2225;  // DOUBLE VERTICAL LINE -> PARALLEL TO
    case 0x2212: return 0xFF0D;  // MINUS SIGN -> FULLWIDTH HYPHEN-MINUS
    case 0x2014: return 0x2015;  // EM DASH -> HORIZONTAL BAR
    case 0x00A2: return 0xFFE0;  // CENT SIGN
    case 0x00A3: return 0xFFE1;  // POUND SIGN
    case 0x00AC: return 0xFFE2;  // NOT SIGN
    case 0x00A6: return 0xFFE4;  // BROKEN BAR
    default: return c;
    }
}

// Characters the code page has no place for, written as the byte of another
// that reads back as that other: they count as one byte, as written.
char32_t OtherCharacterFold(char32_t c)
{
    switch (c) {
    case 0x00A5: return U'\\';   // YEN SIGN: byte 0x5C shows as a yen sign on Japanese Windows
    case 0x203E: return U'~';    // OVERLINE: byte 0x7E
    case 0x00A0: return U' ';    // NO-BREAK SPACE
    default: return c;
    }
}

QString Folded(const QString &text, char32_t (*fold)(char32_t))
{
    QString out;
    out.reserve(text.size());
    bool changed = false;
    for (char32_t c : text.toUcs4()) {
        const char32_t f = fold(c);
        changed = changed || f != c;
        if (QChar::requiresSurrogates(f)) {
            out.append(QChar(QChar::highSurrogate(f)));
            out.append(QChar(QChar::lowSurrogate(f)));
        } else {
            out.append(QChar(char16_t(f)));
        }
    }
    return changed ? out : text;
}

char32_t FoldToCp932(char32_t c) { return OtherCharacterFold(SameGlyphFold(c)); }

// Characters the code page lacks are written as "?", one byte, so the byte
// length counted for a limit is the length actually written.
QByteArray EncodeQt(const QString &text, const QByteArray &name)
{
    QStringEncoder enc(name.constData());
    QByteArray whole = enc.encode(text);
    if (!enc.hasError())
        return whole;
    QByteArray out;
    out.reserve(text.size() * 2);
    const QList<uint> codePoints = text.toUcs4();
    for (uint c : codePoints) {
        const char32_t cp = c;
        QStringEncoder one(name.constData());
        const QByteArray bytes = one.encode(QString::fromUcs4(&cp, 1));
        out += (one.hasError() || bytes.isEmpty()) ? QByteArray("?") : bytes;
    }
    return out;
}

QString DecodeQt(const QByteArray &bytes, const QByteArray &name)
{
    QStringDecoder dec(name.constData());
    QString text = dec.decode(bytes);
    // ICU stands in the control character SUB for bytes it cannot read; show
    // the usual replacement mark instead unless the data really held SUB.
    if (dec.hasError() && !bytes.contains('\x1a'))
        text.replace(QChar(0x1a), QChar(QChar::ReplacementCharacter));
    return text;
}

QByteArray EncodeIconv(const QString &text)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == iconv_t(-1))
        return text.toLatin1();
    QByteArray in = text.toUtf8();
    QByteArray out;
    out.resize(in.size() * 2 + 16);
    char *src = in.data();
    size_t srcLeft = size_t(in.size());
    char *dst = out.data();
    size_t dstLeft = size_t(out.size());
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
            break;
        if (errno == E2BIG) {
            const qsizetype used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = size_t(out.size() - used);
        } else if (errno == EILSEQ || errno == EINVAL) {
            // Skip the whole UTF-8 sequence of the character the code page lacks.
            size_t len = 1;
            while (len < srcLeft && (uchar(src[len]) & 0xC0) == 0x80)
                ++len;
            src += len;
            srcLeft -= len;
            if (dstLeft < 1) {
                const qsizetype used = dst - out.data();
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dstLeft = size_t(out.size() - used);
            }
            *dst++ = '?';
            --dstLeft;
        } else {
            break;
        }
    }
    out.resize(dst - out.data());
    iconv_close(cd);
    return out;
}

QString DecodeIconv(const QByteArray &bytes)
{
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);
    QByteArray in = bytes;
    QByteArray out;
    out.resize(in.size() * 3 + 16);
    char *src = in.data();
    size_t srcLeft = size_t(in.size());
    char *dst = out.data();
    size_t dstLeft = size_t(out.size());
    static const char replacement[] = "\xEF\xBF\xBD";
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
            break;
        if (errno == EILSEQ || errno == EINVAL) {
            ++src;
            --srcLeft;
            const qsizetype used = dst - out.data();
            if (dstLeft < 3) {
                out.resize(out.size() + 16);
                dst = out.data() + used;
                dstLeft = size_t(out.size() - used);
            }
            memcpy(dst, replacement, 3);
            dst += 3;
            dstLeft -= 3;
        } else {
            break;
        }
    }
    out.resize(dst - out.data());
    iconv_close(cd);
    return QString::fromUtf8(out);
}

}  // namespace

int Cp932Length(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Plain ASCII is by far the common case in the settings; no converter needed.
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return int(text.size());
    return int(ToCp932(text).size());
}

QByteArray ToCp932(const QString &text)
{
    if (text.isEmpty())
        return {};
    const Converter &conv = ConverterInUse();
    const QString folded = Folded(text, FoldToCp932);
    switch (conv.backend) {
    case Backend::Qt: return EncodeQt(folded, conv.qtName);
    case Backend::Iconv: return EncodeIconv(folded);
    case Backend::None: break;
    }
    return folded.toLatin1();
}

bool Cp932Holds(const QString &text)
{
    return FromCp932(ToCp932(text)) == Folded(text, SameGlyphFold);
}

QString FromCp932(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    const Converter &conv = ConverterInUse();
    switch (conv.backend) {
    case Backend::Qt: return DecodeQt(bytes, conv.qtName);
    case Backend::Iconv: return DecodeIconv(bytes);
    case Backend::None: break;
    }
    return QString::fromLatin1(bytes);
}

}  // namespace ui

namespace ui {

QByteArray Cp932SortKey(const QString &text) { return ToCp932(text.toLower()); }

bool Cp932Less(const QString &a, const QString &b) { return Cp932SortKey(a) < Cp932SortKey(b); }

void SortCp932(QStringList &texts)
{
    QList<QPair<QByteArray, QString>> keyed;
    keyed.reserve(texts.size());
    for (const QString &t : std::as_const(texts))
        keyed.append({Cp932SortKey(t), t});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        texts[i] = keyed[i].second;
}

}  // namespace ui
