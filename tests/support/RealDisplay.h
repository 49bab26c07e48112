#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace tamsel::test {

// An X server of a test's own (Xvfb, 1600 x 1000), stopped when the object
// goes. `start` is false with the reason where none can be started.
class Xvfb {
public:
  Xvfb() = default;
  Xvfb(const Xvfb &) = delete;
  Xvfb &operator=(const Xvfb &) = delete;
  ~Xvfb();

  bool start(QString &why);
  // Ends the server as a crash or a closed session would; the programs on
  // it lose their display.
  void stop();
  // ":<n>", or empty before a start.
  QString name() const { return name_; }
  pid_t pid() const { return pid_; }

private:
  pid_t pid_ = -1;
  QString name_;
};

// The X display for what a user meets on a real screen: the one `test.sh`
// started (TAMSEL_TEST_DISPLAY), else an Xvfb of this process's own, kept
// until the process ends; children started later find it in the same
// variable. Empty, with the reason in `why`, where none can start.
QString realDisplay(QString &why);

// Environment entries ("NAME=value") that put a child program on `display`.
QStringList onDisplay(const QString &display);

} // namespace tamsel::test
