#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include <cstdint>

#include "registry.h"

class QQuickWindow;

// What a renderer setting asks of the process before the application object exists.
struct RendererChoice {
  std::vector<std::pair<QByteArray, QByteArray>> environment; // variables to set, in order
  bool useSoftwareOpenGl = false;
  bool plotsUseOpenGl = true;
};

// Pure rule: the renderer text (compared exactly) to its effects.
RendererChoice rendererChoice(const QString &renderer);

// Sets the environment, the application attribute and plotsUseOpenGl.
void applyRendererChoice(const RendererChoice &choice);

// Writes "renderer" from the legacy "softwareRendering" switch when absent.
void migrateRendererSetting(QSettings &store);

// Name of a QSGRendererInterface::GraphicsApi value for the log.
QString graphicsApiName(int api);

// Registers the first existing copy of an external resource file beside the program.
bool registerExternalResource(const QString &fileName);

struct RegistryDword {
  uint32_t value = 0;
  bool found = false;
};
RegistryDword readRegistryDword(platform::registry::Root root, const std::string &subKey,
                                const std::string &valueName);

// True when the operating system asks applications for a dark theme.
bool isOsDarkTheme();

// Runs `work` once, after the first frame the window swaps, however many
// frames come before the event loop takes the call; on the minimal
// platform, which never draws one, once the event loop runs.
void afterFirstFrame(QQuickWindow *window, std::function<void()> work);
