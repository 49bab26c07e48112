/*
 * Drives the application's pages the way a user would, through road::Driver, from the login page
 * to the export of a filter and the saving of the project. Each step waits for its page, acts, and
 * takes a picture through Pictures, which can also run a PageCheck on the settled page.
 * loginToExport holds the shared path. newUserRoad writes the exported filter's name, the project
 * path, the session and the result count to an INI file. reopenedRoad, started in a later run with
 * the saved project, reads that file back and checks the same values. roadCheckingNames gathers
 * every check's problems and fails once, after the save.
 */
#include "Road.h"
#include "RoadDriver.h"
#include "ShownText.h"

#include "core/session/SessionInfoBase.h"
#include "core/session/SessionTypes.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QUrl>

namespace roadscript {

namespace {

// Page start-up against the cloud and the engine may take long on a busy machine.
constexpr int pageLimitMs = 120000;

// Pairs each picture with the optional page check, so a step makes a single call and still gets
// both.
class Pictures {
public:
  // With the default empty check, take only pictures the page.
  Pictures(road::Driver &driver, QString prefix, PageCheck check = {})
      : driver_(driver), prefix_(std::move(prefix)), check_(std::move(check)) {}
  // A picture of the page as it settled, and the check of what it shows.
  void take(const QString &name) {
    // With the prefix "road-", the name "01-authentication" becomes "road-01-authentication". An
    // empty prefix passes an empty name, which Driver::picture still settles on but keeps no file
    // for.
    driver_.picture(prefix_.isEmpty() ? QString() : prefix_ + name);
    // The check gets the name without the prefix, and it runs even when no picture is kept.
    if (check_)
      check_(driver_, name);
  }

private:
  // Held by reference, so the driver must outlive this object.
  road::Driver &driver_;
  QString prefix_;
  PageCheck check_;
};

// Calls a one-argument invokable function that returns a QVariant. If the call cannot be made, the
// result stays an invalid QVariant, which reads as false, 0 or an empty string.
QVariant call(QObject *target, const char *function, const QVariant &argument) {
  QVariant result;
  QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result),
                            Q_ARG(QVariant, argument));
  return result;
}

// Drags the slider's handle to the level, as a hand would.
void dragSliderTo(road::Driver &driver, QQuickItem *slider, double level) {
  // The loop does not stop at a match, so with several children named "handle" the last one is
  // used.
  QQuickItem *handle = nullptr;
  for (QQuickItem *child : slider->childItems())
    if (child->objectName() == QStringLiteral("handle"))
      handle = child;
  // fail throws, so the drag never runs without a handle.
  if (handle == nullptr)
    driver.fail(QStringLiteral("the slider has no handle"));
  // Both values come from the slider's own levelToY, and only their difference is used, as a
  // vertical offset from the handle's centre. With from 200 and to 120, each of the ten moves adds
  // a further -8 pixels.
  const double from = call(slider, "levelToY", slider->property("level")).toDouble();
  const double to = call(slider, "levelToY", level).toDouble();
  QQuickWindow *window = driver.window();
  const QPoint start =
      handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
  // The press lands on the handle's centre in scene coordinates, so the slider's own drag handling
  // takes it.
  QTest::mousePress(window, Qt::LeftButton, {}, start);
  const int steps = 10;
  // Ten moves with 20 ms pauses give the slider a gradual drag rather than a single jump.
  for (int i = 1; i <= steps; ++i) {
    QTest::mouseMove(window, start + QPoint(0, int((to - from) * i / steps)));
    QTest::qWait(20);
  }
  // The release point is the full offset, the same point the last move reached.
  QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(0, int(to - from)));
}

// The login page is passed with its proceed button alone, with nothing typed, and the step ends
// once the device choice is shown.
void login(road::Driver &driver, Pictures &pictures) {
  driver.beginStep(QStringLiteral("1 authentication"));
  driver.waitForPage(QStringLiteral("UserLogin"), pageLimitMs);
  pictures.take(QStringLiteral("01-authentication"));
  driver.proceed();
  driver.waitForPage(QStringLiteral("SelectDevice"), pageLimitMs);
}

// Uses the first button in the device row. firstRun only chooses the picture's name.
void connectDevice(road::Driver &driver, Pictures &pictures, bool firstRun) {
  QQuickItem *button = nullptr;
  driver.waitFor(
      [&] {
        // The row is looked up again on each poll, so a row rebuilt while loading is found afresh.
        QQuickItem *row = driver.find(QStringLiteral("deviceButtons"));
        button = row && !row->childItems().isEmpty() ? row->childItems().first() : nullptr;
        return button && button->isVisible() && button->width() > 0;
      },
      QStringLiteral("the simulated processor's button"), pageLimitMs);
  pictures.take(firstRun ? QStringLiteral("02-select-device")
                         : QStringLiteral("10-reopened-select-device"));
  // The start is recorded before the click. This way the "connection" time is complete when the
  // device's success signal (followed in RoadDriver) closes it.
  driver.engineStepStarts(QStringLiteral("connection"));
  driver.click(button);
}

// "Home", then "Focused" (a chair, nine positions), where the page offers
// them; the page that only shows its title proceeds with the arrangement the
// connection brought.
void chooseSweetSpot(road::Driver &driver) {
  // The page is captured first, so the wait below keeps reading the same page object.
  QQuickItem *page = driver.page();
  if (driver.find(QStringLiteral("arrangementMenu")) != nullptr) {
    driver.click(driver.itemWithText(QStringLiteral("Home")));
    driver.click(driver.itemWithText(QStringLiteral("Focused")));
  } else {
    // Sets the page's flag directly, as the page would once a choice exists.
    page->setProperty("readyToProceed", true);
  }
  driver.waitFor([&] { return page->property("readyToProceed").toBool(); },
                 QStringLiteral("a sweet spot chosen"));
}

// Five positions one after the other, each precise, with its curves.
void measureFivePositions(road::Driver &driver) {
  // Counts starts and completions through the engine's signals rather than by reading the page.
  // The window is the connection context.
  auto *measurement = brel::Measurement::instance();
  int completed = 0;
  const QMetaObject::Connection counting =
      QObject::connect(measurement, &brel::Measurement::measurementCompletedOk, driver.window(),
                       [&completed] { ++completed; });
  QQuickItem *page = driver.page();
  int started = 0;
  const QMetaObject::Connection starting =
      QObject::connect(measurement, &brel::Measurement::measurementStarted, driver.window(),
                       [&started] { ++started; });
  // Position i has started once started exceeds i. For position 2, that means three starts.
  for (int position = 0; position < 5; ++position) {
    // A click the page was not ready for starts nothing: the user clicks again.
    for (int attempt = 0; started <= position; ++attempt) {
      // The third attempt without a start fails, so a position gets at most three clicks.
      if (attempt == 3)
        driver.fail(QStringLiteral("position %1 did not start").arg(position + 1));
      if (QQuickItem *next = driver.find(QStringLiteral("nextButton"))) {
        driver.click(next);
      } else {
        // Without a drawn arrangement the positions are a row of buttons:
        // pick the position, then measure it.
        QVariant button;
        // The page's positionButton returns the button as a QVariant, which is cast back to an
        // item.
        QMetaObject::invokeMethod(page, "positionButton", Q_RETURN_ARG(QVariant, button),
                                  Q_ARG(QVariant, position));
        driver.click(qvariant_cast<QQuickItem *>(button));
        driver.click(driver.item(QStringLiteral("selectedButton")));
      }
      // Not started in time: the loop clicks again.
      if (!QTest::qWaitFor([&] { return started > position; }, 15000))
        continue;
    }
    driver.waitFor([&] { return completed > position; },
                   QStringLiteral("position %1 measured").arg(position + 1), pageLimitMs);
    // The next click is only safe once the measuring overlay is gone and a start control shows
    // again. After the fifth position the message names a sixth, but the same wait still applies.
    driver.waitFor(
        [&] {
          QQuickItem *overlay = driver.find(QStringLiteral("measuringOverlay"));
          return overlay == nullptr && (driver.find(QStringLiteral("nextButton")) != nullptr ||
                                        driver.find(QStringLiteral("selectedButton")) != nullptr);
        },
        QStringLiteral("the page ready for position %1").arg(position + 2), pageLimitMs);
    bool precise = false;
    // getIsPrecise may throw for a position the engine does not know. Either outcome other than
    // true fails the step.
    try {
      precise = measurement->getIsPrecise(position);
    } catch (...) {
      driver.fail(QStringLiteral("the engine has no precision for position %1").arg(position + 1));
    }
    if (!precise)
      driver.fail(QStringLiteral("position %1 is not precise").arg(position + 1));
  }
  // The lambdas capture completed and started by reference. They are disconnected here, before
  // those locals go out of scope.
  QObject::disconnect(counting);
  QObject::disconnect(starting);
  driver.waitFor([&] { return page->property("readyToProceed").toBool(); },
                 QStringLiteral("the measurement page ready to proceed"));
}

// The single-speaker correction, where the program picked the multi-speaker
// one; then back to the default result through its entry in the result list.
// The single-speaker design the program starts with ends in the default
// result; the multi-speaker one makes none, and the switch keeps none.
void chooseDefaultResult(road::Driver &driver, Pictures &pictures) {
  // The session, the page and the result menu are taken once and read by every wait below.
  QQuickItem *page = driver.page();
  SessionInfoBase &session = SessionInfo();
  QQuickItem *menu = driver.item(QStringLiteral("resultMenu"));
  // The list is a script array.
  const auto defaultItem = [menu] {
    QVariant items = menu->property("items");
    if (items.metaType() == QMetaType::fromType<QJSValue>())
      items = items.value<QJSValue>().toVariant();
    for (const QVariant &entry : items.toList())
      if (entry.toMap().value("isDefault").toBool())
        return entry;
    return QVariant();
  };
  // False exactly when the session's correction is Correction::Veltra. In that case no default
  // entry is awaited, and the single-speaker entry is chosen instead.
  const bool defaultComes = session.getSelectedCorrection() != Correction::Veltra;
  if (defaultComes) {
    driver.waitFor([&] { return defaultItem().isValid(); }, QStringLiteral("the default result"),
                   pageLimitMs);
  } else {
    // The sidebar ignores clicks while the page is busy: the user clicks
    // again until it takes.
    QElapsedTimer sinceClick;
    // Clicks the sidebar entry if it is shown, and restarts the timer either way. The next retry
    // then comes one second after the last try.
    const auto chooseKestro = [&] {
      if (QQuickItem *entry = driver.findWithText(QStringLiteral("Tamsel Kestro®"),
                                                  QStringLiteral("technologySidebar")))
        driver.click(entry);
      sinceClick.start();
    };
    chooseKestro();
    driver.waitFor(
        [&] {
          if (session.getSelectedCorrection() == Correction::Kestro)
            return true;
          // Example: 1.2 s after a click, with the correction unchanged, the poll clicks again and
          // the timer restarts.
          if (sinceClick.elapsed() > 1000)
            chooseKestro();
          return false;
        },
        QStringLiteral("the single-speaker correction chosen"));
  }
  driver.waitFor([&] { return page->property("readyToProceed").toBool(); },
                 QStringLiteral("the filter design ready to proceed"), pageLimitMs);
  // Without a default result there is no entry to revert to, so the step ends here.
  if (!defaultComes)
    return;
  // The entry as the list shows it, naming what it reverts to.
  const QVariant reverted = defaultItem();
  // The label is built by the menu's own itemText, so the list entry is found by exactly the text
  // it shows.
  const QString entryText = call(menu, "itemText", reverted).toString();
  const QString revert = QStringLiteral("Revert to ");
  // The label must start with "Revert to " and name something after it. Trimmed, "Revert to " has
  // 9 characters, so the label alone fails, while "Revert to X" (11 characters) passes.
  if (!entryText.startsWith(revert) || entryText.trimmed().size() <= revert.trimmed().size())
    driver.fail(QStringLiteral("the default result's entry names nothing: \"%1\"").arg(entryText));
  // Opens the result list. itemWithText below then waits until the entry is shown.
  driver.click(QStringLiteral("resultListButton"));
  QQuickItem *entry = driver.itemWithText(entryText);
  pictures.take(QStringLiteral("07-result-list"));
  driver.click(entry);
  // The entry's "id" is the time of the snapshot it restores. The session's current snapshot time
  // must match it.
  const QDateTime revertedTime = reverted.toMap().value("id").toDateTime();
  driver.waitFor(
      [&] {
        return session.getCurrentSnapshotTime() == revertedTime &&
               page->property("readyToProceed").toBool();
      },
      QStringLiteral("the default result ready to proceed"), pageLimitMs);
  // Closes the list if clicking the entry left it open, so the later picture shows the page
  // itself.
  if (menu->property("expanded").toBool())
    driver.click(QStringLiteral("resultListButton"));
}

// The first empty slot (index 1, shown as 2) under the proposed name.
QString exportIntoTheFirstEmptySlot(road::Driver &driver, Pictures &pictures) {
  QQuickItem *page = driver.page();
  // The slot row with object name "slotRow1" is clicked. The page then reports it as filterSlot 2,
  // while the device reports it as active slot 1.
  driver.waitFor([&] { return driver.find(QStringLiteral("slotRow1")) != nullptr; },
                 QStringLiteral("the device's filter slots"), pageLimitMs);
  driver.click(QStringLiteral("slotRow1"));
  // The proposed name is filled in after the slot is chosen, so both are awaited together.
  driver.waitFor(
      [&] {
        return page->property("filterSlot").toInt() == 2 &&
               !page->property("filterName").toString().isEmpty();
      },
      QStringLiteral("slot 2 chosen with a proposed name"));
  const QString name = page->property("filterName").toString();
  pictures.take(QStringLiteral("08-filter-export"));
  driver.click(QStringLiteral("exportButton"));
  // Waits for the confirmation text, which ends the transfer.
  driver.itemWithText(QStringLiteral("Filter transferred to slot 2."), pageLimitMs);
  brel::Device *device = brel::Device::instance();
  driver.waitFor([&] { return device->getActiveSlot() == 1; },
                 QStringLiteral("slot 2 active on the device"));
  // The info bar shows the new filter, active.
  driver.itemWithText(name);
  pictures.take(QStringLiteral("09-exported"));
  return name;
}

// Saves the project through the main menu's file dialogue under this name,
// in the folder the dialogue proposes; returns the project file's path.
QString saveProject(road::Driver &driver, Pictures &pictures, const QString &name) {
  // Opens the main menu and its save entry by object name.
  driver.click(QStringLiteral("menuButton"));
  driver.click(QStringLiteral("menu/Save project as"));
  QQuickItem *field = driver.item(QStringLiteral("fileNameTextField"));
  // The name is typed so that the picture shows it. The path itself is built below.
  driver.typeText(field, name);
  pictures.take(QStringLiteral("save-dialogue"));
  // The offscreen platform's file dialogue takes no typed name: the file goes
  // to the window as the dialogue's accept handler hands it over.
  auto *dialogue = driver.window()->findChild<QObject *>(QStringLiteral("saveProjectDialogue"));
  if (dialogue == nullptr)
    driver.fail(QStringLiteral("no save dialogue"));
  // The file lands in the dialogue's proposed folder. Example: a folder URL for /p with the name
  // "road" gives /p/road.kestroproject.
  const QUrl folder = dialogue->property("currentFolder").toUrl();
  const QString file =
      folder.toLocalFile() + QLatin1Char('/') + name + QStringLiteral(".kestroproject");
  // The dialogue is closed, and the window's saveProjectAs is handed the file as a URL string.
  QMetaObject::invokeMethod(dialogue, "close");
  QMetaObject::invokeMethod(driver.window(), "saveProjectAs",
                            Q_ARG(QString, QUrl::fromLocalFile(file).toString()));
  // The save counts only when all three hold: the session's path matches, the file exists on disk,
  // and nothing is left unsaved.
  driver.waitFor(
      [&] {
        return SessionInfo().getCurrentProjectPath() == file && QFile::exists(file) &&
               !SessionInfo().hasUnsavedWork();
      },
      QStringLiteral("the project saved as %1").arg(file), pageLimitMs);
  return file;
}

} // namespace

QString loginToExport(road::Driver &driver, const QString &picturePrefix, const PageCheck &check) {
  // The only Pictures here carries the caller's check, so every page pictured in steps 1 to 6 is
  // checked.
  Pictures pictures(driver, picturePrefix, check);
  login(driver, pictures);
  driver.beginStep(QStringLiteral("2 select device"));
  connectDevice(driver, pictures, true);
  driver.waitForPage(QStringLiteral("RecordingDevice"), pageLimitMs);

  driver.beginStep(QStringLiteral("2 recording device"));
  driver.waitFor([&] { return driver.page()->property("readyToProceed").toBool(); },
                 QStringLiteral("the recording device"), pageLimitMs);
  pictures.take(QStringLiteral("03-recording-device"));
  driver.proceed();
  driver.waitForPage(QStringLiteral("VolumeCalibration"), pageLimitMs);

  driver.beginStep(QStringLiteral("3 measurement levels"));
  QQuickItem *master = driver.item(QStringLiteral("masterSlider"));
  driver.waitFor([&] { return master->property("enabled").toBool(); },
                 QStringLiteral("the master slider"));
  // The target is halfway from the current level to the slider's breakAtLevel. For example, -30
  // and -10 give -20.
  const double limit = master->property("breakAtLevel").toDouble();
  const double before = master->property("level").toDouble();
  const double wanted = before + 0.5 * (limit - before);
  dragSliderTo(driver, master, wanted);
  // The drag moves in whole pixels, so any level strictly between the start and the limit passes,
  // not only the exact target.
  driver.waitFor(
      [&] {
        const double level = master->property("level").toDouble();
        return level > before && level < limit;
      },
      QStringLiteral("a master level between %1 and %2").arg(before).arg(limit));
  QQuickItem *page = driver.page();
  // Playing the first speaker shows its stop area. Both that and currentChannel 0 are awaited
  // before the meter is read.
  driver.click(QStringLiteral("playArea0"));
  driver.waitFor(
      [&] {
        QQuickItem *speaker = driver.find(QStringLiteral("stopArea0"));
        return page->property("currentChannel").toInt() == 0 && speaker != nullptr;
      },
      QStringLiteral("the first speaker playing"));
  driver.waitFor(
      [&] {
        // Takes the first speaker widget through its itemAt. Until the meter's averagedLevel rises
        // above -1000, the wait treats the meter as still empty.
        auto *speakers = page->property("speakerWidgets").value<QObject *>();
        QQuickItem *first = nullptr;
        if (speakers)
          QMetaObject::invokeMethod(speakers, "itemAt", Q_RETURN_ARG(QQuickItem *, first),
                                    Q_ARG(int, 0));
        return first && first->property("averagedLevel").toDouble() > -1000;
      },
      QStringLiteral("a level on the first speaker's meter"));
  pictures.take(QStringLiteral("04-measurement-levels"));
  driver.click(QStringLiteral("stopArea0"));
  // currentChannel returns to -1 once the playback has stopped.
  driver.waitFor([&] { return page->property("currentChannel").toInt() == -1; },
                 QStringLiteral("the speaker stopped"));
  driver.proceed();
  driver.waitForPage(QStringLiteral("SelectArrangement"), pageLimitMs);

  driver.beginStep(QStringLiteral("3 sweet spot"));
  chooseSweetSpot(driver);
  pictures.take(QStringLiteral("05-select-sweet-spot"));
  driver.proceed();
  driver.waitForPage(QStringLiteral("Measurement"), pageLimitMs);

  driver.beginStep(QStringLiteral("4 measure"));
  measureFivePositions(driver);
  pictures.take(QStringLiteral("06-measure"));
  driver.proceed();
  // Fewer valid positions than the multi-speaker correction wants bring a
  // question first; the user goes on.
  const QString onward = QStringLiteral("Proceed to Filter Design");
  // Each poll clicks the question's onward button if it is shown. Without a question, the poll
  // simply waits for the page change.
  driver.waitFor(
      [&] {
        if (QQuickItem *button = driver.findWithText(onward, QStringLiteral("dialogueContainer")))
          driver.click(button);
        return driver.pageId() == QStringLiteral("FilterDesign");
      },
      QStringLiteral("the filter design page"), pageLimitMs);
  // The page is already shown, but this call also settles it and closes its help panel.
  driver.waitForPage(QStringLiteral("FilterDesign"), pageLimitMs);

  driver.beginStep(QStringLiteral("5 filter design"));
  chooseDefaultResult(driver, pictures);
  pictures.take(QStringLiteral("07-filter-design"));
  driver.proceed();
  driver.waitForPage(QStringLiteral("FilterExport"), pageLimitMs);

  driver.beginStep(QStringLiteral("6 filter export"));
  return exportIntoTheFirstEmptySlot(driver, pictures);
}

void newUserRoad(road::Driver &driver, const QString &picturePrefix, const QString &recordFile) {
  // This Pictures has no check. It only serves the save, while loginToExport builds its own.
  Pictures pictures(driver, picturePrefix);
  const QString filterName = loginToExport(driver, picturePrefix);
  driver.beginStep(QStringLiteral("7 save"));
  QSettings record(recordFile, QSettings::IniFormat);
  record.setValue(QStringLiteral("filterName"), filterName);
  // saveProject runs while the value is set, so the step's pictures and waits happen here.
  record.setValue(QStringLiteral("project"), saveProject(driver, pictures, QStringLiteral("road")));
  record.setValue(QStringLiteral("sessionUuid"), SessionInfo().tamselZazadivSessionUuid());
  // The count is stored as qulonglong, and reopenedRoad compares it with toULongLong.
  record.setValue(QStringLiteral("results"),
                  qulonglong(SessionInfo().getCalculationResults().size()));
  // Written to disk before the close ends the program.
  record.sync();
  // Closes the last step's timing before the program quits.
  driver.finishSteps();
  // Nothing unsaved: the program ends without asking.
  driver.click(QStringLiteral("closeButton"));
}

void reopenedRoad(road::Driver &driver, const QString &picturePrefix, const QString &recordFile) {
  Pictures pictures(driver, picturePrefix);
  // Read-only here: the file written by newUserRoad in the first run.
  const QSettings record(recordFile, QSettings::IniFormat);
  SessionInfoBase &session = SessionInfo();

  // The stored session, without a login page or dialogue.
  driver.beginStep(QStringLiteral("reopened: select device"));
  driver.waitForPage(QStringLiteral("SelectDevice"), pageLimitMs);
  // The message is built once, so it shows the session as it was when the wait began.
  driver.waitFor(
      [&] { return session.tamselZazadivSessionUuid() == record.value("sessionUuid").toString(); },
      QStringLiteral("the stored session %1 (the session is %2)")
          .arg(record.value("sessionUuid").toString(), session.tamselZazadivSessionUuid()));
  connectDevice(driver, pictures, false);
  driver.waitFor([&] { return session.getCurrentProjectPath() == record.value("project"); },
                 QStringLiteral("the project %1 loaded").arg(record.value("project").toString()),
                 pageLimitMs);

  // The five positions with their curves.
  driver.beginStep(QStringLiteral("reopened: measure"));
  // Loading the project leads to the filter design page. Its back button brings up the
  // measurements.
  driver.waitForPage(QStringLiteral("FilterDesign"), pageLimitMs);
  driver.click(driver.page()->property("backButton").value<QQuickItem *>());
  driver.waitForPage(QStringLiteral("Measurement"), pageLimitMs);
  QQuickItem *page = driver.page();
  // Exactly five: positions 0 to 4 measured and position 5 not.
  driver.waitFor(
      [&] {
        for (int position = 0; position < 5; ++position)
          if (!call(page, "isMeasured", position).toBool())
            return false;
        return !call(page, "isMeasured", 5).toBool();
      },
      QStringLiteral("the five measured positions"), pageLimitMs);
  pictures.take(QStringLiteral("11-reopened-measure"));

  // The same results and the current one.
  driver.beginStep(QStringLiteral("reopened: filter design"));
  driver.proceed();
  driver.waitForPage(QStringLiteral("FilterDesign"), pageLimitMs);
  page = driver.page();
  // The result count must equal the one the first run stored.
  driver.waitFor(
      [&] {
        return page->property("readyToProceed").toBool() &&
               session.getCalculationResults().size() == record.value("results").toULongLong();
      },
      QStringLiteral("the %1 results of the first run").arg(record.value("results").toInt()),
      pageLimitMs);
  // The processor kept the filter the first run sent: slot 2 holds it,
  // active, and the info bar shows it so.
  const QString filterName = record.value("filterName").toString();
  brel::Device *device = brel::Device::instance();
  // Active slot 1 is the slot the first run's export showed as 2.
  driver.waitFor(
      [&] {
        return device->getActiveSlot() == 1 && device->isFilterActive() &&
               device->slotInfo(1).name == filterName;
      },
      QStringLiteral("the filter %1 active in slot 2").arg(filterName));
  QQuickItem *infoBar = driver.item(QStringLiteral("InfoBar"));
  // The info bar must mark slot 1 active, show its active button, and show the filter's name
  // within itself.
  driver.waitFor(
      [&] {
        QQuickItem *button = infoBar->property("activeButton").value<QQuickItem *>();
        return infoBar->property("activeFilter").toInt() == 1 && button != nullptr &&
               button->isVisible() && driver.findWithText(filterName, QStringLiteral("InfoBar"));
      },
      QStringLiteral("the info bar showing %1 active").arg(filterName));
  pictures.take(QStringLiteral("12-reopened-filter-design"));
  driver.finishSteps();
  driver.click(QStringLiteral("closeButton"));
}

void roadCheckingNames(road::Driver &driver, const QString &picturePrefix,
                       const QStringList &names) {
  QStringList problems;
  // Captures problems by reference. Each problem is stored as "<picture name>: <problem>", so one
  // run reports every place on every page.
  const PageCheck check = [&](road::Driver &d, const QString &page) {
    for (const QString &problem :
         tamsel::test::namesNotShownAsTyped(d.window()->contentItem(), names))
      problems.append(page + QStringLiteral(": ") + problem);
  };
  loginToExport(driver, picturePrefix, check);
  // Saved, so that the program ends without asking.
  Pictures pictures(driver, picturePrefix, check);
  saveProject(driver, pictures, QStringLiteral("markup"));
  pictures.take(QStringLiteral("10-saved"));
  // Fails only after the save, with all problems joined one per line.
  if (!problems.isEmpty())
    driver.fail(QStringLiteral("names not shown as typed:\n") + problems.join(QLatin1Char('\n')));
  driver.finishSteps();
  driver.click(QStringLiteral("closeButton"));
}

} // namespace roadscript
