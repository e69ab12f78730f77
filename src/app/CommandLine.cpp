#include "CommandLine.h"

#include "Language.h"
#include "LessonView.h"

#include <QTextStream>

#include <cstdio>

// The texts are read through Language::text(), which works before the
// application object exists: --help and --version are answered without one.
namespace {

const char *const kContext = "CommandLine";

QString translated(const char *source)
{
    Language::load();  // once, whether or not the application object exists yet
    return Language::text(kContext, source);
}

void print(FILE *stream, const QString &text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// "150" or "150%", a whole number.
std::optional<int> percentOf(QString value)
{
    if (value.endsWith(QLatin1Char('%')))
        value.chop(1);
    bool ok = false;
    const int percent = value.trimmed().toInt(&ok);
    return ok ? std::optional<int>(percent) : std::nullopt;
}

}  // namespace

CommandLine::CommandLine(const QStringList &arguments)
    : m_help({QStringLiteral("h"), QStringLiteral("help")},
             translated(QT_TRANSLATE_NOOP("CommandLine", "Affiche cette aide et s'arrête."))),
      m_version({QStringLiteral("v"), QStringLiteral("version")},
                translated(QT_TRANSLATE_NOOP("CommandLine", "Affiche la version et s'arrête."))),
      m_zoom(QStringLiteral("zoom"),
             //: %1 and %2 are the smallest and largest zoom steps, in percent
             translated(QT_TRANSLATE_NOOP("CommandLine",
                                          "Démarre la leçon à ce zoom, de %1 à %2 %, au lieu du dernier choisi."))
                 .arg(LessonView::steps().first())
                 .arg(LessonView::steps().last()),
             //: the value of --zoom, as shown in the help: "--zoom <percent>"
             translated(QT_TRANSLATE_NOOP("CommandLine", "pourcentage")))
{
    m_parser.addOptions({m_help, m_version, m_zoom});
    m_parsed = m_parser.parse(arguments);
}

std::optional<int> CommandLine::answerBeforeDisplay(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line(arguments);
    if (line.asksForHelp()) {
        print(stdout, line.helpText());
        return 0;
    }
    if (line.asksForVersion()) {
        print(stdout, versionText());
        return 0;
    }
    return std::nullopt;
}

std::optional<int> CommandLine::refuseFaults(const QStringList &arguments)
{
    const QString fault = CommandLine(arguments).fault();
    if (fault.isEmpty())
        return std::nullopt;
    print(stderr, fault + QLatin1Char('\n')
                      + translated(QT_TRANSLATE_NOOP("CommandLine", "Essayez « veltrano --help »."))
                      + QLatin1Char('\n'));
    return kUsageStatus;
}

bool CommandLine::asksForHelp() const { return m_parser.isSet(m_help); }

bool CommandLine::asksForVersion() const { return m_parser.isSet(m_version); }

int CommandLine::zoom() const
{
    if (!m_parser.isSet(m_zoom) || !zoomFault().isEmpty())
        return 0;
    return *percentOf(m_parser.value(m_zoom));
}

QString CommandLine::fault() const
{
    if (!m_parser.unknownOptionNames().isEmpty()) {
        const QString name = m_parser.unknownOptionNames().first();
        const QString typed = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        //: %1 is the option as typed, "--bogus"
        return translated(QT_TRANSLATE_NOOP("CommandLine", "veltrano : option inconnue « %1 »")).arg(typed);
    }
    if (!m_parsed) {
        // The one other fault Qt's parser finds with these options: --zoom
        // last, with nothing after it, or --help=... given a value.
        return m_parser.errorText().contains(QLatin1String("zoom"))
                   ? zoomFault()
                   : QStringLiteral("veltrano : ") + m_parser.errorText();
    }
    if (!m_parser.positionalArguments().isEmpty())
        //: %1 is the argument as typed
        return translated(QT_TRANSLATE_NOOP("CommandLine", "veltrano : argument inattendu « %1 »"))
            .arg(m_parser.positionalArguments().first());
    return m_parser.isSet(m_zoom) ? zoomFault() : QString();
}

// A whole number within the zoom steps; the lesson then starts at the step
// nearest to it.
QString CommandLine::zoomFault() const
{
    const QList<int> &steps = LessonView::steps();
    const QString value = m_parser.isSet(m_zoom) ? m_parser.value(m_zoom) : QString();
    const std::optional<int> percent = percentOf(value);
    if (percent && *percent >= steps.first() && *percent <= steps.last())
        return {};
    if (value.isEmpty())
        //: %1 and %2 are the smallest and largest zoom steps
        return translated(QT_TRANSLATE_NOOP("CommandLine", "veltrano : --zoom attend un pourcentage entier de %1 à %2"))
            .arg(steps.first())
            .arg(steps.last());
    //: %1 and %2 are the smallest and largest zoom steps, %3 the value typed
    return translated(QT_TRANSLATE_NOOP("CommandLine",
                                        "veltrano : --zoom attend un pourcentage entier de %1 à %2, pas « %3 »"))
        .arg(steps.first())
        .arg(steps.last())
        .arg(value);
}

QString CommandLine::helpText() const
{
    QString text;
    QTextStream out(&text);
    out << translated(QT_TRANSLATE_NOOP("CommandLine", "Utilisation : veltrano [options]")) << '\n'
        << translated(QT_TRANSLATE_NOOP("CommandLine", "Le convertisseur analogique-numérique Flash, page par page."))
        << "\n\n"
        << translated(QT_TRANSLATE_NOOP("CommandLine", "Options :")) << '\n';
    for (const QCommandLineOption &option : {m_help, m_version, m_zoom}) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString left = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            left += QStringLiteral(" <%1>").arg(option.valueName());
        out << "  " << left.leftJustified(24) << ' ' << option.description() << '\n';
    }
    return text;
}

QString CommandLine::versionText()
{
    //: %1 is the version number, "1.0"
    return translated(QT_TRANSLATE_NOOP("CommandLine", "Veltrano %1\nLogiciel libre sous licence GPL-3.0 ou "
                                                       "ultérieure."))
               .arg(QStringLiteral(VELTRANO_VERSION))
           + QLatin1Char('\n');
}
