/*
 * Declares QObject holders that each carry one enum marked with Q_ENUM, so the names of its values
 * are known to Qt's meta-object system. The holders have no methods or fields and share no state.
 * Each enum sits inside its own class, so names such as Kestro and None can appear in several
 * holders without clashing.
 */
#pragma once

#include <QObject>

// Enum holders of the session model that QML reads; each holder carries one enum.

class ColourScheme : public QObject {
  Q_OBJECT
public:
  // OS is 65535 rather than 5, so the options do not form one contiguous range after HvLight.
  enum Option { Default = 0, Dark = 1, Bright = 2, HvDark = 3, HvLight = 4, OS = 65535 };
  Q_ENUM(Option)
};

class ServerRegion : public QObject {
  Q_OBJECT
public:
  enum Type { Auto = 0, Global = 1, China = 2 };
  Q_ENUM(Type)
};

class Arrangement : public QObject {
  Q_OBJECT
public:
  enum Type {
    Chair = 0,
    FocusedSofa = 1,
    WideSofa = 2,
    Studio = 3,
    SmallAuditorium = 4,
    LargeAuditorium = 5,
    SmallStage = 6,
    LargeStage = 7,
    CarSeat = 8,
    Debug = 9,
    // NumValues equals the count of the enumerators before it (Chair 0 through Debug 9 gives 10),
    // so it stays a valid bound only while new values are added before it.
    NumValues = 10
  };
  Q_ENUM(Type)
};

class Correction : public QObject {
  Q_OBJECT
public:
  // Every value is given explicitly, so removing an enumerator does not shift later ones; Veltra
  // keeps 4 whatever happens to BC_Full_Deprecated.
  enum Type { Kestro = 0, BC_Upmix = 1, BC_Full = 2, BC_Full_Deprecated = 3, Veltra = 4 };
  Q_ENUM(Type)
};

class FilterDesignCalculation : public QObject {
  Q_OBJECT
public:
  enum Type {
    None = 0,
    Initialise = 1,
    Preprocess = 2,
    PhaseCorrection = 3,
    DelayGain = 4,
    PowerCorrection = 5,
    BassControlInit = 6,
    BassControlOptimise = 7,
    Veltra_Preprocess = 8,
    Veltra_Alignment = 9,
    Veltra_CreateChannel = 10,
    Veltra_CalculateChannel = 11,
    Veltra_PowerCorrection = 12,
    Veltra_InputEqualization = 13,
    Veltra_DeleteChannel = 14
  };
  Q_ENUM(Type)
};

// The technology of a filter stored in a device slot.
class FilterType : public QObject {
  Q_OBJECT
public:
  enum Type {
    Kestro = 0,
    BassManagement = 1,
    BassControl = 2,
    Veltra = 3,
    Smartphone = 4,
    Unknown = 5
  };
  Q_ENUM(Type)
};

class CorrectionTypeAvailability : public QObject {
  Q_OBJECT
public:
  // Only 0 and 4 are named; the values 1 to 3 have no name in this enum.
  enum Type { Impossible = 0, Available = 4 };
  Q_ENUM(Type)
};

class TargetDesignMode : public QObject {
  Q_OBJECT
public:
  // PointsAndShelves equals Shelves | Controlpoints numerically (1 | 2 = 3).
  enum Type { None = 0, Shelves = 1, Controlpoints = 2, PointsAndShelves = 3 };
  Q_ENUM(Type)
};

class VeltraParameter : public QObject {
  Q_OBJECT
public:
  enum Type {
    On = 0,
    FSiso = 1,
    Smooth = 2,
    SupportLevel = 3,
    SupportFrequencyLow = 4,
    SupportFrequencyHigh = 5,
    SpeakerHpFrequency = 6,
    SpeakerHpSlope = 7,
    SpeakerHpOrder = 8,
    SpeakerLpFrequency = 9,
    SpeakerLpSlope = 10,
    SpeakerLpOrder = 11,
    InfraBassOn = 12,
    ReferenceSpeakerOverride = 13
  };
  Q_ENUM(Type)
};

// Registered for QML as "VeltraImpediment".
class VeltraCalculationImpediment : public QObject {
  Q_OBJECT
public:
  enum Type { NoSupports = 0, TooManySupports = 1 };
  Q_ENUM(Type)
};
