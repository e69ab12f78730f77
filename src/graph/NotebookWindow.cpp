#include "NotebookWindow.h"

#include "MeasurePicture.h"
#include "MeasurePlot.h"
#include "MeasureTable.h"
#include "NotebookView.h"
#include "PictureExport.h"
#include "SaveDialog.h"
#include "SavedFile.h"
#include "ValueText.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

NotebookWindow::NotebookWindow(MeasureTable *table, const QString &title, const QString &name, QWidget *owner,
                               const std::optional<MeasureChart> &chart)
    : QWidget(owner, Qt::Tool), m_table(table), m_view(new NotebookView(table, this)), m_fileName(name)
{
    setObjectName(QStringLiteral("NotebookWindow"));
    setWindowTitle(title);
    // Ctrl+Entrée, shown on the button, is the main window's key.
    //: Button: takes a row of what the page shows now; & marks the access key
    auto *take = addButton(tr("&Noter la mesure"), {}, "TakeButton");
    take->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText));
    connect(take, &QPushButton::clicked, this, &NotebookWindow::takeRequested);
    //: Button: deletes the table's current row
    auto *remove = addButton(tr("&Supprimer la ligne"), QKeySequence(Qt::Key_Delete), "DeleteButton");
    connect(remove, &QPushButton::clicked, this, &NotebookWindow::deleteCurrentRow);
    connect(m_view, &NotebookView::deleteRequested, remove, &QPushButton::click);
    //: Button: deletes every row of the table
    auto *clear = addButton(tr("Tout &effacer"), QKeySequence(Qt::CTRL | Qt::Key_Delete), "ClearButton");
    connect(clear, &QPushButton::clicked, this, &NotebookWindow::clearRows);
    //: Button: copies the table of measurements as text a spreadsheet pastes into cells
    auto *copy = addButton(tr("Copier le &tableau"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), "CopyTableButton");
    connect(copy, &QPushButton::clicked, this, &NotebookWindow::copyTableToClipboard);
    //: Button: saves the table, or the graph, in a file the user chooses
    auto *save = addButton(tr("Enre&gistrer…"), QKeySequence::Save, "SaveButton");
    connect(save, &QPushButton::clicked, this, &NotebookWindow::saveWithDialog);
    //: Button: closes the notebook window
    auto *close = addButton(tr("&Fermer"), QKeySequence(Qt::Key_Escape), "CloseButton");
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {take, remove, clear, copy})
        buttons->addWidget(b);
    if (chart) {
        //: Button: copies the graph's picture to the clipboard
        auto *copyPicture = addButton(tr("&Copier le graphe"), QKeySequence::Copy, "CopyButton");
        connect(copyPicture, &QPushButton::clicked, this, &NotebookWindow::copyPictureToClipboard);
        connect(m_view, &NotebookView::copyRequested, copyPicture, &QPushButton::click);
        buttons->addWidget(copyPicture);
    }
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    // The graph above the table: a table of many columns keeps its width.
    int rowsInSight = 12;
    if (chart) {
        m_plot = new MeasurePlot(*table, *chart, this);
        layout->addWidget(m_plot, 3);
        rowsInSight = 10;
        connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, m_plot,
                [this](const QModelIndex &current) { m_plot->setCursorRow(current.row()); });
    }
    layout->addWidget(m_view, 2);
    m_view->setMinimumHeight(rowsInSight * m_view->verticalHeader()->defaultSectionSize());
    layout->addLayout(buttons);
    m_view->setFocus();
}

// A button's key works anywhere in the window; its tooltip names it.
QPushButton *NotebookWindow::addButton(const QString &text, const QKeySequence &key, const char *name)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    if (!key.isEmpty()) {
        button->setToolTip(key.toString(QKeySequence::NativeText));
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
    return button;
}

void NotebookWindow::rowTaken(int row)
{
    m_view->setCurrentIndex(m_table->index(row, 0));
    const int count = m_table->rowCount();
    //: How many measurements the notebook holds, said after a new one
    const QString total = count == 1 ? tr("1 mesure") : tr("%1 mesures").arg(count);
    // Readers speak a changed description of the object they are on.
    m_view->setAccessibleDescription(m_table->spokenRow(row) + QStringLiteral(". ") + total);
}

void NotebookWindow::deleteCurrentRow()
{
    const int row = m_view->currentIndex().row();
    if (row >= 0)
        m_table->removeRows(row, 1);
}

void NotebookWindow::clearRows() { m_table->clear(); }

void NotebookWindow::copyTableToClipboard()
{
    QApplication::clipboard()->setText(m_table->tabSeparated());
    m_table->markSaved();
}

bool NotebookWindow::saveTableWithDialog()
{
    //: The notebook's save dialog's title
    const QString title = tr("Enregistrer le tableau");
    //: The save dialog's file type for the notebook's table
    return saveThroughDialog(title, tr("Tableau CSV (*.csv)"), {QStringLiteral("csv")});
}

void NotebookWindow::saveWithDialog()
{
    if (!m_plot) {
        saveTableWithDialog();
        return;
    }
    //: The save dialog's title when the notebook has a graph
    saveThroughDialog(tr("Enregistrer le tableau ou le graphe"),
                      //: The save dialog's file types: the notebook's table, or its graph as a picture
                      tr("Tableau CSV (*.csv);;Image PNG (*.png);;Dessin SVG (*.svg)"),
                      {QStringLiteral("csv"), QStringLiteral("png"), QStringLiteral("svg")});
}

bool NotebookWindow::saveThroughDialog(const QString &title, const QString &filters, const QStringList &suffixes)
{
    const auto backHere = qScopeGuard([this] { SaveDialog::takeBackActivation(this); });
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString named =
        SaveDialog::ask(this, title, QDir(folder).filePath(m_fileName + QStringLiteral(".csv")), filters, suffixes);
    if (named.isEmpty())
        return false;
    const QString failure = save(named);
    if (!failure.isEmpty()) {
        SaveDialog::reportFailure(this, named, failure);
        return false;
    }
    if (QFileInfo(named).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        m_table->markSaved();
    return true;
}

QString NotebookWindow::save(const QString &path) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return SavedFile::write(path, m_table->csv());
    const auto draw = [this](QPainter &painter, const QRectF &area) { drawGraph(painter, area); };
    if (m_plot && suffix == QLatin1String("png"))
        return SavedFile::write(path, PictureExport::png(MeasurePicture::ExportSize, draw));
    if (m_plot && suffix == QLatin1String("svg"))
        return SavedFile::write(
            path, PictureExport::svg(MeasurePicture::ExportSize, m_plot->chart().title, windowTitle(), draw));
    if (m_plot)
        //: Why a save failed: the name given ends in another extension
        return tr("Le tableau s'enregistre en CSV (.csv), son graphe en PNG (.png) ou en SVG (.svg).");
    //: Why a save failed: the name given ends in another extension
    return tr("Le tableau s'enregistre en CSV (.csv).");
}

void NotebookWindow::drawGraph(QPainter &painter, const QRectF &area) const
{
    // The table's cursor is the screen's: a picture for a report has none.
    MeasurePicture(*m_table, m_plot->chart(), area, m_plot->font()).draw(painter);
}

QImage NotebookWindow::picture() const
{
    if (!m_plot)
        return {};
    return PictureExport::image(MeasurePicture::ExportSize,
                                [this](QPainter &painter, const QRectF &area) { drawGraph(painter, area); });
}

void NotebookWindow::copyPictureToClipboard()
{
    if (m_plot)
        QApplication::clipboard()->setImage(picture());
}
