#pragma once
// The stored form of the user's password: a salted PBKDF2-HMAC-SHA256 hash,
// "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>" (no comma, so it
// fits the settings file's one-value format).
#include <QByteArray>
#include <QString>

namespace passwd {

constexpr int kDefaultIterations = 100000;
// The iteration counts a stored hash may name. A file can arrive from
// anywhere (a restore, a copy), and a count far above what this program
// writes would keep the prompt busy for minutes.
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 1000000;

QString HashPassword(const QString &password, int iterations = kDefaultIterations);
// With a given salt (tests use known vectors).
QString HashPassword(const QString &password, const QByteArray &salt, int iterations);
// Whether the value is in the hash form, whatever iteration count it names.
bool IsHashForm(const QString &stored);
// Whether the typed password is the one stored. A stored value that is not in
// the hash form was written by an older version in clear text and is compared
// as it is. A hash whose iteration count is not plain decimal digits within
// kMinIterations to kMaxIterations matches nothing.
bool Matches(const QString &typed, const QString &stored);
// The form to store: hashes a clear-text value, keeps a hash or an empty value.
QString StoredForm(const QString &value);

}  // namespace passwd
