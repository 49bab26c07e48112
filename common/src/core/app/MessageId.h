#pragma once

#include <QObject>

// Identifiers of the messages the user is shown as dialogues or notifications.
class MessageId : public QObject {
  Q_OBJECT
public:
  enum Id { Support_frequency_change_blocked = 235 };
  Q_ENUM(Id)
};
