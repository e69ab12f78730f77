#pragma once

#include <QMap>
#include <QObject>
#include <QTimer>
#include <QVariant>

// The user's own settings (the zoom), read and written without ever waiting
// on a lock for more than a moment. Qt writes a settings file only once it
// holds the lock file beside it, and waits for that lock for as long as it
// takes: 30 s for a fresh lock left by another machine sharing the home
// folder, for ever for a stale lock it cannot remove or a folder in the
// lock file's place. Here the lock is tried first, briefly: a stale lock is
// taken over, a busy one tried again later from the event loop, an
// impossible one (or a folder that cannot be written) given up, and the
// value kept for this run. Reading takes no lock.
class UserSettings : public QObject
{
    Q_OBJECT

public:
    // The program's one instance, made on first use, owned by the application.
    static UserSettings &instance();

    QVariant value(const QString &key) const;
    // Writes |value| now if the lock is free or stale, else as soon as it is.
    void setValue(const QString &key, const QVariant &value);
    // Values given but not written yet.
    bool hasUnsaved() const { return !m_unsaved.isEmpty(); }
    // The settings file, as Qt names it.
    QString fileName() const;

signals:
    // Sent once in a run, the first time a value could not be written: the
    // file cannot be written at all, or its lock stays held past the time
    // after which a lock counts as stale.
    void cannotSave(const QString &fileName);

private:
    explicit UserSettings(QObject *parent);
    enum class Lock { Free, Busy, Impossible };
    Lock tryLock() const;
    void save();
    void giveUp();

    QMap<QString, QVariant> m_unsaved;
    QTimer m_retry;
    qint64 m_busySince = -1;  // ms since the epoch, while the lock is held by another
    bool m_reported = false;
};
