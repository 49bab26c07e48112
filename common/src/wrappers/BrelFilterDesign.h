#pragma once

#include "BreakPoints.h"
#include "SerialisedObject.h"
#include "core/records/PlotData.h"
#include "core/session/SessionTypes.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Technology : public QObject {
  Q_OBJECT
public:
  enum Type { Kestro = 0, Veltra = 1 };
  Q_ENUM(Type)
};

namespace brel {

// A device input number.
struct InputIndex {
  int index = 0;
};

// The engine's filter design, made from the current measurement.
class FilterDesign : public QObject {
  Q_OBJECT
public:
  static FilterDesign *instance();

  bool isInitialised() const;
  // Cancels the running design job; with flush waits until it has stopped.
  void cancel(bool flush);
  // Destroys the engine design and emits brelFilterDesignDestroyed.
  void destroy();
  Technology::Type technology() const;
  void setTechnology(Technology::Type technology);
  // Creates the engine design of the technology from the measurement blob
  // (empty: the current measurement).
  void initialise(std::shared_ptr<SerialisedObject> measurement, Technology::Type technology);
  // Recreates the design from a saved blob. Throws BrelResult::Code.
  void resume(std::shared_ptr<SerialisedFilterDesign> design,
              std::shared_ptr<SerialisedObject> measurement);
  // Starts the preprocessing job and returns at once.
  void startPreprocess();
  // Engine code of the last preprocessing job that failed; 0 when none did.
  int preprocessError() const;

  bool isPreprocessed() const;
  bool isSuspended() const;
  bool isKestroCalculated() const;
  bool isBassManagementCalculated() const;
  bool isBassControlCalculated() const;
  bool isVeltraCalculated() const;
  bool isPhaseCorrFull() const;

  float getFsisoMax() const;
  std::pair<float, float> getDefaultSpeakerSupportRange(int speaker) const;
  std::vector<int> recommendedSupportSpeakers(int input) const;
  int recommendedReferenceSpeakerOverrideVmx(int input) const;
  float getDefaultCrossover(int input) const;
  std::pair<float, float> defaultCurtainsForGroup(const std::set<int> &speakers) const;
  BreakPoints getDefaultTargetKestro(int speaker) const;
  BreakPoints getDefaultTargetVmx(int input) const;
  std::pair<float, float> getDefaultShelfyTargetKestro(int speaker) const;
  std::pair<float, float> getDefaultShelfyTargetVmx(int input) const;
  BreakPoints shelvesToTarget(float bassDb, float trebleDb) const;
  // Measured impulse response of a speaker (x in milliseconds) and its peak index.
  std::pair<PlotData, int> getMeasuredImpulseResponse(int speaker, int length) const;

signals:
  void preprocessCompleted();
  void designCompleted();
  void bcOptimiseCompleted();
  void brelFilterDesignDestroyed();
  void veltraOperationStarted(FilterDesignCalculation::Type operation);
  void veltraOperationCompleted(FilterDesignCalculation::Type operation);
  void veltraOperationCompletedWithErrors(FilterDesignCalculation::Type operation, int errorCode);

private:
  friend struct FilterDesignTestAccess;
  FilterDesign() = default;

  // What the engine design reports; nothing while no design exists.
  struct State {
    bool initialised = false;
    int engineState = 0;
    Technology::Type technology = Technology::Kestro;
    bool phaseCorrFull = false;
    int cancels = 0;
    // Outcomes of resume and of preprocessing jobs.
    int resumeResult = 0;
    int resumedState = 10;
    int preprocessResult = 0;
    bool preprocessFinishes = true;
    int preprocessStarts = 0;
    // The engine's answers to the default queries; missing entries give the
    // answers of an engine without data.
    std::optional<float> fsisoMax;
    std::map<int, std::pair<float, float>> supportRanges;
    std::map<int, std::vector<int>> recommendedSupport;
    std::map<int, int> recommendedReference;
    std::map<int, float> crossovers;
    std::map<int, std::pair<float, float>> speakerCurtains;
    std::map<int, BreakPoints> targetsKestro;
    std::map<int, BreakPoints> targetsVmx;
    std::map<int, std::pair<float, float>> shelvesKestro;
    std::map<int, std::pair<float, float>> shelvesVmx;
    std::map<int, std::pair<PlotData, int>> impulseResponses;
    // Told of each tear-down step ("cancel(true)", "destroy") as it happens.
    std::function<void(const std::string &step)> observer;
  };
  State state_;

  bool isKestroDesign() const;
};

} // namespace brel
