pragma Singleton
import QtQuick

// The dark classic theme's colours and sizes.
QtObject {
}
