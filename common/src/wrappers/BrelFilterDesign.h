#pragma once

#include "BreakPoints.h"
#include "PlotData.h"
#include "SessionTypes.h"

#include <QObject>

#include <set>
#include <utility>
#include <vector>

class Technology : public QObject {
  Q_OBJECT
public:
  enum Type { Kestro = 0, Veltra = 1 };
  Q_ENUM(Type)
};

namespace brel {

// The engine's filter design, made from the current measurement.
class FilterDesign : public QObject {
  Q_OBJECT
public:
  static FilterDesign *instance();

  bool isInitialised() const;
  Technology::Type technology() const;
  void setTechnology(Technology::Type technology);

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
  };
  State state_;

  bool isKestroDesign() const;
};

} // namespace brel
