import QtQuick

// A karaoke box, seen from above; from the audience's side as the alternative view.
FurniturePicture {
    plainSource: "qrc:/assets/img/furniture-karaokebox.png"
    alternativeSource: "qrc:/assets/img/furniture-karaokebox-rear.png"
}
