/*
 * Declares seven QObject holders that do nothing but scope one Position enum each and register it
 * with Q_ENUM, so Qt's meta-object system can map each value to its name and back. The values of
 * Chair reappear as the opening values of both sofa arrangements. The two auditorium and two stage
 * arrangements all share one identical list.
 */
#pragma once

#include <QObject>

// The listening positions of each arrangement, numbered from the main
// position (0). Every holder ends with NumValues, the count of its positions.

// Positions of the arrangement Chair.
class ChairMeasurementPoint : public QObject {
  Q_OBJECT
public:
  // Nine positions, 0 to 8. Looping from Sweetspot while below NumValues visits each one once.
  enum Position {
    Sweetspot = 0,
    FrontTopLeft = 1,
    FrontTopRight = 2,
    FrontBottomLeft = 3,
    FrontBottomRight = 4,
    BackTopLeft = 5,
    BackTopRight = 6,
    BackBottomLeft = 7,
    BackBottomRight = 8,
    NumValues = 9
  };
  // NumValues is an enumerator too, so QMetaEnum lists it among the keys: keyCount() is 10 here,
  // one more than there are positions.
  Q_ENUM(Position)
};

// Positions of the arrangement FocusedSofa.
class FocusedSofaMeasurementPoint : public QObject {
  Q_OBJECT
public:
  // Keeps Chair's values 0 to 8 under the same names, so those mean the same position in both
  // holders. It then adds four side positions, 9 to 12.
  enum Position {
    Sweetspot = 0,
    FrontTopLeft = 1,
    FrontTopRight = 2,
    FrontBottomLeft = 3,
    FrontBottomRight = 4,
    BackTopLeft = 5,
    BackTopRight = 6,
    BackBottomLeft = 7,
    BackBottomRight = 8,
    NearLeftSide = 9,
    FarLeftSide = 10,
    NearRightSide = 11,
    FarRightSide = 12,
    NumValues = 13
  };
  Q_ENUM(Position)
};

// Positions of the arrangement WideSofa.
class WideSofaMeasurementPoint : public QObject {
  Q_OBJECT
public:
  // Also keeps Chair's values 0 to 8, then adds the eight far positions as 9 to 16, giving a count
  // of 17.
  enum Position {
    Sweetspot = 0,
    FrontTopLeft = 1,
    FrontTopRight = 2,
    FrontBottomLeft = 3,
    FrontBottomRight = 4,
    BackTopLeft = 5,
    BackTopRight = 6,
    BackBottomLeft = 7,
    BackBottomRight = 8,
    FrontTopFarLeft = 9,
    FrontTopFarRight = 10,
    FrontBottomFarLeft = 11,
    FrontBottomFarRight = 12,
    BackTopFarLeft = 13,
    BackTopFarRight = 14,
    BackBottomFarLeft = 15,
    BackBottomFarRight = 16,
    NumValues = 17
  };
  Q_ENUM(Position)
};

// Positions of the arrangement SmallAuditorium.
class SmallAuditoriumMeasurementPoint : public QObject {
  Q_OBJECT
public:
  // Matches Chair only at Sweetspot: value 1 here is FrontLeft rather than FrontTopLeft, so the
  // same number names a different position across the two families.
  enum Position {
    Sweetspot = 0,
    FrontLeft = 1,
    FrontRight = 2,
    BackRight = 3,
    BackLeft = 4,
    MiddleLeft = 5,
    FrontMiddle = 6,
    MiddleRight = 7,
    BackMiddle = 8,
    CentreBackLeft = 9,
    CentreFrontLeft = 10,
    CentreFrontRight = 11,
    CentreBackRight = 12,
    NumValues = 13
  };
  Q_ENUM(Position)
};

// Positions of the arrangement LargeAuditorium.
class LargeAuditoriumMeasurementPoint : public QObject {
  Q_OBJECT
public:
  // Same names and values as SmallAuditoriumMeasurementPoint, and both stage holders repeat them,
  // so a value means the same position in all four.
  enum Position {
    Sweetspot = 0,
    FrontLeft = 1,
    FrontRight = 2,
    BackRight = 3,
    BackLeft = 4,
    MiddleLeft = 5,
    FrontMiddle = 6,
    MiddleRight = 7,
    BackMiddle = 8,
    CentreBackLeft = 9,
    CentreFrontLeft = 10,
    CentreFrontRight = 11,
    CentreBackRight = 12,
    NumValues = 13
  };
  Q_ENUM(Position)
};

// Positions of the arrangement SmallStage.
class SmallStageMeasurementPoint : public QObject {
  Q_OBJECT
public:
  enum Position {
    Sweetspot = 0,
    FrontLeft = 1,
    FrontRight = 2,
    BackRight = 3,
    BackLeft = 4,
    MiddleLeft = 5,
    FrontMiddle = 6,
    MiddleRight = 7,
    BackMiddle = 8,
    CentreBackLeft = 9,
    CentreFrontLeft = 10,
    CentreFrontRight = 11,
    CentreBackRight = 12,
    NumValues = 13
  };
  Q_ENUM(Position)
};

// Positions of the arrangement LargeStage.
class LargeStageMeasurementPoint : public QObject {
  Q_OBJECT
public:
  enum Position {
    Sweetspot = 0,
    FrontLeft = 1,
    FrontRight = 2,
    BackRight = 3,
    BackLeft = 4,
    MiddleLeft = 5,
    FrontMiddle = 6,
    MiddleRight = 7,
    BackMiddle = 8,
    CentreBackLeft = 9,
    CentreFrontLeft = 10,
    CentreFrontRight = 11,
    CentreBackRight = 12,
    NumValues = 13
  };
  Q_ENUM(Position)
};
