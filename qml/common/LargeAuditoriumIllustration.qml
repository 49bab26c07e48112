import QtQuick

// A movie theatre, seen from above; from the audience's side as the alternative view.
FurniturePicture {
    plainSource: "qrc:/assets/img/furniture-movie-theatre.png"
    alternativeSource: "qrc:/assets/img/furniture-movie-theatre-side.png"
}
