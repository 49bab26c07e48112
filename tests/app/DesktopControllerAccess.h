#pragma once

// What tests read and set inside the desktop controller.

#include "framework/AppControlDesktop.h"

#include <QString>

#include <vector>

struct AppControllerDesktopTestAccess {
  static size_t dialogueEntries(const AppControllerDesktop &c) { return c.dialogueButtons_.size(); }
  static size_t linkEntries(const AppControllerDesktop &c) { return c.notificationLinks_.size(); }
  static std::vector<QString> keysOf(const AppControllerDesktop &c, QObject *dialogue) {
    std::vector<QString> keys;
    const auto entry = c.dialogueButtons_.find(dialogue);
    if (entry != c.dialogueButtons_.end())
      for (const auto &button : entry->second)
        keys.push_back(button.first);
    return keys;
  }
  // As a load started in that context would leave it.
  static void setLoading(AppControllerDesktop &c, bool loading, int context) {
    c.loading_ = loading;
    c.loadContext_ = context;
  }
};
