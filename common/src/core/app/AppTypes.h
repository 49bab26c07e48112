#pragma once

#include <QObject>

// Enum holders of the application controller that QML reads; each holder
// carries one enum.

// The main window's busy overlay.
class OverlayType : public QObject {
  Q_OBJECT
public:
  enum Type {
    None = 0,
    GenericBusy = 1,
    Loading = 2,
    CheckingZazadivion = 3,
    ZazadivingToRoom = 4
  };
  Q_ENUM(Type)
};

// What showing a notification does when one with the same id exists: always
// add; add only when the id was never shown in this run; reuse the shown one,
// else add.
class NotificationPolicy : public QObject {
  Q_OBJECT
public:
  enum Option { Add = 0, AddIfNew = 1, UpdateElseAdd = 2 };
  Q_ENUM(Option)
};

// The pages of the program.
class ViewName : public QObject {
  Q_OBJECT
public:
  enum Name {
    UserLogin = 0,
    SelectDevice = 1,
    SelectRecordDevice = 2,
    VolumeCalibration = 3,
    SelectArrangement = 4,
    Measurement = 5,
    FilterDesign = 6,
    FilterExport = 7,
    ImpulseResponse = 8,
    ExportFilter = 9,
    SoundscapeEditor = 10,
    Environment = 11
  };
  Q_ENUM(Name)
};

// The animation used when the page stack changes.
class PageTransition : public QObject {
  Q_OBJECT
public:
  enum Transition { Default = 0, Push = 1, Pop = 2, Immediate = 3 };
  Q_ENUM(Transition)
};

// The look of a notification.
class NotificationStyle : public QObject {
  Q_OBJECT
public:
  enum Type {
    Info = 0,
    Success = 1,
    Warning = 2,
    Debug = 3,
    Important = 4,
    Error = 5,
    Failure = 6,
    Help = 7
  };
  Q_ENUM(Type)
};

// The look of a classic-view button.
class ButtonStyle : public QObject {
  Q_OBJECT
public:
  enum Style { Standard = 0, Attention = 1, Danger = 2, Custom = 3 };
  Q_ENUM(Style)
};

// The grid of a plot axis; bit flags, PowersOfTen being none of them.
class GridStyle : public QObject {
  Q_OBJECT
public:
  enum Style { PowersOfTen = 0, SubdivideTens = 16, HalfwayMarks = 32 };
  Q_ENUM(Style)
};

// What the user changed on the recording-device page.
class RecDevChangeType : public QObject {
  Q_OBJECT
public:
  enum Type { None = 0, Calibration = 1, Device = 2 };
  Q_ENUM(Type)
};
