#include "DisplayCheck.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QMutex heldLock;
QList<HeldMessage> held;
QtMessageHandler previous = nullptr;

// "DISPLAY=:1" or "DISPLAY n'est pas défini".
QByteArray described(const char *variable)
{
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? QByteArray(variable) + " n'est pas défini" : QByteArray(variable) + '=' + value;
}

QByteArray missingDisplay()
{
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "veltrano : aucun écran : ni DISPLAY (X11) ni WAYLAND_DISPLAY (Wayland) n'est défini";
    QByteArray line =
        "veltrano : aucun écran n'a pu être ouvert (" + described("DISPLAY") + ", " + described("WAYLAND_DISPLAY");
    if (platformChosen)
        line += ", " + described("QT_QPA_PLATFORM");
    return line + ')';
}

void holdOrExplain(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "%s\n", missingDisplay().constData());
        std::_Exit(1);  // nothing half-built is worth tearing down
    }
    if (type == QtFatalMsg) {
        previous(type, context, text);
        return;
    }
    const QMutexLocker lock(&heldLock);
    held.append({type, QByteArray(context.category), text});
}

}  // namespace

int &DisplayCheck::begin(int &argc)
{
    previous = qInstallMessageHandler(holdOrExplain);
    return argc;
}

void DisplayCheck::end()
{
    qInstallMessageHandler(previous);
    QList<HeldMessage> messages;
    {
        const QMutexLocker lock(&heldLock);
        messages.swap(held);
    }
    for (const HeldMessage &m : messages)
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
}
