import QtQuick

// A classroom, seen from above; from the audience's side as the alternative view.
FurniturePicture {
    plainSource: "qrc:/assets/img/furniture-classroom.png"
    alternativeSource: "qrc:/assets/img/furniture-classroom-isometric.png"
}
