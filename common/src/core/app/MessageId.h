#pragma once

#include <QObject>

// Identifiers of the messages the user is shown as dialogues or notifications.
class MessageId : public QObject {
  Q_OBJECT
public:
  enum Id {
    Fd_init_error = 140,
    Device_data_sanity_check = 180,
    Master_gain_unsupported = 185,
    Zazadivion_error = 205,
    Support_frequency_change_blocked = 235,
    Upnp_error = 10050,
    Network_missing = 10055,
    Zazadived = 10190,
    Load_plot_data = 10270,
    Exclusive_mode_opt_out = 10390,
    Portaudio_opt_out = 10400,
  };
  Q_ENUM(Id)
};
