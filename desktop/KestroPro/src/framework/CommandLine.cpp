/*
 * Turns the program's arguments into a CommandLine record before any Qt application object exists.
 * withoutQtOptions first removes Qt's window-system options and their values, so the parser does
 * not reject them as unknown. readCommandLine then runs QCommandLineParser on what remains and
 * stops at the first of a parse error, a help request or a version request, each returning its
 * text with the matching outcome. Only when none of these applies are the device address, session
 * path, project path and microphone flag filled in, leaving the default Run outcome.
 */
#include "CommandLine.h"

#include "core/app/BuildInfo.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>
#include <string_view>

namespace {

// The window-system options a Qt GUI program takes from its command line,
// and whether each takes a value. Qt removes them once its application
// object exists; before that they are ours to skip.
struct QtOption {
  std::string_view name;
  bool takesValue;
};
constexpr std::array qtOptions{
    QtOption{"platform", true},        QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},   QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true}, QtOption{"geometry", true},
    QtOption{"qwindowtitle", true},    QtOption{"title", true},
    QtOption{"qwindowicon", true},     QtOption{"icon", true},
    QtOption{"display", true},         QtOption{"name", true},
    QtOption{"style", true},           QtOption{"stylesheet", true},
    QtOption{"session", true},         QtOption{"reverse", false},
    QtOption{"nograb", false},         QtOption{"dograb", false},
    QtOption{"sync", false},           QtOption{"widgetcount", false},
    QtOption{"testability", false},    QtOption{"qmljsdebugger", false},
};

// The option's entry when `argument` is one of Qt's ("-platform",
// "--platform", "-qmljsdebugger=port:1234").
const QtOption *qtOption(const QString &argument) {
  if (!argument.startsWith(QLatin1Char('-')))
    return nullptr;
  // One or two leading dashes are dropped, so "-platform" and "--platform" both give "platform".
  QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
  // "-qmljsdebugger=port:1234" is cut back to "qmljsdebugger" before the lookup.
  const qsizetype equals = name.indexOf(QLatin1Char('='));
  if (equals >= 0)
    name.truncate(equals);
  for (const QtOption &option : qtOptions) {
    // The comparison is exact and case-sensitive, so "-Platform" is kept as an argument of ours.
    if (name == QLatin1String(option.name.data(), qsizetype(option.name.size())))
      return &option;
  }
  return nullptr;
}

} // namespace

QStringList withoutQtOptions(const QStringList &arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    // The program's name is always kept, even when it looks like a Qt option.
    if (i == 0) {
      kept << arguments[i];
      continue;
    }
    // Everything from "--" on, that marker included, is kept unchanged, so Qt-like names after it
    // stay positional.
    if (arguments[i] == QLatin1String("--")) {
      kept << arguments.mid(i);
      break;
    }
    const QtOption *option = qtOption(arguments[i]);
    if (option == nullptr) {
      kept << arguments[i];
      continue;
    }
    // For example ["prog", "-platform", "offscreen", "-p", "x"] gives ["prog", "-p", "x"], because
    // the extra step skips "offscreen"; "-platform=offscreen" carries its value and is dropped
    // alone. When a value-taking option comes last, the step moves past the end and the loop
    // stops.
    if (option->takesValue && !arguments[i].contains(QLatin1Char('=')))
      ++i;
  }
  return kept;
}

CommandLine readCommandLine(const QStringList &arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Tamsel Kestro"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version(QStringLiteral("version"),
                                   QStringLiteral("Show the program's version and build."));
  const QCommandLineOption address(
      {QStringLiteral("a"), QStringLiteral("device-address")},
      QStringLiteral("Device address, format ip:port.\nExample: -a 127.0.0.1:1234"),
      QStringLiteral("address"));
  const QCommandLineOption forceDeviceMic({QStringLiteral("f"), QStringLiteral("force-device-mic")},
                                          QStringLiteral("Hide other recording devices"));
  const QCommandLineOption sessionPath({QStringLiteral("s"), QStringLiteral("session-path")},
                                       QStringLiteral("Full path to TQ session to use."),
                                       QStringLiteral("path"));
  const QCommandLineOption project({QStringLiteral("p"), QStringLiteral("project")},
                                   QStringLiteral("Full path to project file to load."),
                                   QStringLiteral("path"));
  parser.addOptions({version, address, forceDeviceMic, sessionPath, project});

  CommandLine line;
  // No arguments at all reads as the program's name alone.
  const QStringList given = withoutQtOptions(
      arguments.isEmpty() ? QStringList{QStringLiteral("TamselKestro")} : arguments);
  // Unknown options and options missing their value end here, with the parser's message as the
  // text and exit code 1.
  if (!parser.parse(given)) {
    line.outcome = CommandLine::Outcome::Error;
    line.text = parser.errorText();
    return line;
  }
  // The help with Qt's own options lists the same options of ours.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    line.outcome = CommandLine::Outcome::Help;
    line.text = parser.helpText();
    // Without an application object the parser cannot name the program.
    line.text.replace(QStringLiteral("<executable_name>"), QStringLiteral("TamselKestro"));
    return line;
  }
  if (parser.isSet(version)) {
    line.outcome = CommandLine::Outcome::Version;
    line.text = QStringLiteral("Tamsel Kestro %1\nBuild %2\n")
                    .arg(QString::fromUtf8(buildInfo::softwareVersion),
                         QString::fromUtf8(buildInfo::buildNumber));
    return line;
  }
  // Options that were not given read as empty strings.
  line.deviceAddress = parser.value(address);
  line.sessionPath = parser.value(sessionPath);
  line.projectPath = parser.value(project);
  line.forceDeviceMic = parser.isSet(forceDeviceMic);
  return line;
}
