#pragma once

#include <QString>

// Qt ends a program whose display refuses the connection with an abort, and
// one whose display goes away with exit(1) from inside its event handling,
// where the program's services are still running. The watch turns both into
// an orderly end of the program's own.
namespace displaywatch {

// `line` says in one line what happened; neither function returns.
using EndHandler = void (*)(const QString &line);

// Before the application object is made: Qt's messages are held back until
// `started`; a fatal one among them (no display, no window system) calls
// `noDisplay` instead of aborting.
void beginStart(EndHandler noDisplay);

// The application object exists: the held messages go out as usual, and
// from now on a lost display calls `displayLost` on the GUI thread.
void started(EndHandler displayLost);

// The previous message handler again.
void end();

} // namespace displaywatch
