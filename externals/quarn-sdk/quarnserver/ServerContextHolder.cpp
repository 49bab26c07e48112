/*
 * Tracks the server contexts of calls in progress so that they can be cancelled and waited for.
 * registerContext inserts a context into a mutex-guarded set and returns a token; destroying the
 * token erases that context and, once the set is empty, wakes the condition variable. The holder's
 * destructor calls TryCancel on each context still in the set, then blocks until every token has
 * been destroyed.
 */
#include "ServerContextHolder.h"

#include <grpcpp/server_context.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>

namespace tamsel::grpc {

namespace {

class ServerContextTokenImpl : public ServerContextToken {
public:
  explicit ServerContextTokenImpl(std::function<void()> release) : release_(std::move(release)) {}
  ~ServerContextTokenImpl() override { release_(); }

private:
  std::function<void()> release_;
};

class ServerContextHolderImpl : public ServerContextHolder {
public:
  ~ServerContextHolderImpl() override {
    std::unique_lock lock(mutex_);
    for (::grpc::ServerContext *context : contexts_)
      context->TryCancel();
    emptied_.wait(lock, [this] { return contexts_.empty(); });
  }

  std::unique_ptr<ServerContextToken> registerContext(::grpc::ServerContext *context) override {
    std::lock_guard lock(mutex_);
    contexts_.insert(context);
    // The release lambda takes the same mutex, so a token destroyed while the destructor waits can
    // erase its context, because the wait releases the lock.
    return std::make_unique<ServerContextTokenImpl>([this, context] {
      std::lock_guard releaseLock(mutex_);
      contexts_.erase(context);
      if (contexts_.empty())
        emptied_.notify_one();
    });
  }

private:
  std::mutex mutex_;
  std::set<::grpc::ServerContext *> contexts_;
  std::condition_variable emptied_;
};

} // namespace

std::unique_ptr<ServerContextHolder> ServerContextHolder::create() {
  return std::make_unique<ServerContextHolderImpl>();
}

} // namespace tamsel::grpc
