#pragma once

// SIGINT, SIGTERM and SIGHUP (Ctrl-C, kill, a logout, a service stop) end the
// event loop with 0, as closing the main window does, so that the program
// stops the usual way. The handler only writes the signal's number into a
// pipe that the GUI thread reads. A second one while the program stops ends
// it at once by that signal's default action.
//
// Call on the GUI thread once the application object exists; call again for
// each new application object.
void installQuitSignalHandlers();
