#include "SaveDialog.h"

#include "SavedFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

QString SaveDialog::ask(QWidget *parent, const QString &title, const QString &proposed, const QString &filters,
                        const QStringList &suffixes)
{
    QString filter;
    const QString path = QFileDialog::getSaveFileName(parent, title, proposed, filters, &filter);
    if (path.isEmpty())
        return {};
    const QString named = SavedFile::withSuffix(path, SavedFile::suffixOfFilter(filter), suffixes);
    if (named != path && QFileInfo::exists(named)
        && QMessageBox::question(parent, parent ? parent->windowTitle() : title,
                                 //: Asked before replacing a file the dialog could not warn about (its extension was
                                 //: added); %1 is its name
                                 tr("%1 existe déjà. Voulez-vous le remplacer ?").arg(QDir::toNativeSeparators(named)))
               != QMessageBox::Yes)
        return {};
    return named;
}

void SaveDialog::reportFailure(QWidget *parent, const QString &named, const QString &failure)
{
    const QString where = QDir::toNativeSeparators(named);
    const bool table = QFileInfo(named).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    QMessageBox::warning(parent, parent ? parent->windowTitle() : QString(),
                         table ?  //: %1 is the file the user chose, %2 the reason, a sentence
                             tr("Le tableau n'a pas pu être enregistré dans %1.\n%2").arg(where, failure)
                               :  //: %1 is the file the user chose, %2 the reason, a sentence
                             tr("Le graphe n'a pas pu être enregistré dans %1.\n%2").arg(where, failure));
}

void SaveDialog::takeBackActivation(QWidget *window)
{
    if (!window->isVisible())
        return;
    window->activateWindow();
    window->raise();
}
