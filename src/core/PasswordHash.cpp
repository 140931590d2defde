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

bool parse(const QString &stored, Parsed *out)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kPrefix)
        return false;
    bool ok = false;
    out->iterations = parts[1].toInt(&ok);
    if (!ok || out->iterations < 1)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != kKeyLength)
        return false;
    out->salt = salt.decoded;
    out->hash = hash.decoded;
    return true;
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
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return HashPassword(password, salt, iterations);
}

bool IsHashForm(const QString &stored)
{
    Parsed p;
    return parse(stored, &p);
}

bool Matches(const QString &typed, const QString &stored)
{
    if (stored.isEmpty())
        return false;
    Parsed p;
    if (!parse(stored, &p))
        return equalConstantTime(typed.toUtf8(), stored.toUtf8());
    return equalConstantTime(derive(typed, p.salt, p.iterations), p.hash);
}

QString StoredForm(const QString &value)
{
    if (value.isEmpty() || IsHashForm(value))
        return value;
    return HashPassword(value);
}

}  // namespace passwd
