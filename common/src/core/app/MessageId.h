/*
 * One QObject holder whose enum, registered with Q_ENUM, lets QML name each message; values are
 * explicit and sparse, one range below 300 and one from 10050, so each entry keeps its number when
 * others come or go.
 */
#pragma once

#include <QObject>

// Identifiers of the messages the user is shown as dialogues or notifications.
class MessageId : public QObject {
  Q_OBJECT
public:
  enum Id {
    Tamsel_on_off = 5,
    Server_region_error = 10,
    Fd_init_error = 140,
    Save_project_error = 145,
    Device_data_sanity_check = 180,
    Master_gain_unsupported = 185,
    Zazadivion_error = 205,
    Support_frequency_change_blocked = 235,
    Upnp_error = 10050,
    Network_missing = 10055,
    Activate_soundscape = 10150,
    Failed_to_delete_filter = 10165,
    Zazadived = 10190,
    Clear_measurements = 10245,
    Load_plot_data = 10270,
    Failed_to_rename_filter = 10355,
    Exclusive_mode_opt_out = 10390,
    Portaudio_opt_out = 10400,
  };
  Q_ENUM(Id)
};
