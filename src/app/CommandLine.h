#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// The program's command line, read by Qt's parser: --help and --version,
// answered in the user's language, and --zoom N, the zoom the lesson starts
// at for this run. Anything else is refused with a message on stderr and
// status 2, as a mistyped command deserves: started anyway, the program would
// leave the user believing the option was taken.
class CommandLine
{
public:
    // |arguments| as QCoreApplication::arguments() gives them: the program's
    // own name first.
    explicit CommandLine(const QStringList &arguments);

    // --help and --version need no display: main() asks this before the
    // application object opens one, and ends with the status returned.
    static std::optional<int> answerBeforeDisplay(int argc, char **argv);
    // The arguments Qt left once it took its own (-platform, -style...): a
    // status to end with when they hold a fault, after saying which on stderr.
    static std::optional<int> refuseFaults(const QStringList &arguments);

    bool asksForHelp() const;
    bool asksForVersion() const;
    // The zoom asked for, in percent, 0 when none or not a valid one.
    int zoom() const;
    // What is wrong with the command line, in the user's language; empty
    // when nothing is.
    QString fault() const;

    QString helpText() const;
    static QString versionText();

    // The status of a refused command line, as getopt programs use it.
    static constexpr int kUsageStatus = 2;

private:
    QString zoomFault() const;

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_zoom;
    bool m_parsed = false;
};
