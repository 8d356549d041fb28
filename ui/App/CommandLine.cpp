#include "CommandLine.h"

#include "OstrelVersion.h"
#include "ProductInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    // The usual start asks nothing of the command line: no application
    // object is made here then (the program makes its own).
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        asked = asked || argument == QLatin1String("--help") || argument == QLatin1String("-h") ||
                argument == QLatin1String("--version") || argument == QLatin1String("-v");
    }
    if (!asked) {
        return std::nullopt;
    }
    // The parser names the program as its command line does; no display is
    // needed for that.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QCoreApplication::setApplicationName(QLatin1String(ProductInfo::kProductName));
    QCoreApplication::setApplicationVersion(QLatin1String(OSTREL_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Cleans a Linux desktop, erases its private traces and speeds it up: the junk in ~/.cache, the Trash,\n"
        "rotated logs and downloaded packages; Chrome's and Chromium's history, cookies and sessions; AppImages;\n"
        "large and duplicate files; autostart entries, systemd services and heavy processes. It deletes only\n"
        "what you tick.\n"
        "\n"
        "For the system folders it starts its task server, Scanvoy, through pkexec, which asks for an\n"
        "administrator's password. Run as root, it keeps its settings and logs in root's own home and opens no\n"
        "web browser: addresses are shown instead."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The toolkit's own options are not ours to refuse.
    parser.parse(arguments);
    if (parser.isSet(help)) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        std::fputs("\nThe toolkit's own options (-platform NAME, -display DISPLAY, ...) are passed to Qt.\n", stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", ProductInfo::kProductName, OSTREL_VERSION);
        return 0;
    }
    return std::nullopt;
}
