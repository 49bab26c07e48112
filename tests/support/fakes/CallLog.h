#pragma once

// The calls a test double of the application controller received, kept by
// operation name, from any thread: tests ask for them and press a shown
// dialogue's buttons by key.

#include "core/app/AppControlBase.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class CallLog {
public:
  struct Call {
    QString operation;
    QVariantList arguments;
    // The functions a dialogue runs per button key, or a notification's link.
    AppControllerBase::Buttons buttons;
    std::function<void()> link;
  };

  void record(Call call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  void record(const QString &operation, QVariantList arguments = {}) {
    record(Call{operation, std::move(arguments), {}, {}});
  }

  // Every call of the operation, in order; all calls for an empty name.
  std::vector<Call> calls(const QString &operation = QString()) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> found;
    for (const Call &call : calls_)
      if (operation.isEmpty() || call.operation == operation)
        found.push_back(call);
    return found;
  }
  int count(const QString &operation) const { return static_cast<int>(calls(operation).size()); }
  std::optional<Call> last(const QString &operation) const {
    const std::vector<Call> found = calls(operation);
    return found.empty() ? std::nullopt : std::optional<Call>(found.back());
  }
  // The latest call of the operation whose first argument is the message id.
  std::optional<Call> lastWithId(const QString &operation, int id) const {
    std::lock_guard lock(mutex_);
    for (auto call = calls_.rbegin(); call != calls_.rend(); ++call)
      if (call->operation == operation && call->arguments.value(0).toInt() == id)
        return *call;
    return std::nullopt;
  }
  // The first argument of every call of the operation (a code, a path, a type).
  QVariantList firstArguments(const QString &operation) const {
    QVariantList values;
    for (const Call &call : calls(operation))
      values.push_back(call.arguments.value(0));
    return values;
  }

  // Runs the button `key` of the latest call of the operation whose first
  // argument is the message id `id`, as a press of that button would. False
  // when there is no such call or button.
  bool press(const QString &operation, int id, const QString &key) const {
    std::function<void()> action;
    {
      std::lock_guard lock(mutex_);
      for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
        if (call->operation != operation || call->arguments.value(0).toInt() != id)
          continue;
        const auto button = call->buttons.find(key);
        if (button == call->buttons.end() || !button->second)
          return false;
        action = button->second;
        break;
      }
    }
    if (!action)
      return false;
    action();
    return true;
  }

  void clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
  }

private:
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};
