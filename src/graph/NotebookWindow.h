#pragma once

#include "MeasureChart.h"
#include "NotebookView.h"

#include <QWidget>

#include <optional>

class MeasurePlot;
class MeasureTable;
class QImage;
class QPainter;
class QPushButton;
class QTableView;

// A lesson page's notebook: the table of the rows the student took on that
// page, in a tool window beside it that belongs to the main window and
// leaves it free to work. "Noter la mesure" asks the page for a row (the
// page knows what it shows); a row is deleted by Suppr, the whole table
// cleared by "Tout effacer"; the table is copied as text columns and saved
// as CSV in the user's conventions. A page whose question is answered by a
// graph has it above the table, drawn from the rows, copied and saved as a
// picture (PNG, SVG) as the graph N(U) is. Ctrl+Entrée and Ctrl+M are the main
// window's keys, heard here too: Qt keeps the owner's keys working while one
// of its tool windows is active.
class NotebookWindow : public QWidget
{
    Q_OBJECT

public:
    // |name| is the file name proposed for the CSV, without extension.
    NotebookWindow(MeasureTable *table, const QString &title, const QString &name, QWidget *owner,
                   const std::optional<MeasureChart> &chart = std::nullopt);

    QTableView *table() const { return m_view; }
    MeasureTable *model() const { return m_table; }
    // The page's graph, or none.
    MeasurePlot *plot() const { return m_plot; }

    // A row was just taken at |row|: the table shows it and readers hear it
    // with the number of rows.
    void rowTaken(int row);

    // Asks for a CSV file and saves the table there; true once saved.
    bool saveTableWithDialog();
    // Asks for a file and saves the table, or the graph, there.
    void saveWithDialog();
    // Writes the table to |path| as CSV when it ends in ".csv", the graph as
    // SVG or PNG when it ends in ".svg" or ".png", never over the file there
    // unless the whole of it is written. Returns an empty string when it is
    // saved, else why not, in the user's language.
    QString save(const QString &path) const;
    // The graph as it would be saved or copied.
    QImage picture() const;

signals:
    // The student asked for a row of what the page shows now.
    void takeRequested();

public slots:
    void copyTableToClipboard();
    void copyPictureToClipboard();
    void deleteCurrentRow();
    void clearRows();

private:
    QPushButton *addButton(const QString &text, const QKeySequence &key, const char *name);
    bool saveThroughDialog(const QString &title, const QString &filters, const QStringList &suffixes);
    void drawGraph(QPainter &painter, const QRectF &area) const;

    MeasureTable *m_table;
    NotebookView *m_view;
    MeasurePlot *m_plot = nullptr;
    QString m_fileName;
};
