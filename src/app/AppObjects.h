#pragma once
// Creates the program's 46 long-lived objects in their fixed order, each
// reached through its global pointer; the tenth, the splash, waits three
// seconds while it is shown.
#include <QList>
#include <QStringList>

class QObject;

// The application's title ("Dienvo Ver.1.0"), set up before any window: the
// task bar's name, the caption of plain messages, quitting only when the main
// window closes, and the font substitutions.
QString ApplicationTitle();
void SetUpApplication();

void CreateApplicationObjects();
// The objects in creation order (tests compare it with ApplicationObjectNames()).
QList<QObject *> ApplicationObjects();
QStringList ApplicationObjectNames();
// Destroys everything CreateApplicationObjects made and clears the pointers.
void DestroyApplicationObjects();
