#pragma once

// What text items show, as characters, for tests that hand the program names
// holding markup: a name must show as typed wherever it shows.

#include <QString>
#include <QStringList>

class QObject;
class QQuickItem;

namespace tamsel::test {

// The characters a text item (Text, TextEdit, TextInput) shows: its text when
// the item reads it as plain text, the text of its markup when it reads it as
// markup (as Qt decides for the automatic format). Also for an attached
// tooltip's text, which the style's tooltip reads in the automatic format.
QString shownText(const QObject *textOrToolTip);

// Every text item and tooltip under the item (visual children, owned objects
// and popups alike) whose text holds one of the names' markers but does not
// show that name as typed: "<where>: shows \"…\" for \"…\"". A marker is the
// part of a name from its last blank on (a name's own tag, like "Zq1").
QStringList namesNotShownAsTyped(QQuickItem *root, const QStringList &names);

} // namespace tamsel::test
