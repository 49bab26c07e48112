pragma Singleton
import QtQuick

// Texts and icons of the speaker types.
QtObject {
}
