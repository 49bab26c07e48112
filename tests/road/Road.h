#pragma once

// The road itself, page by page, as the road test and the road benchmark
// drive it. A picture prefix ("road-") keeps a picture of each page passed
// as <prefix>NN-<page>.png; an empty prefix keeps none.

#include <QString>
#include <QStringList>

#include <functional>

namespace road {
class Driver;
}

namespace roadscript {

// Looks at a page once it settled (its picture name given).
using PageCheck = std::function<void(road::Driver &, const QString &)>;

// From the login page through the export into the first empty filter slot
// (steps 1 to 6), checking each page pictured; returns the exported filter's
// name.
QString loginToExport(road::Driver &driver, const QString &picturePrefix,
                      const PageCheck &check = {});

// The whole first run: loginToExport, the project saved from the main menu
// as "road" where the file dialogue proposes, quit without a question. What
// the second run checks (the project's path, the session, the number of
// results) goes to recordFile.
void newUserRoad(road::Driver &driver, const QString &picturePrefix, const QString &recordFile);

// The run started with the saved project: the same session without a login,
// the processor picked again, the measurements and the results as they were.
// Quits at the end.
void reopenedRoad(road::Driver &driver, const QString &picturePrefix, const QString &recordFile);

// loginToExport with a processor whose names are these: every page shows
// each name as typed wherever it shows it (ShownText.h); fails with every
// place that does not. Quits at the end.
void roadCheckingNames(road::Driver &driver, const QString &picturePrefix,
                       const QStringList &names);

} // namespace roadscript
