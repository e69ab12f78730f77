#pragma once

#include "NotebookView.h"
#include "TransferPoints.h"

#include <QWidget>

class QPainter;
class QPushButton;
class TransferPlot;
class TransferTable;

// The graph window "Graphe N(U)", the complete converter's notebook: the
// transfer curve beside the table of the points it is drawn from, a tool
// window beside the page that belongs to the main window and leaves it free
// to work. The table is copied as text columns and saved as CSV in the
// user's conventions. The table is Qt's own item view, so screen readers meet a real
// table (headers, one row per point) and follow the reading cursor in it. Its buttons, each with a key: the ideal
// staircase (I), clear the points (Suppr), copy (Ctrl+C), save as PNG or SVG
// (Ctrl+S), close (Échap). Ctrl+G, the main window's key, closes it too:
// Qt keeps the owner's keys working while one of its tool windows is active.
class GraphWindow : public QWidget
{
    Q_OBJECT

public:
    GraphWindow(const TransferPoints &points, QWidget *owner);

    TransferPlot *plot() const { return m_plot; }
    QTableView *table() const { return m_view; }

    // What the page tells the graph.
    void pointMoved(TransferPoints::Point previous, bool added);
    void pointsReset();

    // The picture as it would be saved or copied.
    QImage picture() const;
    // Writes the picture to |path|, as SVG when it ends in ".svg", as PNG
    // when it ends in ".png", never over the file there unless the whole
    // picture is written. Returns an empty string when it is saved, else
    // why not, in the user's language.
    QString save(const QString &path) const;
    // The file name the save dialog proposes: the graph's reference in it.
    QString suggestedFileName() const;

signals:
    // The student asked to clear the points.
    void clearRequested();
    // The table was saved as CSV or copied: its rows are kept elsewhere.
    void tableKept();
    // What an action did, for a screen reader to say ("Image du graphe copiée").
    void said(const QString &words);

public slots:
    void copyToClipboard();
    // The table as text columns, for a spreadsheet.
    void copyTableToClipboard();
    void saveWithDialog();
    // Asks for a CSV file and saves the table there; true once saved.
    bool saveTableWithDialog();

protected:
    void changeEvent(QEvent *event) override;

private:
    static constexpr int UnsaidWaitMs = 1000;  // said anyway if the activation never comes back
    void sayOnceActive(const QString &words);
    QPushButton *addButton(const QString &text, const QKeySequence &key);
    bool saveThroughDialog(const QString &filters, const QString &proposed);
    // What the graph is about: "Vréf 10 V, seuils 1 V, 3 V, 5 V, 7 V".
    QString summary() const;
    // "3 mesures": how many rows the table holds, as a reader hears it.
    static QString countText(int count);
    void drawPicture(QPainter &painter, const QRectF &area) const;

    const TransferPoints &m_points;
    TransferPlot *m_plot;
    TransferTable *m_table;
    NotebookView *m_view;
    QString m_unsaid;  // what a save did, waiting for the window to be active
};
