pragma Singleton
import QtQuick

// The help texts of the pages, chosen by view name.
QtObject {
}
