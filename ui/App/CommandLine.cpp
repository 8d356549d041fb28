#include "CommandLine.h"

#include "DisplayCheck.h"
#include "OstrelVersion.h"
#include "ProductInfo.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace {

// Qt's own options, as Qt 5.15 reads them from the command line (the
// application, the GUI application, QApplication and the xcb platform),
// with one dash or two. Accepted here and left in place for Qt.
const char* const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
    "title", "qwindowicon", "icon", "session", "style", "stylesheet", "display", "name", "qmljsdebugger",
};
const char* const kQtFlags[] = {"reverse", "testability", "widgetcount", "sync", "nograb", "dograb"};

const char* const kDescription =
    "Cleans a Linux desktop, erases its private traces and speeds it up: the junk in ~/.cache, the Trash,\n"
    "rotated logs and downloaded packages; Chrome's and Chromium's history, cookies and sessions; AppImages;\n"
    "large and duplicate files; autostart entries, systemd services and heavy processes. It deletes only\n"
    "what you tick.\n"
    "\n"
    "For the system folders it starts its task server, Scanvoy, through pkexec, which asks for an\n"
    "administrator's password; the task server runs only from a copy installed where root alone may\n"
    "change it (/opt/Ostrel.app). Run as root, it keeps its settings and logs in root's own home and opens\n"
    "no web browser: addresses are shown instead.\n";

// The usage names the program, not the path it was started by.
void PrintUsage(std::FILE* to)
{
    std::fprintf(to,
                 "Usage: %s [options]\n"
                 "\n"
                 "%s"
                 "\n"
                 "Options:\n"
                 "  -h, --help     Displays this help.\n"
                 "  -v, --version  Displays version information.\n"
                 "\n"
                 "The toolkit's own options (-platform NAME, -display DISPLAY, ...) are passed to Qt.\n",
                 ProductInfo::kProductName, kDescription);
}

struct ParsedCommandLine {
    bool help = false;
    bool version = false;
    QString platform;  // Qt's -platform, empty when not given
    QString display;   // Qt's -display, empty when not given
    QString error;     // what is wrong with it; empty when nothing is
};

ParsedCommandLine Parse(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    // "-platform" is one option, as Qt reads it, not the letters p, l, a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtValueOptions) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    }
    for (const char* name : kQtFlags) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }
    ParsedCommandLine parsed;
    if (!parser.parse(arguments)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty()) {
        parsed.error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
        return parsed;
    }
    parsed.help = parser.isSet(help);
    parsed.version = parser.isSet(version);
    parsed.platform = parser.value(QStringLiteral("platform"));
    parsed.display = parser.value(QStringLiteral("display"));
    return parsed;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    const ParsedCommandLine parsed = Parse(argc, argv);
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n\n", ProductInfo::kProductName, qUtf8Printable(parsed.error));
        PrintUsage(stderr);
        return 2;
    }
    if (parsed.help) {
        PrintUsage(stdout);
        return 0;
    }
    if (parsed.version) {
        std::printf("%s %s\n", ProductInfo::kProductName, OSTREL_VERSION);
        return 0;
    }
    // Qt ends a program whose display it cannot open with an abort: the
    // user gets the reason and a plain failure instead.
    const std::string unreachable = WhyNoDisplay(parsed.platform.toStdString(), parsed.display.toStdString());
    if (!unreachable.empty()) {
        std::fprintf(stderr, "%s: cannot show its window: %s\n", ProductInfo::kProductName, unreachable.c_str());
        return 1;
    }
    return std::nullopt;
}
