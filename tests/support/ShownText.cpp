/*
 * Works out the characters a Qt Quick text item or attached tooltip shows by reading its text and
 * textFormat, and converting markup to plain text through QTextDocument. `namesNotShownAsTyped`
 * walks an item tree through both QObject children and visual child items, and for each text
 * holding a name's marker compares the shown characters with the name.
 */
#include "ShownText.h"

#include <QQuickItem>
#include <QSet>
#include <QTextDocument>
#include <QVariant>

#include <functional>

namespace tamsel::test {

namespace {

// The values of the text items' textFormat (Qt Quick's Text enumeration).
enum Format { Plain = 0, Rich = 1, Auto = 2, Styled = 4, Markdown = 3 };

bool isTextItem(const QObject *object) {
  return object->inherits("QQuickText") || object->inherits("QQuickTextEdit") ||
         object->inherits("QQuickTextInput");
}

bool isAttachedToolTip(const QObject *object) {
  return qstrcmp(object->metaObject()->className(), "QQuickToolTipAttached") == 0;
}

// Every format but Markdown is read as HTML, which also covers Rich, Styled and Auto text.
QString asMarkup(const QString &text, int format) {
  QTextDocument document;
  if (format == Markdown)
    document.setMarkdown(text);
  else
    document.setHtml(text);
  return document.toPlainText();
}

// Names at most four levels ending at the object, outermost first, with the class name where an
// object has no objectName, e.g. "QQuickItem/dialog/QQuickText".
QString describe(const QObject *object) {
  QStringList path;
  for (const QObject *o = object; o != nullptr && path.size() < 4; o = o->parent())
    path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                           : o->objectName());
  return path.join(QLatin1Char('/'));
}

} // namespace

QString shownText(const QObject *item) {
  const QString text = item->property("text").toString();
  if (item->inherits("QQuickTextInput"))
    return text;
  // Tooltips are treated as the automatic format; a plain-text Auto item shows its text unchanged.
  const int format = isAttachedToolTip(item) ? Auto : item->property("textFormat").toInt();
  const bool markup = format == Rich || format == Styled || format == Markdown ||
                      (format == Auto && Qt::mightBeRichText(text));
  return markup ? asMarkup(text, format) : text;
}

QStringList namesNotShownAsTyped(QQuickItem *root, const QStringList &names) {
  QStringList problems;
  QSet<const QObject *> seen;
  const auto check = [&](const QObject *object) {
    if (seen.contains(object) || !(isTextItem(object) || isAttachedToolTip(object)))
      return;
    seen.insert(object);
    const QString raw = object->property("text").toString();
    for (const QString &name : names) {
      const QString trimmed = name.trimmed();
      // "Room Zq1" gives the marker "Zq1"; a name without a blank gives the whole trimmed name,
      // since lastIndexOf returns -1.
      const QString marker = trimmed.mid(trimmed.lastIndexOf(QLatin1Char(' ')) + 1);
      if (marker.isEmpty())
        continue;
      // The raw text is checked first, so only texts that mention the name are converted and
      // compared.
      if (!raw.contains(marker))
        continue;
      const QString shown = shownText(object);
      if (!shown.contains(name))
        problems.append(QStringLiteral("%1: shows \"%2\" for \"%3\"")
                            .arg(describe(object), shown.left(300), name.left(80)));
    }
  };
  // Owned objects (popups, attached tooltips) and visual children alike.
  QSet<const QObject *> visited;
  // children() and childItems() can list the same object; `visited` keeps each one to a single
  // check and stops cycles.
  std::function<void(QObject *)> walk = [&](QObject *object) {
    if (visited.contains(object))
      return;
    visited.insert(object);
    check(object);
    for (QObject *owned : object->children())
      walk(owned);
    if (auto *item = qobject_cast<QQuickItem *>(object))
      for (QQuickItem *child : item->childItems())
        walk(child);
  };
  walk(root);
  return problems;
}

} // namespace tamsel::test
