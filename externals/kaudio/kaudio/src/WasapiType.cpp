/*
 * Keeps the list of audio devices built from the system's endpoints and refreshes it on a single
 * worker thread. An endpoint listener posts a rescan for every notification, plus one at start-up.
 * Each rescan reads the active endpoints into records. It turns them into capture-only,
 * render-only and paired devices, then merges that list into the keyed map under the list lock.
 * Devices are built on the worker and their deleters post the deletion back to it. `TaskWorker`
 * runs posted tasks in order and drains its queue before its thread ends.
 */
#include "WasapiType.h"

#include "KaudioLog.h"

#include "com.h"

#include <cstdlib>
#include <stdexcept>

namespace dminternal {

namespace {

const char *const wasapiSource = "externals/kaudio/kaudio/src/devices/wasapi";

std::string deviceName(const std::string &description, const std::string &interfaceName) {
  return description + " (" + interfaceName + ")";
}

WasapiDeviceInfo makeInfo(std::string name, int inputs, int outputs, bool isDefault,
                          std::wstring inputId, std::wstring outputId) {
  return {kaudio::AudioDevice::make(std::move(name), kaudio::DeviceTypeId::WASAPI, inputs, outputs,
                                    isDefault),
          std::move(inputId), std::move(outputId)};
}

std::wstring listKey(const WasapiDeviceInfo &info) {
  return info.inputEndpointId + info.outputEndpointId;
}

// Balanced per task: a rescan runs in its own apartment.
struct TaskApartment {
  // Each rescan task initialises its own single-threaded apartment, and the destructor undoes it
  // only if that initialisation succeeded.
  int32_t result = platform::com::initialise(platform::com::Apartment::SingleThreaded);
  ~TaskApartment() {
    if (platform::com::succeeded(result))
      platform::com::uninitialise();
  }
};

} // namespace

TaskWorker::TaskWorker() : thread_([this] { run(); }) {}

// The stop task goes to the back of the queue, so every task already posted still runs first.
// `closed_` makes later posts fail. `stop_` is set by a task on the worker thread itself, the same
// thread that reads it in `run`.
TaskWorker::~TaskWorker() noexcept(false) {
  {
    std::lock_guard guard(lock_);
    queue_.push_back([this] { stop_ = true; });
    closed_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

bool TaskWorker::post(std::function<void()> task) {
  {
    std::lock_guard guard(lock_);
    if (closed_)
      return false;
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
  return true;
}

// Posts a marker task and blocks until the worker runs it, so every earlier task has finished when
// this returns. If the worker is already closed, it returns at once without waiting.
void TaskWorker::flush() {
  std::mutex doneLock;
  std::condition_variable doneSignal;
  bool done = false;
  if (!post([&] {
        std::lock_guard guard(doneLock);
        done = true;
        doneSignal.notify_all();
      }))
    return;
  std::unique_lock guard(doneLock);
  doneSignal.wait(guard, [&] { return done; });
}

void TaskWorker::run() {
  while (!stop_) {
    std::function<void()> task;
    {
      std::unique_lock guard(lock_);
      wake_.wait(guard, [this] { return !queue_.empty(); });
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    // A throwing task is logged and the loop carries on with the next one.
    try {
      task();
    } catch (...) {
      logException("audio device task", std::current_exception());
    }
  }
}

std::string toUtf8(const std::wstring &text) {
  std::string out;
  // Each `wchar_t` is taken as one code point, and surrogate or out-of-range values become U+FFFD.
  // For example, U+00E9 is below 0x800, so it encodes as 0xC3 0xA9.
  for (const wchar_t wc : text) {
    auto c = static_cast<uint32_t>(wc);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
      c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// An empty or all-blank string gives an empty result. For "  ab \n", first is 2 and the last
// non-blank is at 3, giving "ab".
std::string trimmed(const std::string &text) {
  const char *blanks = "\t\n\v\f\r ";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Capture-only devices come first, then render-only ones. Then every render endpoint is paired
// with every capture endpoint on the same interface. Capture "Mic" with render "Speakers" on "USB"
// gives "Mic + Speakers (USB)". A pair counts as default only when both halves are default.
std::vector<WasapiDeviceInfo> buildDeviceList(const std::vector<EndpointRecord> &records) {
  std::vector<WasapiDeviceInfo> list;
  for (const auto &r : records) {
    if (r.isCapture)
      list.push_back(makeInfo(deviceName(r.description, r.interfaceName), r.channelCount, 0,
                              r.isDefault, r.endpointId, {}));
  }
  for (const auto &r : records) {
    if (!r.isCapture)
      list.push_back(makeInfo(deviceName(r.description, r.interfaceName), 0, r.channelCount,
                              r.isDefault, {}, r.endpointId));
  }
  for (const auto &render : records) {
    if (render.isCapture)
      continue;
    for (const auto &capture : records) {
      if (!capture.isCapture || capture.interfaceName != render.interfaceName)
        continue;
      std::string description = capture.description;
      if (render.description != capture.description)
        description += " + " + render.description;
      list.push_back(makeInfo(deviceName(description, render.interfaceName), capture.channelCount,
                              render.channelCount, capture.isDefault && render.isDefault,
                              capture.endpointId, render.endpointId));
    }
  }
  return list;
}

// Queues a rescan for every endpoint notification.
class WasapiDeviceType::Listener : public ca::NotificationClient {
public:
  // If the enumerator cannot be created, this throws. If registration fails, the enumerator is
  // dropped and no initial scan is requested. Otherwise `callback_(nullptr)` asks for a full scan.
  explicit Listener(std::function<void(const std::wstring *)> callback)
      : callback_(std::move(callback)) {
    if (!ca::succeeded(ca::createDeviceEnumerator(enumerator_)) || !enumerator_)
      throw std::runtime_error("wasapi: failed getting enumerator");
    if (!ca::succeeded(enumerator_->registerEndpointNotificationCallback(this))) {
      enumerator_.reset();
      return;
    }
    callback_(nullptr);
  }
  ~Listener() override {
    if (enumerator_)
      enumerator_->unregisterEndpointNotificationCallback(this);
  }

  void onDeviceStateChanged(const std::wstring *id, uint32_t) override { callback_(id); }
  void onDeviceAdded(const std::wstring *id) override { callback_(id); }
  void onDeviceRemoved(const std::wstring *id) override { callback_(id); }
  void onDefaultDeviceChanged(ca::DataFlow, const std::wstring *id) override { callback_(id); }

private:
  std::function<void(const std::wstring *)> callback_;
  std::shared_ptr<ca::DeviceEnumerator> enumerator_;
};

WasapiDeviceType::WasapiDeviceType(MarkChanged markChanged, bool exclusive)
    : worker_(std::make_shared<TaskWorker>()), exclusive_(exclusive) {
  // Without a change callback there is no listener, so no scan ever runs and the list stays empty.
  if (!markChanged)
    return;
  listener_ = std::make_unique<Listener>([this, markChanged](const std::wstring *id) {
    // The identifier is copied, since the pointer is only valid during the notification; a null
    // one becomes empty, which means a full scan.
    worker_->post([this, identifier = id ? *id : std::wstring(), markChanged] {
      rescan(identifier, markChanged);
    });
  });
  // Waits for the initial scan that the listener's constructor queued, so the list is filled once
  // the constructor returns.
  worker_->flush();
}

// The listener goes first so no new rescans are posted. Releasing the worker then drains its queue
// and joins it, after which device deleters find it expired and delete inline.
WasapiDeviceType::~WasapiDeviceType() {
  listener_.reset();
  worker_.reset();
  std::lock_guard guard(listLock_);
  devices_.clear();
}

std::vector<kaudio::AudioDevice> WasapiDeviceType::getDevices() {
  std::lock_guard guard(listLock_);
  std::vector<kaudio::AudioDevice> result;
  for (const auto &[key, device] : devices_)
    result.push_back(device->info());
  return result;
}

// Linear search by device key; returns an empty pointer when none matches.
std::shared_ptr<Device> WasapiDeviceType::findDevice(uint64_t key) {
  std::lock_guard guard(listLock_);
  for (const auto &[listKey, device] : devices_) {
    if (device->info().key == key)
      return device;
  }
  return {};
}

void WasapiDeviceType::rescan(const std::wstring &identifier, const MarkChanged &markChanged) {
  TaskApartment apartment;
  // A failed rescan keeps the list as it is.
  try {
    auto list = scanDevices(identifier);
    if (list && updateDevices(std::move(*list)))
      markChanged();
  } catch (...) {
    logException("audio device rescan", std::current_exception());
  }
}

std::optional<std::vector<WasapiDeviceInfo>>
WasapiDeviceType::scanDevices(const std::wstring &identifier) {
  logText(0, wasapiSource, 1272, "`anonymous-namespace'::WasapiDeviceType::scanDevices", "");
  std::shared_ptr<ca::DeviceEnumerator> enumerator;
  if (!ca::succeeded(ca::createDeviceEnumerator(enumerator)) || !enumerator)
    throw std::runtime_error("wasapi: failed getting enumerator");
  std::vector<std::shared_ptr<ca::Endpoint>> endpoints;
  // An enumeration failure or no endpoints at all yields `nullopt`, and `rescan` then leaves the
  // current list untouched.
  if (!ca::succeeded(
          enumerator->enumAudioEndpoints(ca::DataFlow::All, ca::deviceStateActive, endpoints)))
    return std::nullopt;
  const auto defaultId = [&](ca::DataFlow flow) {
    std::shared_ptr<ca::Endpoint> endpoint;
    std::wstring id;
    if (!ca::succeeded(enumerator->getDefaultAudioEndpoint(flow, endpoint)) || !endpoint ||
        !ca::succeeded(endpoint->getId(id)))
      return std::wstring();
    return id;
  };
  const std::wstring defaultCapture = defaultId(ca::DataFlow::Capture);
  const std::wstring defaultRender = defaultId(ca::DataFlow::Render);
  if (endpoints.empty())
    return std::nullopt;

  std::vector<EndpointRecord> records;
  for (const auto &endpoint : endpoints) {
    EndpointRecord record;
    ca::DataFlow flow = ca::DataFlow::Render;
    std::shared_ptr<ca::PropertyStore> properties;
    std::shared_ptr<ca::AudioClient> client;
    ca::WaveFormat mix;
    // An endpoint that fails any of these queries is skipped rather than failing the whole scan.
    if (!endpoint || !ca::succeeded(endpoint->getId(record.endpointId)) ||
        !ca::succeeded(endpoint->getDataFlow(flow)) ||
        !ca::succeeded(endpoint->openPropertyStore(properties)) || !properties ||
        !ca::succeeded(endpoint->activateAudioClient(client)) || !client ||
        !ca::succeeded(client->getMixFormat(mix)))
      continue;
    record.isCapture = flow == ca::DataFlow::Capture;
    // If the default endpoint could not be read, its id is empty, and then no endpoint is marked
    // default unless its own id is empty too.
    record.isDefault = record.endpointId == (record.isCapture ? defaultCapture : defaultRender);
    const auto property = [&](ca::PropertyKey key) {
      std::optional<std::wstring> text;
      if (!ca::succeeded(properties->getValue(key, text)) || !text)
        return std::string();
      return trimmed(toUtf8(*text));
    };
    record.description = property(ca::PropertyKey::DeviceDescription);
    record.interfaceName = property(ca::PropertyKey::InterfaceFriendlyName);
    record.channelCount = mix.channels;
    // In exclusive mode on a full scan, this probes even channel counts up from the mix count to 8
    // and keeps the last one supported. A stereo mix tries 2, 4, 6 and 8; if only 2 and 4 work,
    // the count becomes 4. The count never drops below the mix count.
    if (exclusive_ && identifier.empty() && record.channelCount <= 8) {
      for (int n = record.channelCount; n <= 8; n += 2) {
        ca::WaveFormat format;
        if (findSupportedFormat(*client, mix.samplesPerSec, n, 0, true, format))
          record.channelCount = n;
      }
    }
    records.push_back(std::move(record));
  }
  return buildDeviceList(records);
}

// Devices are matched by their concatenated endpoint ids. Unlisted devices are collected first and
// erased after the loop, since erasing while iterating the map would invalidate it. Returns true
// if any default flag changed or any device was removed or added.
bool WasapiDeviceType::updateDevices(std::vector<WasapiDeviceInfo> list) {
  logText(0, wasapiSource, 1484, "`anonymous-namespace'::WasapiDeviceType::updateDevices", "");
  std::lock_guard guard(listLock_);
  bool changed = false;
  std::vector<std::wstring> gone;
  for (auto &[key, device] : devices_) {
    // A reference of its own: clang 14 refuses to capture a structured binding.
    const std::wstring &deviceKey = key;
    const auto entry = std::find_if(list.begin(), list.end(), [&](const WasapiDeviceInfo &info) {
      return listKey(info) == deviceKey;
    });
    if (entry == list.end()) {
      gone.push_back(key);
    } else if (entry->info.isDefault != device->info().isDefault) {
      device->setDefault(entry->info.isDefault);
      changed = true;
    }
  }
  for (const auto &key : gone)
    devices_.erase(key);
  changed |= !gone.empty();
  for (const auto &entry : list) {
    const std::wstring key = listKey(entry);
    // Devices already in the map are kept as they are, so an open device survives a rescan.
    if (devices_.count(key) != 0)
      continue;
    try {
      // Made and destroyed on this worker, where their system objects live.
      std::weak_ptr<TaskWorker> worker = worker_;
      // The deleter holds only a weak reference to the worker. When the worker is gone or closed,
      // it deletes the device on the calling thread instead.
      std::shared_ptr<WasapiDevice> device(new WasapiDevice(entry, exclusive_),
                                           [worker](WasapiDevice *d) {
                                             const auto alive = worker.lock();
                                             if (!alive || !alive->post([d] { delete d; }))
                                               delete d;
                                           });
      devices_.emplace(key, std::move(device));
      changed = true;
    } catch (...) {
      logException("audio device left out", std::current_exception());
    }
  }
  return changed;
}

std::unique_ptr<DeviceType> createWasapiDeviceType(MarkChanged markChanged) {
  const char *nonExclusive = std::getenv("KAUDIO_WASAPI_NON_EXCLUSIVE");
  // Exclusive mode applies when the variable is unset or equals "OFF" in any case. Any other
  // value, such as "1", selects shared mode.
  const bool exclusive = nonExclusive == nullptr || equalsIgnoringCase(nonExclusive, "OFF");
  return std::make_unique<WasapiDeviceType>(std::move(markChanged), exclusive);
}

} // namespace dminternal
