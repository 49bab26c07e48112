#pragma once

#include "framework/PresenterDesktop.h"
#include "wrappers/measurement/MeasurementHandler.h"

#include <map>

// Controller of the page "VolumeCalibration": the device's master, microphone
// and per-speaker stimulus gains against the live level meters, one test
// stimulus at a time.
class VolumeCalibrationDesktop : public PresenterDesktop, public MeasurementHandler {
  Q_OBJECT
public:
  // No level known: stored as this float, sent to the page as the integer.
  static constexpr float noLevel = -1000.0F;
  // Delay of the stimulus start and of a retried gain reset.
  static constexpr int startDelayMs = 100;

  VolumeCalibrationDesktop();
  ~VolumeCalibrationDesktop() override;

  QString pageId() const override { return QStringLiteral("VolumeCalibration"); }
  int measurementModeRequirement() const override { return 0; }
  void activated() override;
  void deactivated() override;
  void pageAttached(QObject *page) override;
  void refreshPage() override;
  // The record has no body: reading it only shows the loaded state again.
  void deserialize(QDataStream &stream, int storedVersion) override;

  int currentChannel() const { return currentChannel_; }
  int queuedChannel() const { return queuedChannel_; }
  float channelLevel(int channel) const;

  void masterGainChanged(float diffDb, float gainDb, bool external) override;
  void micGainChanged(float diffDb, float gainDb, bool external) override;
  void stimuliGainChanged(int channel, float diffDb, float gainDb) override;
  void masterGainError(BrelResult::Code code, bool whileSetting) override;
  void micGainError(BrelResult::Code code, bool whileSetting) override;
  void stimuliGainError(int channel, BrelResult::Code code, bool whileSetting) override;
  void monitoringStopped() override;
  void measurementStarted() override;
  void measurementCompletedOk(bool isPrecise) override;
  void measurementCompletedWithErrors(QString context, BrelResult::Code code) override;
  void measurementCompletedWithErrors(MeasurementError::Error error) override;
  void measurementCancelled() override;
  void volumeLevel(float peakHeld, float level) override;

private slots:
  void measure(int channel);
  void queueMeasure(int channel);
  void accept();
  void allowHighGain();
  void micSliderChanged(double level);
  void volumeSliderChanged(double level, bool forced);
  void speakerSliderChanged(int channel, double level);
  void showGainErrorDialogue(int errorCode);

private:
  template <typename... Args> void callPage(const char *function, const Args &...args);
  void setPageProperty(const char *name, const QVariant &value);
  void sendDeviceCapabilities();
  void sendMicGainSettings();
  void updateGains(bool readMic);
  void resetGain();
  void startStimulus(int channel);
  void releaseCurrentChannel();
  void shiftLevels(float diffDb);
  void showLevels(int channel, float averaged, float immediate, bool withMic);
  void startMonitoringOrReport();
  void stimulusEnded();
  void reportGenericError(BrelResult::Code code, const char *operation);
  void notifySetGainFailed(BrelResult::Code code, const char *what, int channel = -1);
  void setCurrentChannel(int channel);

  int currentChannel_ = -1;
  int queuedChannel_ = -1;
  std::map<int, float> channelLevels;
};
