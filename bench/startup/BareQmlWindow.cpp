// The reference of the start-up figure: a bare QML window of the same size and
// colour as the program's first page, reporting its first frame the same way.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[]) {
  qputenv("QML_DISABLE_DISK_CACHE", "true");
  qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nimport QtQuick.Window\n"
                  "Window { width: 1280; height: 800; color: \"#f4f4f4\"; visible: true }");
  auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
  if (window == nullptr)
    return 1;
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [] {
        std::fputs("first frame\n", stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      },
      Qt::QueuedConnection);
  return QGuiApplication::exec();
}
