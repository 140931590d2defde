/*
 * Returns the moment fixed by SetNow while it is valid, otherwise the system's current date and
 * time.
 */
#include "platform/host/Clock.h"

namespace host {

namespace {
QDateTime &fixedNow()
{
    static QDateTime now;
    return now;
}
}  // namespace

QDateTime Now() { return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime(); }

void SetNow(const QDateTime &now) { fixedNow() = now; }

}  // namespace host
