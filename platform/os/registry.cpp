/*
 * queryValue answers from a test-installed source when one is set. Otherwise it answers only for
 * the current user's AppsUseLightTheme value under the personalize key, taking the answer from the
 * desktop: GTK_THEME ending in :dark, or else the prefer-dark line of the user's GTK 3 settings
 * file. The result is a four-byte little-endian dword, 0 for dark and 1 for light, and the value
 * is absent when no preference can be found.
 */
#include "registry.h"
#include "registry_test.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>

namespace platform::registry {

namespace {

const std::string personalizeKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

std::mutex sourceMutex;
testing::Source overrideSource;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string configHome() {
  if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return xdg;
  if (const char *home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.config";
  return {};
}

// true: dark, false: light, nothing: no preference readable.
std::optional<bool> desktopPrefersDark() {
  if (const char *gtkTheme = std::getenv("GTK_THEME"); gtkTheme && *gtkTheme) {
    const std::string theme = lower(gtkTheme);
    // Only the variant suffix counts, in any case: Adwaita:Dark gives dark and Adwaita gives
    // light, and once GTK_THEME is non-empty the settings file is never read.
    return theme.size() >= 5 && theme.compare(theme.size() - 5, 5, ":dark") == 0;
  }
  const std::string folder = configHome();
  if (folder.empty())
    return std::nullopt;
  std::ifstream gtkSettings(folder + "/gtk-3.0/settings.ini");
  std::string line;
  while (std::getline(gtkSettings, line)) {
    // All whitespace is stripped first, so a line reading gtk-application-prefer-dark-theme = True
    // matches the key and gives dark.
    line.erase(
        std::remove_if(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); }),
        line.end());
    const std::string key = "gtk-application-prefer-dark-theme=";
    if (line.rfind(key, 0) == 0) {
      const std::string value = lower(line.substr(key.size()));
      // The first matching line decides, and any value other than 1 or true counts as light.
      return value == "1" || value == "true";
    }
  }
  return std::nullopt;
}

std::optional<Value> desktopSource(Root root, const std::string &subKey,
                                   const std::string &valueName) {
  if (root != Root::CurrentUser || subKey != personalizeKey || valueName != "AppsUseLightTheme")
    return std::nullopt;
  const std::optional<bool> dark = desktopPrefersDark();
  if (!dark)
    return std::nullopt;
  return testing::dword(*dark ? 0 : 1);
}

} // namespace

std::optional<Value> queryValue(Root root, const std::string &subKey,
                                const std::string &valueName) {
  {
    std::lock_guard lock(sourceMutex);
    if (overrideSource)
      return overrideSource(root, subKey, valueName);
  }
  return desktopSource(root, subKey, valueName);
}

namespace testing {

void setSource(Source source) {
  std::lock_guard lock(sourceMutex);
  overrideSource = std::move(source);
}

Value dword(uint32_t number) {
  Value value;
  value.type = ValueType::Dword;
  // Least significant byte first: 1 becomes the bytes 01 00 00 00.
  for (int i = 0; i < 4; ++i)
    value.data.push_back(static_cast<uint8_t>(number >> (8 * i)));
  return value;
}

Value text(const std::string &s) {
  Value value;
  value.type = ValueType::String;
  value.data.assign(s.begin(), s.end());
  value.data.push_back(0);
  return value;
}

} // namespace testing

} // namespace platform::registry
