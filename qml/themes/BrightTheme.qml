pragma Singleton
import QtQuick

// The bright classic theme's colours and sizes.
QtObject {
}
