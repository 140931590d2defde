/*
 * Turns passwords into and out of the stored form "prefix$count$salt$hash". parse splits a stored
 * value on '$' and sorts it into clear text, a usable hash, or a hash whose count is refused.
 * Matches either compares clear text byte for byte or derives the PBKDF2 key again from the stored
 * salt and count, and both go through the comparison that visits every byte. StoredForm hashes a
 * value only when it is neither empty nor already hash-shaped.
 */
#include "core/PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace passwd {

namespace {

const QString kPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int kKeyLength = 32;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kKeyLength);
}

// The loop visits every byte even after a difference, so the time taken does not depend on where
// the two values first differ; only a difference in length returns early.
bool equalConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

struct Parsed {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

enum class Form { ClearText, Hash, RefusedCount };

// Plain decimal digits (no sign, no space) whose value lies within the
// bounds; leading zeros change nothing.
bool acceptedCount(const QString &text, int *count)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // Skips leading zeros but keeps the last digit, so "0000" leaves "0", which the bounds refuse,
    // and "0001000" leaves "1000".
    qsizetype first = 0;
    while (first + 1 < text.size() && text[first] == QLatin1Char('0'))
        ++first;
    const QStringView significant = QStringView(text).mid(first);
    // More than seven significant digits is already above kMaxIterations, and refusing it here
    // means toInt only ever reads a number that fits an int.
    if (significant.size() > 7)
        return false;
    *count = significant.toInt();
    return *count >= kMinIterations && *count <= kMaxIterations;
}

Form parse(const QString &stored, Parsed *out)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kPrefix)
        return Form::ClearText;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A value that does not decode, has an empty salt, or has a hash other than 32 bytes counts as
    // clear text, not as a broken hash.
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != kKeyLength)
        return Form::ClearText;
    // The count is checked only after the shape, so a well-formed hash with a bad count is
    // RefusedCount; IsHashForm still calls that a hash, and StoredForm keeps it as it is.
    if (!acceptedCount(parts[1], &out->iterations))
        return Form::RefusedCount;
    out->salt = salt.decoded;
    out->hash = hash.decoded;
    return Form::Hash;
}

}  // namespace

QString HashPassword(const QString &password, const QByteArray &salt, int iterations)
{
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kPrefix, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(derive(password, salt, iterations).toBase64()));
}

QString HashPassword(const QString &password, int iterations)
{
    // A fresh 16-byte salt from the system generator, so the same password stored twice gives two
    // different stored values.
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return HashPassword(password, salt, iterations);
}

bool IsHashForm(const QString &stored)
{
    Parsed p;
    return parse(stored, &p) != Form::ClearText;
}

bool Matches(const QString &typed, const QString &stored)
{
    // An empty stored value matches nothing, not even an empty typed password.
    if (stored.isEmpty())
        return false;
    Parsed p;
    switch (parse(stored, &p)) {
    case Form::ClearText: return equalConstantTime(typed.toUtf8(), stored.toUtf8());
    case Form::RefusedCount: return false;
    case Form::Hash: break;
    }
    return equalConstantTime(derive(typed, p.salt, p.iterations), p.hash);
}

QString StoredForm(const QString &value)
{
    if (value.isEmpty() || IsHashForm(value))
        return value;
    return HashPassword(value);
}

}  // namespace passwd
