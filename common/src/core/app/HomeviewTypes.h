/*
 * Each class is a QObject holding one enum registered with Q_ENUM, so QML reads its keys by name
 * while C++ passes the same integers; every value is explicit and each enum runs from 0 without
 * gaps.
 */
#pragma once

#include <QObject>

// Enum holders of the home view's components (QML module Homeview).

class HomeviewButtonSize : public QObject {
  Q_OBJECT
public:
  enum Size { Large = 0, Medium = 1, Small = 2, XSmall = 3, FullBleed = 4 };
  Q_ENUM(Size)
};

class HomeviewButtonStyle : public QObject {
  Q_OBJECT
public:
  enum Type { Primary = 0, Secondary = 1, Tertiary = 2, NeutralTertiary = 3, Danger = 4 };
  Q_ENUM(Type)
};

class HomeviewDialogueSize : public QObject {
  Q_OBJECT
public:
  // Same keys and values as the first four of HomeviewButtonSize, but a separate enum type, so C++
  // does not convert one into the other implicitly.
  enum Type { Large = 0, Medium = 1, Small = 2, XSmall = 3 };
  Q_ENUM(Type)
};

// The layout of a notification bar.
class HomeviewSnackbarType : public QObject {
  Q_OBJECT
public:
  enum Type { Compact = 0, Fluid = 1, Inline = 2 };
  Q_ENUM(Type)
};

class HomeviewToolTipPosition : public QObject {
  Q_OBJECT
public:
  enum Position { Top = 0, Bottom = 1, Left = 2, Right = 3 };
  Q_ENUM(Position)
};

// Keys of the home-view palette; the colours themselves belong to the themes.
class HomeviewColour : public QObject {
  Q_OBJECT
public:
  // The numbered keys fall by 8 from Dark92 to Dark4 and rise by 8 from Light4 to Light92; a key
  // inserted among them would shift every later value.
  enum Colour {
    TamselBlack = 0,
    Dark92 = 1,
    Dark84 = 2,
    Dark76 = 3,
    Dark68 = 4,
    Dark60 = 5,
    Dark52 = 6,
    Dark44 = 7,
    Dark36 = 8,
    Dark28 = 9,
    Dark20 = 10,
    Dark12 = 11,
    Dark4 = 12,
    Light4 = 13,
    Light12 = 14,
    Light20 = 15,
    Light28 = 16,
    Light36 = 17,
    Light44 = 18,
    Light52 = 19,
    Light60 = 20,
    Light68 = 21,
    Light76 = 22,
    Light84 = 23,
    Light92 = 24,
    TamselWhite = 25,
    TamselBlue = 26,
    TamselPetrol = 27,
    TamselGrey = 28,
    TamselErrorLight = 29,
    TamselErrorDark = 30
  };
  Q_ENUM(Colour)
};
