#pragma once
// Creates the program's 46 long-lived objects in their fixed order, each
// reached through its global pointer; the tenth, the splash, waits three
// seconds while it is shown.
#include <QList>
#include <QStringList>

class QObject;

void CreateApplicationObjects();
// The objects in creation order (tests compare it with ApplicationObjectNames()).
QList<QObject *> ApplicationObjects();
QStringList ApplicationObjectNames();
// Destroys everything CreateApplicationObjects made and clears the pointers.
void DestroyApplicationObjects();
