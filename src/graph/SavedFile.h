#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A file the student saves (a picture, a table) written so that the file it
// replaces is never lost: the bytes go to a temporary file beside it, every
// write and the last flush are checked, and only then does the new file take
// the old one's place. On any failure the old file is left as it was, the
// temporary one is removed, and the caller gets the reason as a sentence in
// the user's language (the folder is missing, cannot be written to, the disk
// is full, ...).
class SavedFile
{
    Q_DECLARE_TR_FUNCTIONS(SavedFile)

public:
    // Writes |bytes| to |path|. Returns an empty string when the file is in
    // place, else why it is not.
    static QString write(const QString &path, const QByteArray &bytes);

    // The name to write for what a save dialog returned: a name that ends in
    // one of |suffixes| (the formats offered, without the dot) keeps it and
    // its format; any other name, with no extension or one of another format
    // (".jpg"), gets |chosen|, the suffix of the file type chosen, added.
    static QString withSuffix(const QString &path, const QString &chosen, const QStringList &suffixes);

    // The suffix a dialog's file type names: "png" for "Image PNG (*.png)".
    static QString suffixOfFilter(const QString &filter);
};
