#include "SavedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// Qt gives a system failure as the C library's text of its error number,
// in English; the reasons a student can act on are told apart by it and
// said again in the user's language.
bool systemSaid(const QString &said, int error) { return said.contains(qt_error_string(error)); }

QString reasonFor(const QSaveFile &file, const QString &path)
{
    const QFileInfo target(path);
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    const QString said = file.errorString();
    if (!QFileInfo(target.absolutePath()).isDir())
        //: Why a save failed; %1 is the folder chosen
        return SavedFile::tr("Le dossier %1 n'existe pas.").arg(folder);
    if (systemSaid(said, ENOSPC)
#ifdef EDQUOT
        || systemSaid(said, EDQUOT)
#endif
    )
        //: Why a save failed
        return SavedFile::tr("Le disque est plein.");
    if (systemSaid(said, EACCES) || systemSaid(said, EROFS) || !QFileInfo(target.absolutePath()).isWritable())
        //: Why a save failed; %1 is the folder chosen
        return SavedFile::tr("Le dossier %1 est protégé en écriture.").arg(folder);
    if (target.exists() && !target.isWritable())
        //: Why a save failed; %1 is the file chosen
        return SavedFile::tr("Le fichier %1 est protégé en écriture.").arg(QDir::toNativeSeparators(path));
    //: Why a save failed, in the system's words (%1), when it is none of the usual reasons
    return SavedFile::tr("Le système a répondu : %1.").arg(said);
}

}  // namespace

QString SavedFile::write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered: a write the disk refuses fails where it happens, instead of
    // in a flush at the close that the commit would not notice.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reasonFor(file, path);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = reasonFor(file, path);
        file.cancelWriting();
        return reason;  // the temporary file goes with |file|
    }
    if (!file.commit())
        return reasonFor(file, path);
    return {};
}

QString SavedFile::withSuffix(const QString &path, const QString &chosen, const QStringList &suffixes)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const QString &known : suffixes)
        if (suffix.compare(known, Qt::CaseInsensitive) == 0)
            return path;
    return path + u'.' + chosen;
}

QString SavedFile::suffixOfFilter(const QString &filter)
{
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0)
        return {};
    qsizetype stop = star + 2;
    while (stop < filter.size() && filter[stop].isLetterOrNumber())
        ++stop;
    return filter.mid(star + 2, stop - star - 2).toLower();
}
