#include "UserSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QSettings>

#include <cstdlib>

namespace {

// As long as Qt's own lock waits before it counts a lock as stale.
constexpr int kStaleAfterMs = 30000;
// The most the GUI thread waits on a lock at one try.
constexpr int kLockWaitMs = 20;
constexpr int kRetryEveryMs = 1000;

QSettings settingsFile() { return QSettings(QStringLiteral("veltrano"), QStringLiteral("veltrano")); }

}  // namespace

UserSettings &UserSettings::instance()
{
    static QPointer<UserSettings> settings;
    if (!settings)
        settings = new UserSettings(QCoreApplication::instance());
    return *settings;
}

UserSettings::UserSettings(QObject *parent) : QObject(parent)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryEveryMs);
    connect(&m_retry, &QTimer::timeout, this, &UserSettings::save);
}

QString UserSettings::fileName() const { return settingsFile().fileName(); }

QVariant UserSettings::value(const QString &key) const
{
    const auto unsaved = m_unsaved.constFind(key);
    return unsaved != m_unsaved.cend() ? *unsaved : settingsFile().value(key);
}

void UserSettings::setValue(const QString &key, const QVariant &value)
{
    m_unsaved.insert(key, value);
    save();
}

// The lock beside the settings file, taken for a moment to learn whether
// Qt's own lock would be had at once. A stale one is removed on the way,
// as Qt would remove it.
UserSettings::Lock UserSettings::tryLock() const
{
    const QString path = fileName() + QStringLiteral(".lock");
    // The folder is made as Qt would make it, on the first saving.
    QDir().mkpath(QFileInfo(path).path());
    if (QFileInfo(path).isDir())
        return Lock::Impossible;
    QLockFile lock(path);
    lock.setStaleLockTime(kStaleAfterMs);
    if (lock.tryLock(kLockWaitMs)) {
        lock.unlock();
        return Lock::Free;
    }
    if (lock.error() != QLockFile::LockFailedError)
        return Lock::Impossible;  // no lock can be made there: a folder that cannot be written
    // Held, and older than a stale lock: Qt could not remove it, nor could we.
    const qint64 age = QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
    return std::abs(age) > kStaleAfterMs ? Lock::Impossible : Lock::Busy;
}

void UserSettings::save()
{
    if (m_unsaved.isEmpty())
        return;
    switch (tryLock()) {
    case Lock::Impossible:
        giveUp();
        return;
    case Lock::Busy:
        // Tried again until the lock is let go or grows stale, when it is
        // taken over; past that, it is held by a live program for good.
        if (m_busySince < 0)
            m_busySince = QDateTime::currentMSecsSinceEpoch();
        if (QDateTime::currentMSecsSinceEpoch() - m_busySince > kStaleAfterMs + 2 * kRetryEveryMs)
            giveUp();
        m_retry.start();
        return;
    case Lock::Free:
        break;
    }
    m_busySince = -1;
    // The lock was free a moment ago: Qt takes it at once (another program
    // that took it since holds it for the moment of its own writing).
    QSettings file = settingsFile();
    for (auto value = m_unsaved.cbegin(); value != m_unsaved.cend(); ++value)
        file.setValue(value.key(), value.value());
    file.sync();
    if (file.status() != QSettings::NoError) {
        giveUp();
        return;
    }
    m_unsaved.clear();
}

// The values stay in this run; the user is told once.
void UserSettings::giveUp()
{
    if (m_reported)
        return;
    m_reported = true;
    emit cannotSave(fileName());
}
