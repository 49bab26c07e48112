/*
 * Replaces Qt's message handler so that messages during start-up are buffered until the
 * application object exists, and a fatal one becomes an orderly exit. Afterwards it watches the
 * GUI thread for the X11 broken-connection message. All state is module-level and guarded by one
 * mutex. Calls run beginStart, then started, then end, and end puts the earlier handler back.
 */
#include "DisplayWatch.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QThread>
#include <QtGlobal>

#include <mutex>
#include <vector>

namespace displaywatch {
namespace {

// Holds copies of the context strings, because the context only holds pointers that need not
// outlive the handler call.
struct HeldMessage {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  QByteArray category;
  QString text;
};

std::mutex mutex;
QtMessageHandler previous = nullptr;
// Keeps a second beginStart from installing watch again, which would leave previous pointing at
// watch itself.
bool installed = false;
bool holding = false;
std::vector<HeldMessage> held;
EndHandler onNoDisplay = nullptr;
EndHandler onDisplayLost = nullptr;
QThread *guiThread = nullptr;

void pass(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  if (previous != nullptr)
    previous(type, context, text);
}

QString noDisplayLine(const std::vector<HeldMessage> &messages, const QString &fatal) {
  for (const HeldMessage &message : messages) {
    // With DISPLAY set to :1 the line reads: the display ":1" refused the connection. Without such
    // a message, only the first line of the fatal text is kept.
    if (message.text.contains(QLatin1String("could not connect to display"))) {
      const QString name = qEnvironmentVariable("DISPLAY");
      return name.isEmpty()
                 ? QStringLiteral("cannot open a window: no display is set (DISPLAY is empty)")
                 : QStringLiteral("cannot open a window: the display \"%1\" refused the "
                                  "connection")
                       .arg(name);
    }
  }
  return QStringLiteral("cannot open a window: ") + fatal.section(QLatin1Char('\n'), 0, 0);
}

void watch(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  std::unique_lock lock(mutex);
  if (holding) {
    if (type == QtFatalMsg && onNoDisplay != nullptr) {
      const QString line = noDisplayLine(held, text);
      const EndHandler end = onNoDisplay;
      // Released first because std::mutex is not recursive, and anything the handler logs through
      // Qt comes back here.
      lock.unlock();
      end(line);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
    return;
  }
  // Qt's xcb layer says this on the GUI thread right before it calls exit(1).
  if (onDisplayLost != nullptr && QThread::currentThread() == guiThread &&
      text.startsWith(QLatin1String("The X11 connection broke"))) {
    const EndHandler end = onDisplayLost;
    // Cleared before unlocking, so a repeated broken-connection message calls the handler at most
    // once.
    onDisplayLost = nullptr;
    lock.unlock();
    end(QStringLiteral("the connection to the display was lost"));
  }
  lock.unlock();
  pass(type, context, text);
}

} // namespace

void beginStart(EndHandler noDisplay) {
  std::lock_guard lock(mutex);
  onNoDisplay = noDisplay;
  holding = true;
  held.clear();
  if (!installed) {
    previous = qInstallMessageHandler(&watch);
    installed = true;
  }
}

void started(EndHandler displayLost) {
  std::vector<HeldMessage> messages;
  {
    std::lock_guard lock(mutex);
    holding = false;
    onNoDisplay = nullptr;
    onDisplayLost = displayLost;
    guiThread = QThread::currentThread();
    // Swapped out under the lock and replayed outside it, since the previous handler may log and
    // re-enter watch.
    messages.swap(held);
  }
  for (const HeldMessage &message : messages) {
    // Empty strings go back to null pointers, as they were when the message was captured.
    const QMessageLogContext context(
        message.file.isEmpty() ? nullptr : message.file.constData(), message.line,
        message.function.isEmpty() ? nullptr : message.function.constData(),
        message.category.isEmpty() ? nullptr : message.category.constData());
    pass(message.type, context, message.text);
  }
}

void end() {
  std::lock_guard lock(mutex);
  if (installed)
    qInstallMessageHandler(previous);
  installed = false;
  holding = false;
  held.clear();
  previous = nullptr;
  onNoDisplay = nullptr;
  onDisplayLost = nullptr;
  guiThread = nullptr;
}

} // namespace displaywatch
