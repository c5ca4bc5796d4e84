/*
 * Turns the program's arguments into a TCommandLine: what to do, the text for it, the language and
 * the saved game to load. Nothing is printed and the program is not ended here; that is left to
 * the caller. Both ParseCommandLine overloads go through ParseArguments, which also hands back the
 * saved game's argument as it was given. The argc/argv overload needs that to find the raw bytes
 * again, because a file name need not survive the way through QString. The parser works before the
 * application object exists, so Qt's own options have to be declared to it by hand.
 */
#include "ui/start/TCommandLine.h"

#include "ui/common/CorePath.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <filesystem>

namespace sq {

namespace {

const QString kProgram = QStringLiteral("sumpfquell");
const QString kStartFileName = QStringLiteral("Spielstand");

// A file manager may hand over a file: URL rather than a path.
QString LocalPath(const QString& argument) {
    if (argument.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl url(argument);
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return argument;
}

QString HelpText(TSprache sprache) {
    // Written out rather than taken from the parser: its headings would be English before the
    // German translation of Qt is loaded, and that needs the application object.
    if (sprache == TSprache::Englisch)
        return QStringLiteral("Usage: %1 [options] [%2]\n"
                              "Sumpfquell, an angling game at your own small pond.\n"
                              "\n"
                              "Options:\n"
                              "  -h, --help             Shows this help.\n"
                              "  -v, --version          Shows the version number.\n"
                              "  --language, --sprache de|en\n"
                              "                         The game's language: German (de) or English\n"
                              "                         (en); without it, the desktop's language.\n"
                              "\n"
                              "Arguments:\n"
                              "  %2       A saved game (.sav) to load at once,\n"
                              "                 as with \"Load game\".\n")
            .arg(kProgram, QStringLiteral("SAVEFILE"));
    // The gap after %2 is fitted to the word put in: 2 + 10 letters of "Spielstand" + 5 blanks
    // reach column 17, where the next line begins. In English it is 2 + 8 + 7 for "SAVEFILE".
    // Another word needs another gap.
    return QStringLiteral("Aufruf: %1 [Optionen] [%2]\n"
                          "Sumpfquell, ein Angelspiel am eigenen kleinen Teich.\n"
                          "\n"
                          "Optionen:\n"
                          "  -h, --help             Zeigt diese Hilfe.\n"
                          "  -v, --version          Zeigt die Versionsnummer.\n"
                          "  --sprache, --language de|en\n"
                          "                         Die Sprache des Spiels: Deutsch (de) oder\n"
                          "                         Englisch (en); ohne die Option die des Desktops.\n"
                          "\n"
                          "Argumente:\n"
                          "  %2     Ein gespeichertes Spiel (.sav), das gleich geladen wird,\n"
                          "                 wie mit \"Spiel laden\".\n")
        .arg(kProgram, kStartFileName);
}

// Reads the arguments and names the one that was taken for the saved game.
TCommandLine ParseArguments(const QStringList& arguments, QString& startArgument);

// The parser names an unknown option without its dashes; the player is shown what they typed.
QString AsTyped(const QStringList& arguments, const QString& name) {
    // Starts behind the program's name and stops at "--", after which arguments are no longer
    // options.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            break;
        // Compares without the value and without one or two dashes: for the name "foo", both
        // "-foo" and "--foo=3" match, and "-foo" or "--foo" comes back.
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        const qsizetype dashes = option.startsWith(QStringLiteral("--")) ? 2 : 1;
        if (option.startsWith(QLatin1Char('-')) && option.mid(dashes) == name)
            return option;
    }
    return QStringLiteral("--") + name;
}

} // namespace

QString VersionText() {
    // The literals are joined at compile time, so SUMPFQUELL_VERSION must be defined as a quoted
    // string.
    return QStringLiteral("Sumpfquell " SUMPFQUELL_VERSION);
}

// The first entry is taken for the program's name, as in argv, and is not read as an option or a
// file.
TCommandLine ParseCommandLine(const QStringList& arguments) {
    QString startArgument;
    return ParseArguments(arguments, startArgument);
}

// Parses the decoded text, then mends the path where decoding lost something. In a UTF-8 system a
// lone byte E4 decodes to U+FFFD, which encodes as EF BF BD: a different name. The path is then
// built from argv's own bytes.
TCommandLine ParseCommandLine(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString startArgument;
    TCommandLine result = ParseArguments(arguments, startArgument);
#ifndef Q_OS_WIN
    // Help, version, errors and a start without a saved game leave StartFile empty, so there is no
    // path to mend.
    if (result.StartFile.empty())
        return result;
    // The saved game's argument is the last one that reads as the name the parser kept.
    for (int i = argc - 1; i > 0; --i) {
        const std::string bytes = argv[i];
        // Compared as text, since the parser has seen only the decoded form; arguments and argv
        // share their index.
        if (arguments[i] != startArgument)
            continue;
        // A name Qt's text spells exactly is taken as before; one it cannot keeps its bytes.
        if (QFile::encodeName(arguments[i]).toStdString() != bytes &&
            !startArgument.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
            result.StartFile =
                std::filesystem::absolute(std::filesystem::path(bytes)).lexically_normal().string();
        break;
    }
#endif
    return result;
}

namespace {

// Decides in a fixed order, the first match returning: parse error, bad language, help, version,
// too many files, then the file. So a mistake beside --help is still reported as a mistake.
// startArgument is set only when exactly one file was given.
TCommandLine ParseArguments(const QStringList& arguments, QString& startArgument) {
    QCommandLineParser parser;
    // With one dash the whole word is one name: -help works like --help and Qt's -platform is
    // understood, but -hv is not -h and -v together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Zeigt diese Hilfe."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Versionsnummer."));
    // Two names for one option; the value name "de|en" is what makes the parser expect a value
    // after it.
    const QCommandLineOption sprache({QStringLiteral("sprache"), QStringLiteral("language")},
                                     QStringLiteral("Die Sprache des Spiels."), QStringLiteral("de|en"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(sprache);
    parser.addPositionalArgument(kStartFileName, QStringLiteral("Ein gespeichertes Spiel (.sav)."));
    // The options every Qt program takes: Qt reads them itself, they only must not count as unknown
    // nor their values as a saved game.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "display", "name",
                             "style", "stylesheet", "session", "qmljsdebugger"}) {
        // The value name makes the option take the next argument: in "-style fusion game.sav" only
        // game.sav is left as a file.
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("Wert"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    // These are switches without a value; given a value name, they would swallow a saved game that
    // follows them.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption qtOption(QString::fromLatin1(name));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }

    TCommandLine result;
    // parse() only reports failure, where process() would print and end the program. It expects a
    // program name in front, so an empty list gets one.
    const bool parsed = parser.parse(arguments.isEmpty() ? QStringList{kProgram} : arguments);
    // A mistake is told in the language asked for, if that much was understood.
    result.Sprache = SpracheDesDesktops();
    std::optional<TSprache> chosen;
    // This comes before the check of parsed, because the error text already needs the language. If
    // the option is repeated, the last value counts; an unknown one leaves the desktop's language
    // in place.
    if (parser.isSet(sprache)) {
        chosen = SpracheAusKuerzel(parser.value(sprache));
        result.Sprache = chosen.value_or(result.Sprache);
    }
    const bool english = result.Sprache == TSprache::Englisch;
    const QString more = english ? QStringLiteral("\nMore with: ") : QStringLiteral("\nMehr mit: ");
    if (!parsed) {
        result.Action = TCommandLine::TAction::Error;
        // Without an unknown name the mistake is of another kind, such as an option lacking its
        // value, and the parser's own words are used. Of several unknown options only the first is
        // named.
        const QStringList unknown = parser.unknownOptionNames();
        const QString why =
            unknown.isEmpty() ? parser.errorText()
            : english
                ? QStringLiteral("unknown option \u201E%1\u201C").arg(AsTyped(arguments, unknown.front()))
                : QStringLiteral("unbekannte Option \u201E%1\u201C").arg(AsTyped(arguments, unknown.front()));
        result.Text = kProgram + QStringLiteral(": ") + why + more + kProgram + QStringLiteral(" --help\n");
        return result;
    }
    // The value is joined on with + rather than arg(), so a "%1" typed by the player stays as it
    // is.
    if (parser.isSet(sprache) && !chosen) {
        result.Action = TCommandLine::TAction::Error;
        result.Text =
            kProgram +
            (english ? QStringLiteral(": --language takes \u201Ede\u201C or \u201Een\u201C, not \u201E")
                     : QStringLiteral(": --sprache nimmt \u201Ede\u201C oder \u201Een\u201C, nicht \u201E")) +
            parser.value(sprache) + QStringLiteral("\u201C.") + more + kProgram + QStringLiteral(" --help\n");
        return result;
    }
    // Asked before the version, so -h wins when both are given; the files are not looked at in
    // either case.
    if (parser.isSet(help)) {
        result.Action = TCommandLine::TAction::Help;
        result.Text = HelpText(result.Sprache);
        return result;
    }
    if (parser.isSet(version)) {
        result.Action = TCommandLine::TAction::Version;
        result.Text = VersionText() + QLatin1Char('\n');
        return result;
    }
    // What follows "--" counts here too, so a saved game whose name begins with a dash can be
    // given as "-- -x.sav".
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.Action = TCommandLine::TAction::Error;
        result.Text = kProgram +
                      (english ? QStringLiteral(": Only one saved game can be loaded.")
                               : QStringLiteral(": Es kann nur ein Spielstand geladen werden.")) +
                      more + kProgram + QStringLiteral(" --help\n");
        return result;
    }
    if (!files.isEmpty()) {
        // Kept as given, before LocalPath and the step to an absolute path; otherwise the argv
        // overload could not find it among the arguments.
        startArgument = files.front();
        // A relative name is resolved against the folder the program was started in, so a later
        // change of folder does not matter. Whether the file exists is not checked here.
        result.StartFile = CorePath(QFileInfo(LocalPath(files.front())).absoluteFilePath());
    }
    return result;
}

} // namespace

} // namespace sq
