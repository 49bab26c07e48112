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
