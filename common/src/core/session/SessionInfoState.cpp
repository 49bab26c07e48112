// The session's stored forms: the project-state record and the framed
// session record of older projects.

#include "SessionInfoBase.h"

#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Least bytes of a stored snapshot entry: its time stamp and an empty frame.
constexpr qint64 minSnapshotEntryBytes = minDateTimeBytes + Serialisable::frameSize;
constexpr qint64 minGroupEntryBytes = 4 + minGroupInfoBytes;

// Writes a qint32 count, then one QDataStream bool per entry. readBits reads the same layout back.
void writeBits(QDataStream &stream, const std::vector<bool> &bits) {
  stream << qint32(bits.size());
  for (bool bit : bits)
    stream << bit;
}

void readBits(QDataStream &stream, std::vector<bool> &bits) {
  // The second argument to readCount is the least number of bytes each entry takes.
  const qint32 count = serialisation::readCount(stream, 1);
  bits.assign(size_t(count), false);
  for (qint32 i = 0; i < count; ++i) {
    bool bit = false;
    stream >> bit;
    bits[size_t(i)] = bit;
  }
}

void writeInts(QDataStream &stream, const std::vector<int> &values) {
  stream << qint32(values.size());
  for (int value : values)
    stream << qint32(value);
}

// The unsigned count form is used only for the peak indices.
void readInts(QDataStream &stream, std::vector<int> &values, bool unsignedCount = false) {
  const qint64 count = unsignedCount ? qint64(serialisation::readUnsignedCount(stream, 4))
                                     : qint64(serialisation::readCount(stream, 4));
  values.assign(size_t(count), 0);
  for (qint64 i = 0; i < count; ++i) {
    qint32 value = 0;
    stream >> value;
    values[size_t(i)] = value;
  }
}

void writeSnapshots(QDataStream &stream, const std::map<QDateTime, CalculationResult> &map) {
  stream << qint32(map.size());
  for (const auto &[time, record] : map) {
    stream << time;
    record.write(stream);
  }
}

void readSnapshots(QDataStream &stream, std::map<QDateTime, CalculationResult> &map) {
  // Existing entries are dropped first. A time that appears twice in the stream is read into the
  // same entry.
  map.clear();
  const qint32 count = serialisation::readCount(stream, minSnapshotEntryBytes);
  for (qint32 i = 0; i < count; ++i) {
    QDateTime time;
    stream >> time;
    map[time].read(stream);
  }
}

// The version-8 form of the multi-speaker tables, nested in plain counts.
void readNestedVeltraSettings(QDataStream &stream, std::map<int, GroupInfo> &groups) {
  const qint32 count = serialisation::readCount(stream, 8);
  for (qint32 i = 0; i < count; ++i) {
    qint32 groupId = 0;
    stream >> groupId;
    SessionInfoBase::VeltraTable table;
    const qint32 others = serialisation::readCount(stream, 8);
    for (qint32 j = 0; j < others; ++j) {
      qint32 otherId = 0;
      stream >> otherId;
      std::map<int, QVariant> &entry = table[otherId];
      const qint32 parameters =
          serialisation::readCount(stream, 4 + serialisation::minVariantBytes);
      for (qint32 k = 0; k < parameters; ++k) {
        qint32 parameter = 0;
        stream >> parameter;
        serialisation::readPlainVariant(stream, entry[parameter]);
      }
      entry[VeltraParameter::SpeakerLpFrequency] = entry[VeltraParameter::SupportFrequencyHigh];
      entry[VeltraParameter::SpeakerHpFrequency] = entry[VeltraParameter::SupportFrequencyLow];
    }
    groups[groupId].veltraSettings = std::move(table);
  }
}

// Any stream error becomes SerialisationError::ReadFailed.
void checkStream(const QDataStream &stream) {
  if (stream.status() != QDataStream::Ok)
    throw SerialisationError::ReadFailed;
}

} // namespace

// Pads the mapping so every channel has an entry, each new channel in its own group: {a,b} with 4
// channels becomes {a,b,2,3}.
void SessionInfoBase::extendChannelToGroup(std::vector<int> &channelToGroup) const {
  while (channelToGroup.size() < channels_.size())
    channelToGroup.push_back(int(channelToGroup.size()));
}

// The field order must match readState at stateVersion. The literal true fills the bool that
// readState reads and drops from version 7.
QDataStream &SessionInfoBase::saveState(QDataStream &stream) const {
  stream << qint32(stateVersion);
  writeBits(stream, reservedPositionFlags_);
  stream << qint32(arrangement_);
  writeBits(stream, measuredPositions_);
  writeBits(stream, precisePositions_);
  writeInts(stream, channelToGroup_);
  stream << qint32(reservedConstant_) << bcCalculated_;
  writeGroupInfoMap(stream, groups_);
  writeSnapshots(stream, snapshots_);
  stream << qint32(selectedCorrection_);
  writeInts(stream, impulsePeaks_);
  stream << joinCentre_ << qint32(reservedInteger_) << qint32(phaseCorrType_) << bassShelf_
         << trebleShelf_ << true << delayGainEnabled_;
  writeGroupInfoMap(stream, calculatedSettings_);
  return stream;
}

// The version is read unsigned, and anything newer than stateVersion is rejected. Each later field
// is read only from the version that added it.
SessionInfoBase::SessionState SessionInfoBase::readState(QDataStream &stream) {
  quint32 version = 0;
  stream >> version;
  checkStream(stream);
  if (version > quint32(stateVersion))
    throw SerialisationError::FormatVersion;

  SessionState state;
  std::vector<bool> reserved;
  readBits(stream, reserved);
  qint32 arrangement = 0;
  stream >> arrangement;
  state.arrangement = arrangement;
  readBits(stream, state.measuredPositions);
  if (version >= 11)
    readBits(stream, state.precisePositions);
  readInts(stream, state.channelToGroup);
  SessionInfo().extendChannelToGroup(state.channelToGroup);

  if (version >= 1) {
    qint32 constant = 0;
    stream >> constant;
    // Version 1 stored an extra bool here, which is read and ignored.
    if (version == 1) {
      bool dropped = false;
      stream >> dropped;
    }
    stream >> state.bcCalculated;
    readGroupInfoMap(stream, state.groups);
    // Every group id the mapping uses gets at least a default group.
    for (int id : state.channelToGroup)
      state.groups.try_emplace(id);
  }
  readSnapshots(stream, state.snapshots);
  // Version 0 kept per-group targets as a list of id and breakpoints after the snapshots. These
  // loaded groups are never in bass control.
  if (version == 0) {
    state.bcCalculated = false;
    const qint32 count = serialisation::readCount(stream, 4 + brel::minBreakPointsBytes);
    for (qint32 i = 0; i < count; ++i) {
      qint32 id = 0;
      brel::BreakPoints target;
      stream >> id >> target;
      GroupInfo &group = state.groups[id];
      group.target = std::move(target);
      group.inBassControl = false;
      group.crossoverFrequency = 0.0F;
    }
  }

  if (version >= 2) {
    quint32 code = 0;
    stream >> code;
    // Versions 2 to 4 map code 2 to BC_Upmix and 3 to BC_Full, everything else to Kestro. Later
    // versions keep codes 0 to 2 as stored, map 3 to BC_Full and 4 to Veltra, and anything else to
    // Kestro.
    if (version <= 4) {
      state.selectedCorrection = code == 2   ? Correction::BC_Upmix
                                 : code == 3 ? Correction::BC_Full
                                             : Correction::Kestro;
    } else if (code <= 2) {
      state.selectedCorrection = int(code);
    } else if (code == 3) {
      state.selectedCorrection = Correction::BC_Full;
    } else if (code == 4) {
      state.selectedCorrection = Correction::Veltra;
      // Loading as Veltra sets every group's target low limit to 1 Hz.
      for (auto &entry : state.groups)
        entry.second.target.lowLimitHz = 1.0F;
    } else {
      state.selectedCorrection = Correction::Kestro;
    }
  }
  if (version >= 3)
    readInts(stream, state.peakIndices, true);
  if (version >= 4)
    stream >> state.joinCentre;
  if (version >= 6) {
    qint32 reservedInteger = 0;
    qint32 phaseCorrType = 0;
    stream >> reservedInteger >> phaseCorrType >> state.bassShelf >> state.trebleShelf;
    state.reservedInteger = reservedInteger;
    state.phaseCorrType = phaseCorrType;
  }
  if (version >= 7) {
    bool dropped = false;
    stream >> dropped >> state.delayGainEnabled;
  }
  if (version == 8)
    readNestedVeltraSettings(stream, state.groups);
  if (version >= 10)
    readGroupInfoMap(stream, state.calculatedSettings);
  // The final check makes a truncated stream throw instead of returning a partial state.
  checkStream(stream);
  return state;
}

void SessionInfoBase::applyState(SessionState state) {
  if (QThread::currentThread() != thread()) {
    // The session lives on the GUI thread; a worker's call is run there.
    QMetaObject::invokeMethod(
        this, [this, &state] { applyState(std::move(state)); }, Qt::BlockingQueuedConnection);
    return;
  }
  setDeviceName(brel::Device::instance()->name());
  setArrangement(state.arrangement, 0);
  measuredPositions_ = state.measuredPositions;
  precisePositions_ = state.precisePositions;
  auto *measurement = brel::Measurement::instance();
  // When the engine has a measurement, precision comes from the engine for each measured position;
  // unmeasured or failing positions count as precise. Stored precision is kept only when there is
  // no engine measurement.
  if (measurement->isCreated()) {
    precisePositions_.assign(measuredPositions_.size(), false);
    for (size_t i = 0; i < measuredPositions_.size(); ++i) {
      bool precise = true;
      if (measuredPositions_[i]) {
        try {
          precise = measurement->getIsPrecise(int(i));
        } catch (BrelResult::Code) {
          precise = true;
        }
      }
      precisePositions_[i] = precise;
    }
  }
  updateMeasuredState();
  channelToGroup_ = std::move(state.channelToGroup);
  extendChannelToGroup(channelToGroup_);
  groups_ = std::move(state.groups);
  bcCalculated_ = state.bcCalculated;
  emit bassControlCalculatedChanged();
  snapshots_ = std::move(state.snapshots);
  selectedCorrection_ = state.selectedCorrection;
  impulsePeaks_ = std::move(state.peakIndices);
  joinCentre_ = state.joinCentre;
  emit joinCentreChanged();
  reservedInteger_ = state.reservedInteger;
  phaseCorrType_ = state.phaseCorrType;
  bassShelf_ = state.bassShelf;
  trebleShelf_ = state.trebleShelf;
  emit bassShelfChanged();
  emit trebleShelfChanged();
  delayGainEnabled_ = state.delayGainEnabled;
  emit delayGainEnabledChanged();
  calculatedSettings_ = std::move(state.calculatedSettings);
  measurementConfirmed_ = false;
  // Re-applies the correction just read, passing true.
  setSelectedCorrection(getSelectedCorrection(), true);
  const auto *design = brel::FilterDesign::instance();
  setVeltraCalculated(design->technology() == Technology::Veltra && design->isVeltraCalculated());
  updateCalculatedFlags();
  // The group cleanup runs last, so it sees the loaded mapping and groups.
  refreshGroups(true);
}

// The older framed record has no version field and fewer fields. deserialize reads the same fields
// in this order.
void SessionInfoBase::serialize(QDataStream &stream) const {
  writeBits(stream, reservedPositionFlags_);
  stream << qint32(arrangement_);
  writeBits(stream, measuredPositions_);
  writeInts(stream, channelToGroup_);
  writeSnapshots(stream, snapshots_);
}

void SessionInfoBase::deserialize(QDataStream &stream, int storedVersion) {
  // Everything is read before the session changes, so a damaged record
  // leaves the session as it was.
  std::vector<bool> reserved;
  std::vector<bool> measured;
  std::vector<int> channelToGroup;
  std::map<QDateTime, CalculationResult> snapshots;
  qint32 arrangement = 0;
  readBits(stream, reserved);
  stream >> arrangement;
  readBits(stream, measured);
  readInts(stream, channelToGroup);
  // A stored version 0 has no snapshots, so the session's snapshots end up empty.
  if (storedVersion != 0)
    readSnapshots(stream, snapshots);
  checkStream(stream);

  // The device name is taken only when the device reports one. It is written directly, without
  // setDeviceName.
  if (const QString name = brel::Device::instance()->name(); !name.isEmpty())
    deviceName_ = name;
  reservedPositionFlags_ = std::move(reserved);
  setArrangement(arrangement, 0);
  measuredPositions_ = std::move(measured);
  updateMeasuredState();
  channelToGroup_ = std::move(channelToGroup);
  extendChannelToGroup(channelToGroup_);
  measurementConfirmed_ = false;
  // The groups are refreshed before the snapshots are assigned.
  refreshGroups(true);
  snapshots_ = std::move(snapshots);
}
