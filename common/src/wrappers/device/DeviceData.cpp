/*
 * Reads a connected device's description through the brel_dev_* and brel_params_* calls into the
 * cached DeviceData. It checks that description for consistency, logs it, and serves it to
 * Device's public getters. refreshDeviceData is the entry point: it reads gain info, device info,
 * the first mic, speakers, capabilities, inputs, filter slots and parameters in that order. Each
 * result is stored in `data` inside its own short cacheMutex block. Each log* helper rereads the
 * cache rather than taking arguments, so it must run after the stage it reports has stored its
 * results. The getters at the end are one-line reads over the cache, each passing its own default
 * as read's second argument.
 */
#include "DeviceImpl.h"

namespace brel {

// Returns true when the device info differs from the previous read, or when no earlier read is
// recorded, and in that case destroys the FilterDesign and Measurement instances; returns false
// when nothing changed. A failing device call throws through throwOnBrelError. A refused
// configuration (no speakers, no filter slots, or a bad speaker-to-input mapping) throws
// DeviceError::DataSanityCheckFailed. The stages run in order and store as they go, so a throw
// leaves earlier stages' results in the cache.
bool Device::Impl::refreshDeviceData() {
  {
    // Cached gain fractions describe the old configuration; they are cleared before any device
    // call, so a refresh that fails part way never serves stale per-speaker fractions.
    std::lock_guard lock(cacheMutex);
    data.cachedStimuliFractions.clear();
    data.cachedMicFraction = 0.0F;
    data.cachedMasterFraction = 0.0F;
  }
  // readGainInfo throws DeviceError::MasterGainUnsupported when the device lacks master gain,
  // which ends the refresh before any device info is read.
  readGainInfo();

  brel_device_info record{};
  throwOnBrelError(DEVICE_CALL(brel_dev_deviceinfo(&record, handle)));
  const EngineDeviceInfo info = EngineDeviceInfo::copy(record);
  EngineDeviceInfo previous;
  {
    std::lock_guard lock(cacheMutex);
    // std::exchange stores the new info and keeps the old one for the change test at the end of
    // this method.
    previous = std::exchange(deviceInfo, info);
    data.uuid = QString::fromStdString(info.uuid);
    data.manufacturer = QString::fromStdString(info.manufacturer);
    data.name = QString::fromStdString(info.name);
    data.model = QString::fromStdString(info.model);
    data.configuration = QString::fromStdString(info.configuration);
    data.numMics = info.numMics;
    data.numFilterSlots = info.numFilterSlots;
    data.sampleRate = info.sampleRate;
  }
  // logDeviceInfo reads both the gain ranges from readGainInfo and the fields stored just above,
  // so it cannot move earlier.
  logDeviceInfo();

  // These checks run after the info is stored and logged, so a refused device still leaves its
  // basic description in the cache and the log.
  if (info.numSpeakers < 1) {
    TAMSEL_LOGF(tamsel::log::ERROR, "Zazadivion refused. Device reports %d speakers.",
                info.numSpeakers);
    throw DeviceError::DataSanityCheckFailed;
  }
  if (info.numFilterSlots < 1) {
    TAMSEL_LOGF(tamsel::log::ERROR, "Zazadivion refused. Device reports %d filter slots.",
                info.numFilterSlots);
    throw DeviceError::DataSanityCheckFailed;
  }
  {
    std::lock_guard lock(cacheMutex);
    // One fraction per speaker, all 0; the size of this vector is what the gain code treats as the
    // number of stimuli channels.
    data.cachedStimuliFractions.assign(static_cast<size_t>(info.numSpeakers), 0.0F);
  }

  // Only mic 0 is read. With no mics the record stays zero-initialised, so its calibration pointer
  // is null and the curve below is cleared.
  brel_mic_info mic{};
  if (info.numMics > 0)
    DEVICE_CALL(brel_dev_micinfo(&mic, handle, 0));
  {
    std::lock_guard lock(cacheMutex);
    data.micName = fromEngine(mic.name);
    PlotData &curve = data.micCalibrationCurve;
    if (mic.mic_calibration == nullptr) {
      curve = PlotData();
    } else {
      const brel_calibration &table = *mic.mic_calibration;
      // A negative point_count gives an empty curve: for point_count -3, count is 0 and the loop
      // does not run.
      const qsizetype count = std::max(0, table.point_count);
      curve.xValues.resize(count);
      curve.yValues.resize(count);
      for (qsizetype i = 0; i < count; ++i) {
        curve.xValues[i] = static_cast<double>(table.frequencies[i]);
        curve.yValues[i] = static_cast<double>(table.gains[i]);
      }
    }
  }

  // Problems are collected in `invalid` rather than thrown at once, so every bad speaker and input
  // is logged before the refusal.
  bool invalid = false;
  // inputUses[k] counts the speakers mapped to input k. A negative inputIndex means no input and
  // is not counted. For example, with 2 inputs and speakers mapped 0, 0 and -1, the counts are {2,
  // 0}, and both inputs fail the exactly-one check below.
  std::vector<int> inputUses(static_cast<size_t>(std::max(0, info.numInputs)), 0);
  std::vector<SpeakerInfo> speakers;
  speakers.reserve(static_cast<size_t>(info.numSpeakers));
  for (int i = 0; i < info.numSpeakers; ++i) {
    brel_speaker_info engine{};
    throwOnBrelError(DEVICE_CALL(brel_dev_speakerinfo(&engine, handle, i)));
    SpeakerInfo speaker;
    speaker.name = fromEngine(engine.name);
    speaker.type = speakerTypeFromEngine(engine.type, engine.range_limits);
    speaker.groupId = engine.group_id;
    speaker.rangeLimits[0] = engine.range_limits[0];
    speaker.rangeLimits[1] = engine.range_limits[1];
    speaker.inputIndex = engine.input_index;
    speakers.push_back(speaker);
    // An index at or past numInputs would overrun inputUses, so it is flagged instead of counted.
    if (speaker.inputIndex >= info.numInputs) {
      invalid = true;
      TAMSEL_LOGF(tamsel::log::ERROR,
                  "Speaker %d is associated with input %d, but device reports only %d inputs.", i,
                  speaker.inputIndex, info.numInputs);
    } else if (speaker.inputIndex >= 0) {
      ++inputUses[static_cast<size_t>(speaker.inputIndex)];
    }
  }
  {
    std::lock_guard lock(cacheMutex);
    data.speakers = std::move(speakers);
  }
  logSpeakers();

  brel_device_caps caps{};
  throwOnBrelError(DEVICE_CALL(brel_dev_devicecaps(&caps, handle)));
  {
    std::lock_guard lock(cacheMutex);
    data.bassControlSupported = caps.bass_control != 0;
    data.veltraSupported = caps.multi_speaker != 0;
    data.equalizerSupported = caps.equalizer != 0;
    data.crossoverMax = caps.crossover_max;
  }
  logDeviceFeatures();
  {
    std::lock_guard lock(cacheMutex);
    // The device's per-speaker table is copied for numSpeakers entries. Without a table, every
    // speaker is assigned process unit 0.
    if (caps.speaker_process_units != nullptr)
      data.speakerProcessUnits.assign(caps.speaker_process_units,
                                      caps.speaker_process_units + info.numSpeakers);
    else
      data.speakerProcessUnits.assign(static_cast<size_t>(info.numSpeakers), 0);
    // The cross-term table has num_process_units entries, with a negative count treated as 0.
    // Without a table, a single 0 entry is stored.
    if (caps.max_cross_terms != nullptr)
      data.maxCrossTerms.assign(caps.max_cross_terms,
                                caps.max_cross_terms + std::max(0, caps.num_process_units));
    else
      data.maxCrossTerms.assign(1, 0);
    data.numProcessUnits = caps.num_process_units;
  }
  logCrossTerms();

  std::vector<InputInfo> inputs;
  inputs.reserve(inputUses.size());
  for (int i = 0; i < info.numInputs; ++i) {
    brel_input_info engine{};
    throwOnBrelError(DEVICE_CALL(brel_dev_inputinfo(&engine, handle, i)));
    // An engine type of 1 marks an LFE input; every other value is treated as a normal input.
    inputs.push_back(
        {fromEngine(engine.name), engine.type == 1 ? InputType::LFE : InputType::NORMAL});
  }
  {
    std::lock_guard lock(cacheMutex);
    data.inputs = std::move(inputs);
  }
  logInputs();

  // The mapping check runs after the inputs are stored and logged, so the log shows the inputs
  // that a refusal refers to.
  for (size_t i = 0; i < inputUses.size(); ++i) {
    if (inputUses[i] != 1) {
      invalid = true;
      TAMSEL_LOGF(tamsel::log::ERROR,
                  "Each input must be mapped to exactly one speaker. Input %d maps to %d speakers.",
                  static_cast<int>(i), inputUses[i]);
    }
  }
  if (invalid) {
    TAMSEL_LOGF(tamsel::log::ERROR, "Zazadivion refused due to invalid device configuration.");
    throw DeviceError::DataSanityCheckFailed;
  }

  // updateSlotInfo takes the slot count from the cache, so it must follow the store of
  // numFilterSlots above; it also emits slotInfoChanged.
  updateSlotInfo();
  logFilterInfo();
  updateParameterInfo();

  // When the device reports the same data again, existing designs and measurements stay valid and
  // are kept.
  if (previous.read && previous.sameAs(info))
    return false;
  // Designs and measurements were made for the data the device reported before.
  FilterDesign::instance()->destroy();
  Measurement::instance()->destroy();
  return true;
}

// Exact-match lookup of a slot's technology display name. Any other text, including a different
// case or spacing, gives FilterType::Unknown. Several names can map to the same type. The table is
// built once, on the first call.
FilterType::Type Device::Impl::technologyFromDisplayName(const char *name) {
  static const std::map<std::string, FilterType::Type> technologies = {
      {"Tamsel Kestro", FilterType::Kestro},
      {"Tamsel Kestro Bass Management", FilterType::BassManagement},
      {"Tamsel Kestro Dazi Zavariv", FilterType::BassControl},
      {"Tamsel Sorvel", FilterType::Veltra},
      {"Tamsel VMX Filter", FilterType::Veltra},
      {"Tamsel PLMX", FilterType::Smartphone}};
  const auto found = technologies.find(copyOf(name));
  return found == technologies.end() ? FilterType::Unknown : found->second;
}

// Converts one engine slot record to a FilterSlotInfo. record.time_ms is read as milliseconds
// since the Unix epoch.
FilterSlotInfo Device::Impl::slotInfoFromRecord(const brel_slot_info &record) {
  FilterSlotInfo slot;
  slot.name = fromEngine(record.name);
  slot.description = fromEngine(record.description);
  slot.technologyName = fromEngine(record.technology);
  slot.technology = technologyFromDisplayName(record.technology);
  slot.uuid = fromEngine(record.uuid);
  slot.time = QDateTime::fromMSecsSinceEpoch(record.time_ms);
  return slot;
}

// Rebuilds the cached slot list from the device. rebuildMutex is held across the whole device
// loop, so two rebuilds cannot interleave; cacheMutex is held only for the final store. A slot
// whose call fails is kept as an entry with error set, so each index in filterSlots still equals
// the device's slot number.
void Device::Impl::updateSlotInfo() {
  {
    std::lock_guard rebuild(rebuildMutex);
    const int count = read([](const DeviceData &d) { return d.numFilterSlots; });
    std::vector<FilterSlotInfo> slotList;
    slotList.reserve(static_cast<size_t>(std::max(0, count)));
    bool failed = false;
    for (int i = 0; i < count; ++i) {
      brel_slot_info record{};
      if (DEVICE_CALL(brel_dev_slotinfo(&record, handle, i)) == 0) {
        slotList.push_back(slotInfoFromRecord(record));
      } else {
        FilterSlotInfo unreadable;
        unreadable.error = true;
        slotList.push_back(unreadable);
        failed = true;
      }
    }
    if (failed)
      LOG_WARNING("Failed to update slot info.");
    std::lock_guard lock(cacheMutex);
    data.filterSlots = std::move(slotList);
  }
  // The signal is emitted after both locks are released, so a directly connected receiver can read
  // the cache.
  emit owner->slotInfoChanged();
}

// Builds a map from parameter id to the parameter's device index and bounds; the gain trim code
// later uses that index as the position for get and set calls. If reading the count fails, the map
// is empty. A parameter whose info call fails is skipped. When two entries share an id, the later
// index wins.
void Device::Impl::updateParameterInfo() {
  std::map<int, ParameterInfo> parameters;
  int32_t parameterCount = 0;
  if (DEVICE_CALL(brel_params_get_count(handle, &parameterCount)) == 0) {
    for (int i = 0; i < parameterCount; ++i) {
      brel_param_info info{};
      if (DEVICE_CALL(brel_params_get_info(handle, i, &info)) != 0)
        continue;
      parameters[info.id] = {i, info.min, info.max, info.default_value, info.step};
    }
  }
  std::lock_guard lock(cacheMutex);
  data.parameters = std::move(parameters);
}

// ---- Device data logging --------------------------------------------------------------------

namespace {
// Lets the log helpers skip building text when INFO messages would be dropped anyway.
bool infoLogged() {
  return tamsel::log::getLevel() <= tamsel::log::INFO;
}
} // namespace

// Logs a QString at INFO, tagged with the file, line and function where the macro is used.
#define LOG_BLOCK(text)                                                                            \
  ::tamsel::log::logText(::tamsel::log::INFO, __FILE__, __LINE__, __PRETTY_FUNCTION__,             \
                         (text).toStdString())

// Reads a copy of the whole DeviceData, and deviceInfo under the same lock, then logs them. When
// master gain is supported, the device is queried even if INFO is off.
void Device::Impl::logDeviceInfo() {
  const DeviceData d = read([](const DeviceData &data) { return data; });
  const EngineDeviceInfo info = read([this](const DeviceData &) { return deviceInfo; });
  if (infoLogged())
    LOG_BLOCK(QStringLiteral("Manufacturer: %1\nModel: %2\nUuid: %3\nConfiguration: %4\nSample "
                             "rate: %5\n#speakers: %6\n#mics: %7")
                  .arg(d.manufacturer, d.model, d.uuid, d.configuration)
                  .arg(info.sampleRate)
                  .arg(info.numSpeakers)
                  .arg(info.numMics));
  if (d.masterGainSupported) {
    // Read whatever the level: it is also the device's answer that the gain works.
    try {
      double gain = 0.0;
      throwOnBrelError(DEVICE_CALL(brel_dev_speaker_gain(&gain, handle)));
      if (infoLogged())
        LOG_BLOCK(QStringLiteral("Master gain\n - Current: %1\n - Max    : %2\n - Min    : "
                                 "%3\n - Step   : %4")
                      .arg(gainText(gain), gainText(d.masterGain.max), gainText(d.masterGain.min),
                           gainText(d.masterGain.step)));
    } catch (BrelResult::Code) {
      if (infoLogged())
        LOG_BLOCK(
            QStringLiteral(
                "Device supports master gain, but fetching it failed.\n - Max: %1\n - Min: %2")
                .arg(gainText(d.masterGain.max), gainText(d.masterGain.min)));
    }
  } else if (infoLogged()) {
    LOG_BLOCK(QStringLiteral("Device may not support master gain."));
  }
  if (!infoLogged())
    return;
  if (d.stimuliGainSupported)
    LOG_BLOCK(QStringLiteral("Stimuli gain\n - Max    : %1\n - Min    : %2\n - Step   : %3")
                  .arg(gainText(d.stimuliGain.max), gainText(d.stimuliGain.min),
                       gainText(d.stimuliGain.step)));
  // A mic gain range is logged only when its max exceeds its min; a zero range like the one left
  // for a device without mics is skipped.
  if (d.device_mgi.max > d.device_mgi.min)
    LOG_BLOCK(QStringLiteral("Mic gain\n - Max    : %1\n - Min    : %2\n - Step   : %3")
                  .arg(gainText(d.device_mgi.max), gainText(d.device_mgi.min),
                       gainText(d.device_mgi.step)));
}

// Lays out a table with the Name column as wide as the longest speaker name, but at least 4
// characters. For names "L" and "Centre", width is 6. Each row is the name padded to 6, the group
// id right-aligned in 9 columns under " Group ID", then the input index in 6 columns under "
// Input".
void Device::Impl::logSpeakers() {
  if (!infoLogged())
    return;
  const std::vector<SpeakerInfo> speakers = read([](const DeviceData &d) { return d.speakers; });
  qsizetype width = 4;
  for (const SpeakerInfo &speaker : speakers)
    width = std::max(width, speaker.name.size());
  QString text = QStringLiteral("Speakers as reported by the device:\n") +
                 QStringLiteral("Name ").leftJustified(width + 1) +
                 QStringLiteral("Group ID Input Type");
  for (const SpeakerInfo &speaker : speakers)
    text += QLatin1Char('\n') + speaker.name.leftJustified(width) +
            QString::number(speaker.groupId).rightJustified(9) +
            QString::number(speaker.inputIndex).rightJustified(6) + QLatin1Char(' ') +
            speakerTypeWord(speaker.type);
  LOG_BLOCK(text);
}

void Device::Impl::logDeviceFeatures() {
  if (!infoLogged())
    return;
  const auto [veltra, bassControl, equalizer, crossover] = read([](const DeviceData &d) {
    return std::make_tuple(d.veltraSupported, d.bassControlSupported, d.equalizerSupported,
                           d.crossoverMax);
  });
  QStringList features;
  if (veltra)
    features << QStringLiteral("Sorvel");
  if (bassControl)
    features << QStringLiteral("BC");
  if (equalizer)
    features << QStringLiteral("EQ");
  QString text = QStringLiteral("Supported features: ") + features.join(QStringLiteral(", "));
  // The maximum crossover is printed only when bass control is supported, with 6 significant
  // digits.
  if (bassControl)
    text += QStringLiteral("\n Max crossover: ") +
            QString::number(static_cast<double>(crossover), 'g', 6);
  LOG_BLOCK(text);
}

void Device::Impl::logCrossTerms() {
  if (!infoLogged())
    return;
  const auto [units, limits] =
      read([](const DeviceData &d) { return std::make_pair(d.numProcessUnits, d.maxCrossTerms); });
  QString text = QStringLiteral("Cross terms per sub section:");
  for (int unit = 0; unit < units; ++unit) {
    // Units past the device's table have no limit of their own: 0 as for a missing table.
    const int limit =
        unit < static_cast<int>(limits.size()) ? limits[static_cast<size_t>(unit)] : 0;
    // A limit of -1 is printed as Unlimited; any other value is printed as the number.
    text += QStringLiteral("\n%1: ").arg(unit) +
            (limit == -1 ? QStringLiteral("Unlimited") : QString::number(limit));
  }
  LOG_BLOCK(text);
}

void Device::Impl::logInputs() {
  if (!infoLogged())
    return;
  const std::vector<InputInfo> inputs = read([](const DeviceData &d) { return d.inputs; });
  qsizetype width = 4;
  for (const InputInfo &input : inputs)
    width = std::max(width, input.name.size());
  QString text = QStringLiteral("Inputs:\n") + QStringLiteral("Name ").leftJustified(width + 1) +
                 QStringLiteral("Type");
  for (const InputInfo &input : inputs)
    text += QLatin1Char('\n') + input.name.leftJustified(width) + QLatin1Char(' ') +
            (input.type == InputType::NORMAL ? QStringLiteral("Normal")
             : input.type == InputType::LFE  ? QStringLiteral("LFE")
                                             : QStringLiteral("Unknown"));
  LOG_BLOCK(text);
}

// Lists only slots that hold a filter or failed to read. It stops at the smaller of the reported
// slot count and the cached list size.
void Device::Impl::logFilterInfo() {
  if (!infoLogged())
    return;
  const auto [count, slotList] =
      read([](const DeviceData &d) { return std::make_pair(d.numFilterSlots, d.filterSlots); });
  QString text = QStringLiteral("Device has %1 filter slots.\nCurrent filters:\nIndex   Technology")
                     .arg(count);
  for (int i = 0; i < count && i < static_cast<int>(slotList.size()); ++i) {
    const FilterSlotInfo &slot = slotList[static_cast<size_t>(i)];
    if (slot.name.isEmpty() && !slot.error)
      continue;
    text += QLatin1Char('\n') + QString::number(i).rightJustified(5) + QStringLiteral("   ") +
            (slot.error ? QStringLiteral("ERROR") : slot.technologyName.leftJustified(30));
  }
  LOG_BLOCK(text);
}

#undef LOG_BLOCK

QString Device::name() const {
  // Falls back to the model when the device reports an empty name.
  return read([](const DeviceData &d) { return d.name.isEmpty() ? d.model : d.name; }, QString());
}

QString Device::uuid() const {
  return read([](const DeviceData &d) { return d.uuid; }, QString());
}

QString Device::manufacturer() const {
  return read([](const DeviceData &d) { return d.manufacturer; }, QString());
}

QString Device::model() const {
  return read([](const DeviceData &d) { return d.model; }, QString());
}

QString Device::configuration() const {
  return read([](const DeviceData &d) { return d.configuration; }, QString());
}

int Device::numMics() const {
  return read([](const DeviceData &d) { return d.numMics; }, 0);
}

int Device::numSpeakers() const {
  // Counts the cached speaker list; after a completed refresh this equals the device's reported
  // speaker count.
  return read([](const DeviceData &d) { return static_cast<int>(d.speakers.size()); }, 0);
}

int Device::numInputs() const {
  return read([](const DeviceData &d) { return static_cast<int>(d.inputs.size()); }, 0);
}

int Device::numProcessUnits() const {
  return read([](const DeviceData &d) { return d.numProcessUnits; }, 0);
}

int Device::numFilterSlots() const {
  return read([](const DeviceData &d) { return d.numFilterSlots; }, 0);
}

// A slot counts as free when its name is empty. Only indexes below both numFilterSlots and the
// list size are checked.
int Device::numFreeFilterSlots() const {
  return read(
      [](const DeviceData &d) {
        int free = 0;
        for (int i = 0; i < d.numFilterSlots && i < static_cast<int>(d.filterSlots.size()); ++i)
          free += d.filterSlots[static_cast<size_t>(i)].name.isEmpty() ? 1 : 0;
        return free;
      },
      0);
}

QString Device::micName() const {
  return read([](const DeviceData &d) { return d.micName; }, QString());
}

namespace {
// The entry at index; the neutral value outside the list.
template <typename T> T entryOr(const std::vector<T> &list, int index, T neutral) {
  if (index < 0 || index >= static_cast<int>(list.size()))
    return neutral;
  return list[static_cast<size_t>(index)];
}
} // namespace

int Device::inputForSpeaker(int speaker) const {
  return read(
      [speaker](const DeviceData &d) {
        // An out-of-range speaker index gives the inputIndex of the neutral entry built here.
        return entryOr(d.speakers, speaker, SpeakerInfo{{}, {}, {}, {}, -1}).inputIndex;
      },
      -1);
}

// Returns the first speaker mapped to the input, or -1. A configuration that passed the refresh
// checks has exactly one such speaker per input.
int Device::speakerForInput(int input) const {
  if (input < 0)
    return -1;
  return read(
      [input](const DeviceData &d) {
        for (size_t s = 0; s < d.speakers.size(); ++s) {
          if (d.speakers[s].inputIndex == input)
            return static_cast<int>(s);
        }
        return -1;
      },
      -1);
}

SpeakerInfo Device::speakerInfo(int speaker) const {
  return read(
      [speaker](const DeviceData &d) { return entryOr(d.speakers, speaker, SpeakerInfo()); },
      SpeakerInfo());
}

InputInfo Device::inputInfo(int input) const {
  return read(
      [input](const DeviceData &d) {
        if (input < 0)
          return InputInfo();
        // An index past the end makes at() throw std::out_of_range inside the read callback.
        return d.inputs.at(static_cast<size_t>(input));
      },
      InputInfo());
}

// Copies the group ids under the cache lock, then applies the group remappings outside it.
// Depending on `remapped`, each remapped speaker gets its new id or its old id. Remappings naming
// an out-of-range speaker are ignored. If two remappings name the same speaker, the later one
// wins.
std::vector<int> Device::getSpeakerGroups(bool remapped) const {
  return onImpl(
      [remapped](Impl &impl) {
        std::vector<int> groups = impl.read([](const DeviceData &d) {
          std::vector<int> own;
          own.reserve(d.speakers.size());
          for (const SpeakerInfo &speaker : d.speakers)
            own.push_back(speaker.groupId);
          return own;
        });
        for (const GroupRemapping &remap : impl.getGroupRemappings()) {
          if (remap.speakerIndex >= 0 && remap.speakerIndex < static_cast<int>(groups.size()))
            groups[static_cast<size_t>(remap.speakerIndex)] =
                remapped ? remap.newGroupId : remap.oldGroupId;
        }
        return groups;
      },
      std::vector<int>());
}

std::vector<GroupRemapping> Device::getGroupRemappings() const {
  return onImpl([](Impl &impl) { return impl.getGroupRemappings(); },
                std::vector<GroupRemapping>());
}

int Device::getMaxCrossTermForProcessUnit(int unit) const {
  // Units outside the cached table report 0, the same value stored when the device gives no table.
  return read([unit](const DeviceData &d) { return entryOr(d.maxCrossTerms, unit, 0); }, 0);
}

int Device::processUnitForSpeaker(int speaker) const {
  return read([speaker](const DeviceData &d) { return entryOr(d.speakerProcessUnits, speaker, 0); },
              0);
}

std::map<int, ParameterInfo> Device::parameters() const {
  return read([](const DeviceData &d) { return d.parameters; }, std::map<int, ParameterInfo>());
}

int Device::sampleRate() const {
  return read([](const DeviceData &d) { return d.sampleRate; }, notConnectedSampleRate);
}

int Device::recordingSampleRate() const {
  // Falls back to the device sample rate when no separate recording rate is set.
  return read([](const DeviceData &d) { return d.recordingSampleRate.value_or(d.sampleRate); },
              notConnectedSampleRate);
}

bool Device::isBassControlSupported() const {
  return read([](const DeviceData &d) { return d.bassControlSupported; }, false);
}

bool Device::isVeltraSupported() const {
  return read([](const DeviceData &d) { return d.veltraSupported; }, false);
}

bool Device::isEqualizerSupported() const {
  return read([](const DeviceData &d) { return d.equalizerSupported; }, false);
}

float Device::crossoverMax() const {
  return read([](const DeviceData &d) { return d.crossoverMax; }, 0.0F);
}

} // namespace brel
