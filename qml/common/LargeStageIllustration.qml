import QtQuick

// A large stage, seen from above; from the audience's side as the alternative view.
FurniturePicture {
    plainSource: "qrc:/assets/img/furniture-stage-large.png"
    alternativeSource: "qrc:/assets/img/furniture-stage-large-isometric.png"
}
