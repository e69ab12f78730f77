/*
 * Holds back the log messages that arrive between begin and end, and replaces a fatal message
 * about a platform plugin with one readable line on the display variables. begin installs the
 * handler; end puts the earlier one back and replays what was held, in order. The list is guarded
 * by heldLock, since messages may come from several threads.
 */
#include "DisplayCheck.h"

#include "Language.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage
{
    QtMsgType type;
    // A copy of the bytes, as the context's pointer need not outlive the handler's call.
    QByteArray category;
    QString text;
};

QMutex heldLock;
QList<HeldMessage> held;
QtMessageHandler previous = nullptr;

// "DISPLAY=:1" or "DISPLAY n'est pas défini".
QString described(const char *variable)
{
    const QString name = QString::fromLatin1(variable);
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        //: %1 is an environment variable, DISPLAY or WAYLAND_DISPLAY
        return Language::text("DisplayCheck", QT_TRANSLATE_NOOP("DisplayCheck", "%1 n'est pas défini")).arg(name);
    return name + QLatin1Char('=') + value;
}

// The program's catalogue is read here, before any application object
// exists: this line is all the user will see.
QByteArray missingDisplay()
{
    Language::load();
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    // An empty DISPLAY or WAYLAND_DISPLAY counts as undefined, but QT_QPA_PLATFORM counts as
    // chosen even when empty.
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return Language::text(
                   "DisplayCheck",
                   QT_TRANSLATE_NOOP(
                       "DisplayCheck",
                       "veltrano : aucun écran : ni DISPLAY (X11) ni WAYLAND_DISPLAY (Wayland) n'est défini"))
            .toUtf8();
    QStringList tried = {described("DISPLAY"), described("WAYLAND_DISPLAY")};
    if (platformChosen)
        tried << described("QT_QPA_PLATFORM");
    //: %1 lists the variables tried, "DISPLAY=:1, WAYLAND_DISPLAY n'est pas défini"
    const char *line = QT_TRANSLATE_NOOP("DisplayCheck", "veltrano : aucun écran n'a pu être ouvert (%1)");
    return Language::text("DisplayCheck", line).arg(tried.join(QStringLiteral(", "))).toUtf8();
}

void holdOrExplain(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "%s\n", missingDisplay().constData());
        std::_Exit(1);  // nothing half-built is worth tearing down
    }
    // Passed on at once: Qt ends the program after a fatal message, so a held one would be lost.
    if (type == QtFatalMsg) {
        previous(type, context, text);
        return;
    }
    const QMutexLocker lock(&heldLock);
    held.append({type, QByteArray(context.category), text});
}

}  // namespace

// Handing argc back lets the call stand as an argument of an application object's constructor,
// with the handler in place before that constructor runs.
int &DisplayCheck::begin(int &argc)
{
    previous = qInstallMessageHandler(holdOrExplain);
    return argc;
}

void DisplayCheck::end()
{
    // Restored before the replay; otherwise the messages would land in the held list again.
    qInstallMessageHandler(previous);
    QList<HeldMessage> messages;
    {
        // Taken out under the lock but replayed outside it, so the lock isn't held while another
        // handler runs.
        const QMutexLocker lock(&heldLock);
        messages.swap(held);
    }
    for (const HeldMessage &m : messages)
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
}
