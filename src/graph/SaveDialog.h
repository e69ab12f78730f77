#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

// Where the student saves a notebook's table or graph: the system's save
// dialog, then the name made whole. A name that ends in one of the formats
// offered keeps it; any other ("mesures", "graphe.jpg") gets the extension
// of the file type chosen, and if a file of that name exists (the dialog
// could not warn about it) the student is asked before it is replaced.
class SaveDialog
{
    Q_DECLARE_TR_FUNCTIONS(SaveDialog)

public:
    // |proposed|: the folder and name the dialog opens on; |filters|: the
    // file types, "Image PNG (*.png);;Tableau CSV (*.csv)", each type's
    // extension among |suffixes|. Empty when the student gave up.
    static QString ask(QWidget *parent, const QString &title, const QString &proposed, const QString &filters,
                       const QStringList &suffixes);

    // Tells the student that |named| was not saved, and |failure| why: a
    // table (a CSV file) or a graph (any picture).
    static void reportFailure(QWidget *parent, const QString &named, const QString &failure);

    // Closed, the dialog leaves the desktop to give the activation to the
    // main window: |window|, when it is up, takes it back, its focus where
    // it was. Called once the save and its message are over.
    static void takeBackActivation(QWidget *window);
};
