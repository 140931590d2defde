#include "platform/report/TextMap.h"

#include <QChar>
#include <QFile>

namespace report {

char16_t TextOfGlyph(char16_t chosen)
{
    switch (chosen) {
    case 0x0009:  // the blank's glyph
        return 0x0020;
    case 0x301C:  // wave dash: code page 932 reads it as the full-width tilde
        return 0xFF5E;
    case 0x2014:  // em dash: the horizontal bar of code page 932
        return 0x2015;
    case 0x00A2:  // cent, pound, not and overline: their full-width forms
        return 0xFFE0;
    case 0x00A3:
        return 0xFFE1;
    case 0x00AC:
        return 0xFFE2;
    case 0x203E:
        return 0xFFE3;
    default:
        break;
    }
    // A radical drawn with the glyph of its ideograph stands for the ideograph
    // (日 rather than the Kangxi radical sun).
    if (chosen >= 0x2E80 && chosen <= 0x2FDF) {
        const QChar c(chosen);
        const QString d = c.decomposition();
        if (c.decompositionTag() == QChar::Compat && d.size() == 1)
            return d.at(0).unicode();
    }
    return chosen;
}

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The four-digit token <XXXX> at `at`, or -1.
int token(const QByteArray &s, qsizetype at)
{
    if (at + 5 >= s.size() || s[at] != '<' || s[at + 5] != '>')
        return -1;
    int v = 0;
    for (int i = 1; i <= 4; ++i) {
        const int h = hexValue(s[at + i]);
        if (h < 0)
            return -1;
        v = v * 16 + h;
    }
    return v;
}

int mendToken(QByteArray &s, qsizetype at)
{
    const int v = token(s, at);
    if (v < 0)
        return 0;
    const char16_t better = TextOfGlyph(char16_t(v));
    if (better == v)
        return 0;
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 0; i < 4; ++i)
        s[at + 4 - i] = digits[(better >> (4 * i)) & 0xF];
    return 1;
}

// The positions of the <...> tokens of a line.
QList<qsizetype> tokens(const QByteArray &s, qsizetype from, qsizetype to)
{
    QList<qsizetype> out;
    for (qsizetype i = from; i < to; ++i)
        if (s[i] == '<')
            out << i;
    return out;
}

// One line of a bfrange or bfchar section.
int mendLine(QByteArray &s, qsizetype from, qsizetype to, bool ranges)
{
    const QList<qsizetype> t = tokens(s, from, to);
    if (!ranges)
        return t.size() == 2 ? mendToken(s, t[1]) : 0;
    const qsizetype bracket = s.indexOf('[', from);
    if (bracket >= 0 && bracket < to) {
        // <first> <last> [<u> <u> ...]: one target per glyph.
        int n = 0;
        for (qsizetype at : t)
            if (at > bracket)
                n += mendToken(s, at);
        return n;
    }
    // <first> <last> <u>: one glyph, or a run of glyphs with consecutive
    // targets, which stays as it is.
    if (t.size() == 3 && token(s, t[0]) >= 0 && token(s, t[0]) == token(s, t[1]))
        return mendToken(s, t[2]);
    return 0;
}

}  // namespace

int MendTextMaps(QByteArray &pdf)
{
    static const QByteArray begin = "/CIDInit /ProcSet findresource begin";
    int mended = 0;
    qsizetype at = 0;
    while ((at = pdf.indexOf(begin, at)) >= 0) {
        const qsizetype end = pdf.indexOf("endcmap", at);
        if (end < 0)
            break;
        enum { None, Ranges, Chars } section = None;
        qsizetype line = at;
        while (line < end) {
            qsizetype next = pdf.indexOf('\n', line);
            if (next < 0 || next > end)
                next = end;
            const QByteArray text = pdf.mid(line, next - line).trimmed();
            if (text.endsWith("beginbfrange"))
                section = Ranges;
            else if (text.endsWith("beginbfchar"))
                section = Chars;
            else if (text == "endbfrange" || text == "endbfchar")
                section = None;
            else if (section != None)
                mended += mendLine(pdf, line, next, section == Ranges);
            line = next + 1;
        }
        at = end;
    }
    return mended;
}

bool MendTextMapsOfFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray pdf = f.readAll();
    if (MendTextMaps(pdf) == 0)
        return true;
    // Same length: written over in place.
    return f.seek(0) && f.write(pdf) == pdf.size();
}

}  // namespace report
