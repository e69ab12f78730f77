#pragma once

#include "NotebookView.h"

#include <QWidget>

class MeasureTable;
class QPushButton;
class QTableView;

// A lesson page's notebook: the table of the rows the student took on that
// page, in a tool window beside it that belongs to the main window and
// leaves it free to work. "Noter la mesure" asks the page for a row (the
// page knows what it shows); a row is deleted by Suppr, the whole table
// cleared by "Tout effacer"; the table is copied as text columns and saved
// as CSV in the user's conventions. Ctrl+Entrée and Ctrl+M are the main
// window's keys, heard here too: Qt keeps the owner's keys working while one
// of its tool windows is active.
class NotebookWindow : public QWidget
{
    Q_OBJECT

public:
    // |name| is the file name proposed for the CSV, without extension.
    NotebookWindow(MeasureTable *table, const QString &title, const QString &name, QWidget *owner);

    QTableView *table() const { return m_view; }
    MeasureTable *model() const { return m_table; }

    // A row was just taken at |row|: the table shows it and readers hear it
    // with the number of rows.
    void rowTaken(int row);

    // Asks for a CSV file and saves the table there; true once saved.
    bool saveTableWithDialog();

signals:
    // The student asked for a row of what the page shows now.
    void takeRequested();

public slots:
    void copyTableToClipboard();
    void deleteCurrentRow();
    void clearRows();

private:
    QPushButton *addButton(const QString &text, const QKeySequence &key, const char *name);

    MeasureTable *m_table;
    NotebookView *m_view;
    QString m_fileName;
};
