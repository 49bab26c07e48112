/*
 * Turns a renderer setting into process changes, moves a legacy renderer switch into its newer
 * key, registers external resource files, reads the operating system's theme from the registry and
 * defers work until a window's first frame. rendererChoice only computes the effects, and
 * applyRendererChoice carries them out. Keeping the two apart lets the rule run without touching
 * the process. The registry reader and the first-frame helper stand alone.
 */
#include "Startup.h"

#include "core/app/ProcessGlobals.h"
#include "core/app/StringConstants.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QResource>
#include <QTimer>

// "default" returns the untouched choice: no variables, no software OpenGL, and plots keep OpenGL.
// Any text other than the three names goes through as the backend name, so "vulkan" sets
// QSG_RHI_BACKEND=vulkan.
RendererChoice rendererChoice(const QString &renderer) {
  RendererChoice choice;
  if (renderer == QLatin1String("default"))
    return choice;
  // Only this choice and "softwareopengl" turn plot OpenGL off.
  if (renderer == QLatin1String("software")) {
    choice.environment.emplace_back("QSG_RHI_PREFER_SOFTWARE_RENDERER", "1");
    choice.plotsUseOpenGl = false;
  } else if (renderer == QLatin1String("softwareopengl")) {
    choice.environment.emplace_back("QSG_RHI_BACKEND", "opengl");
    choice.useSoftwareOpenGl = true;
    choice.plotsUseOpenGl = false;
  } else {
    choice.environment.emplace_back("QSG_RHI_BACKEND", renderer.toUtf8());
  }
  return choice;
}

// Variables are set in vector order. plotsUseOpenGl is written on every call, so applying a
// "default" choice sets it back to true.
void applyRendererChoice(const RendererChoice &choice) {
  for (const auto &[name, value] : choice.environment)
    qputenv(name.constData(), value);
  if (choice.useSoftwareOpenGl)
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
  plotsUseOpenGl = choice.plotsUseOpenGl;
}

// A renderer key that is already present, even with the value "default", is never overwritten. A
// legacy value of true becomes "softwareopengl"; false or a missing value becomes "default".
void migrateRendererSetting(QSettings &store) {
  if (store.contains(settingsKey::renderer))
    return;
  const bool software = store.value(settingsKey::softwareRendering, false).toBool();
  store.setValue(settingsKey::renderer,
                 software ? QStringLiteral("softwareopengl") : QStringLiteral("default"));
}

// The table is indexed by the enum value, so 3 gives "OpenGL". Anything outside 0..7, such as 8 or
// -1, gives the fallback text.
QString graphicsApiName(int api) {
  static const char *const names[] = {"Unknown",    "Software", "OpenVG", "OpenGL",
                                      "Direct3D11", "Vulkan",   "Metal",  "Null"};
  if (api < 0 || api > 7)
    return QStringLiteral("Unknown enum value");
  return QString::fromLatin1(names[api]);
}

bool registerExternalResource(const QString &fileName) {
  const QString dir = QCoreApplication::applicationDirPath();
  // The search order is beside the executable, then its parent folder, then the parent's Resources
  // folder. The first path that both exists and registers wins.
  const QString candidates[] = {dir + QLatin1Char('/') + fileName,
                                dir + QStringLiteral("/../") + fileName,
                                dir + QStringLiteral("/../Resources/") + fileName};
  // A damaged copy does not hide a good one further down the search.
  for (const QString &path : candidates) {
    if (QFileInfo::exists(path) && QResource::registerResource(path, QString()))
      return true;
  }
  return false;
}

// Bytes are assembled lowest first, each shifted by 8*i, so data {0x01, 0x02} gives 0x0201. Data
// longer than 4 bytes leaves found false. Empty data of a numeric type gives found with a value of
// 0.
RegistryDword readRegistryDword(platform::registry::Root root, const std::string &subKey,
                                const std::string &valueName) {
  using platform::registry::ValueType;
  RegistryDword result;
  const auto value = platform::registry::queryValue(root, subKey, valueName);
  if (!value)
    return result;
  const bool numeric = value->type == ValueType::Dword ||
                       value->type == ValueType::DwordBigEndian || value->type == ValueType::Qword;
  if (!numeric || value->data.size() > 4)
    return result;
  for (size_t i = 0; i < value->data.size(); ++i)
    result.value |= static_cast<uint32_t>(value->data[i]) << (8 * i);
  result.found = true;
  return result;
}

bool isOsDarkTheme() {
  const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
  const std::string name = "AppsUseLightTheme";
  // A missing value counts as light. Only a value read as exactly 0 counts as dark.
  if (!platform::registry::queryValue(platform::registry::Root::CurrentUser, key, name))
    return false;
  const RegistryDword dword = readRegistryDword(platform::registry::Root::CurrentUser, key, name);
  return dword.found && dword.value == 0;
}

namespace {

// Work that may run once only: the first call takes it, so no later call can
// reach it, whoever makes it.
class OnceOnly : public QObject {
public:
  // The parent owns the object, so it is deleted with the window if it never runs.
  OnceOnly(QObject *parent, std::function<void()> work) : QObject(parent), work_(std::move(work)) {}
  void run() {
    // exchange empties work_ before the call, so a second or re-entrant run() finds nothing.
    // deleteLater waits for the event loop, so the object outlives the work it is running.
    if (std::function<void()> work = std::exchange(work_, nullptr)) {
      deleteLater();
      work();
    }
  }

private:
  std::function<void()> work_;
};

} // namespace

// The connection ends with the first frame it sees: a window system may swap
// two frames before the queued call runs.
void afterFirstFrame(QQuickWindow *window, std::function<void()> work) {
  // The object is parented to the window, so destroying the window also removes the object and its
  // connection.
  auto *once = new OnceOnly(window, std::move(work));
  QObject::connect(window, &QQuickWindow::frameSwapped, once, &OnceOnly::run,
                   Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  // Whichever trigger fires first, the timer or the frame signal, runs the work. OnceOnly makes
  // the other trigger a no-op.
  if (QGuiApplication::platformName() == QLatin1String("minimal"))
    QTimer::singleShot(0, once, &OnceOnly::run);
}
