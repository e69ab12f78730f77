#include "GraphWindow.h"

#include "NotebookView.h"
#include "PictureExport.h"
#include "SaveDialog.h"
#include "SavedFile.h"
#include "StaircasePicture.h"
#include "TransferPlot.h"
#include "TransferTable.h"
#include "ValueText.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

GraphWindow::GraphWindow(const TransferPoints &points, QWidget *owner)
    : QWidget(owner, Qt::Tool), m_points(points), m_plot(nullptr), m_table(nullptr), m_view(nullptr)
{
    setObjectName(QStringLiteral("GraphWindow"));
    //: The graph window's title: the binary value against the voltage to measure
    setWindowTitle(tr("Graphe N(U)"));
    m_plot = new TransferPlot(points, this);
    //: What the graph is for a screen reader: the picture of the points the table lists
    m_plot->setAccessibleName(tr("Courbe N(U)"));
    m_table = new TransferTable(points, this);
    m_view = new NotebookView(m_table, this);

    //: Button: shows or hides the staircase ideal comparators would give; & marks the access key
    auto *ideal = addButton(tr("Escalier &idéal"), QKeySequence(Qt::Key_I));
    ideal->setObjectName(QStringLiteral("IdealButton"));
    ideal->setCheckable(true);
    connect(ideal, &QPushButton::toggled, m_plot, &TransferPlot::setIdealShown);
    connect(ideal, &QPushButton::toggled, this, [this](bool shown) {
        //: Said once the ideal staircase is shown, or hidden
        emit said(shown ? tr("Escalier idéal affiché") : tr("Escalier idéal masqué"));
    });
    //: Button: clears the points plotted so far
    auto *clear = addButton(tr("&Effacer"), QKeySequence(Qt::Key_Delete));
    clear->setObjectName(QStringLiteral("ClearButton"));
    connect(clear, &QPushButton::clicked, this, [this] {
        emit clearRequested();
        //: Said once the points are cleared, before how many the table still holds
        emit said(tr("Mesures effacées") + QStringLiteral(". ") + countText(m_points.count()));
    });
    //: Button: copies the graph's picture to the clipboard
    auto *copy = addButton(tr("&Copier"), QKeySequence::Copy);
    copy->setObjectName(QStringLiteral("CopyButton"));
    connect(copy, &QPushButton::clicked, this, &GraphWindow::copyToClipboard);
    connect(m_view, &NotebookView::copyRequested, copy, &QPushButton::click);
    //: Button: copies the table of measurements as text a spreadsheet pastes into cells
    auto *copyTable = addButton(tr("Copier le &tableau"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyTable->setObjectName(QStringLiteral("CopyTableButton"));
    connect(copyTable, &QPushButton::clicked, this, &GraphWindow::copyTableToClipboard);
    //: Button: saves the graph's picture or its table in a file the user chooses
    auto *save = addButton(tr("Enre&gistrer…"), QKeySequence::Save);
    save->setObjectName(QStringLiteral("SaveButton"));
    connect(save, &QPushButton::clicked, this, &GraphWindow::saveWithDialog);
    //: Button: closes the graph window
    auto *close = addButton(tr("&Fermer"), QKeySequence(Qt::Key_Escape));
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {ideal, clear, copy, copyTable, save})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *sides = new QHBoxLayout;
    sides->addWidget(m_plot, 1);
    sides->addWidget(m_view);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addLayout(buttons);
    // The reading cursor of the graph and the table's current row are one.
    connect(m_plot, &TransferPlot::cursorMoved, this,
            [this](int row) { m_view->setCurrentIndex(m_table->index(row, TransferTable::U)); });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_plot->setCursorRow(current.row());
            });
    m_view->setAccessibleDescription(summary());
    m_plot->setFocus();
}

// A button's key works anywhere in the window; its tooltip names it.
QPushButton *GraphWindow::addButton(const QString &text, const QKeySequence &key)
{
    auto *button = new QPushButton(text, this);
    button->setAutoDefault(false);
    button->setToolTip(key.toString(QKeySequence::NativeText));
    auto *shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    return button;
}

void GraphWindow::pointMoved(TransferPoints::Point previous, bool added)
{
    m_plot->pointMoved(previous, added);
    if (!added)
        return;
    m_table->pointAdded();
    // Readers speak a changed description of the object they are on: the
    // new point, how many there are, then what the table is about.
    const TransferPoints::Point p = m_points.current();
    m_view->setAccessibleDescription(
        //: A new point of the graph as a screen reader says it: U in volts, then N
        tr("U %1, N %2").arg(ValueText::realVolts(p.position / 10.0), ValueText::integer(p.n)) + QStringLiteral(". ")
        + countText(m_points.count()) + QStringLiteral(". ") + summary());
}

void GraphWindow::pointsReset()
{
    m_plot->pointsReset();
    m_table->pointsReset();
    m_view->setAccessibleDescription(summary());
}

QString GraphWindow::countText(int count)
{
    //: How many measurements the notebook holds, said after a new one
    return count == 1 ? tr("1 mesure") : tr("%1 mesures").arg(count);
}

QString GraphWindow::summary() const
{
    const std::array<double, 4> &t = m_points.thresholds();  // highest first
    //: What the graph and its table are about, for screen readers: %1 the reference voltage,
    //: %2 to %5 the four thresholds, lowest first ("Vréf 10 V, seuils 1 V, 3 V, 5 V, 7 V")
    return tr("Vréf %1, seuils %2, %3, %4, %5")
        .arg(ValueText::integerVolts(m_points.reference()), ValueText::realVolts(t[3]), ValueText::realVolts(t[2]),
             ValueText::realVolts(t[1]), ValueText::realVolts(t[0]));
}

void GraphWindow::drawPicture(QPainter &painter, const QRectF &area) const
{
    StaircasePicture(m_points, area, m_plot->font()).draw(painter, m_plot->idealShown());
}

QImage GraphWindow::picture() const
{
    return PictureExport::image(StaircasePicture::ExportSize,
                                [this](QPainter &painter, const QRectF &area) { drawPicture(painter, area); });
}

QString GraphWindow::save(const QString &path) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const auto draw = [this](QPainter &painter, const QRectF &area) { drawPicture(painter, area); };
    if (suffix == QLatin1String("svg"))
        return SavedFile::write(path, PictureExport::svg(StaircasePicture::ExportSize, windowTitle(), summary(), draw));
    if (suffix == QLatin1String("png"))
        return SavedFile::write(path, PictureExport::png(StaircasePicture::ExportSize, draw));
    if (suffix == QLatin1String("csv"))
        return SavedFile::write(path, m_table->csv());
    //: Why a save failed: the name given ends in another extension
    return tr("Le graphe s'enregistre en PNG (.png) ou en SVG (.svg), son tableau en CSV (.csv).");
}

QString GraphWindow::suggestedFileName() const
{
    //: The file name the save dialog proposes; %1 is the reference in volts
    return tr("graphe-N-U-Vref-%1V.png").arg(m_points.reference());
}

void GraphWindow::copyToClipboard()
{
    QApplication::clipboard()->setImage(picture());
    //: Said once the graph's picture is on the clipboard
    emit said(tr("Image du graphe copiée"));
}

void GraphWindow::copyTableToClipboard()
{
    QApplication::clipboard()->setText(m_table->tabSeparated());
    emit tableKept();
}

void GraphWindow::saveWithDialog()
{
    //: The save dialog's file types
    saveThroughDialog(tr("Image PNG (*.png);;Dessin SVG (*.svg);;Tableau CSV (*.csv)"), suggestedFileName());
}

bool GraphWindow::saveTableWithDialog()
{
    //: The file name proposed for the notebook's table; %1 is the reference in volts
    const QString name = tr("mesures-N-U-Vref-%1V.csv").arg(m_points.reference());
    //: The save dialog's file type for the notebook's table
    return saveThroughDialog(tr("Tableau CSV (*.csv)"), name);
}

// A reader hears a window's notice once the window is active again: the
// desktop hands the activation back a moment after the dialog is gone.
void GraphWindow::sayOnceActive(const QString &words)
{
    if (isActiveWindow()) {
        emit said(words);
        return;
    }
    m_unsaid = words;
    QTimer::singleShot(UnsaidWaitMs, this, [this] {
        if (!m_unsaid.isEmpty())
            emit said(std::exchange(m_unsaid, QString()));
    });
}

void GraphWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_unsaid.isEmpty())
        emit said(std::exchange(m_unsaid, QString()));
}

bool GraphWindow::saveThroughDialog(const QString &filters, const QString &proposed)
{
    // The question asked before ending saves from a closed graph too.
    const auto backHere = qScopeGuard([this] { SaveDialog::takeBackActivation(this); });
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The file type chosen decides unless the name says PNG, SVG or CSV
    // itself: "graphe" or "graphe.jpg" get the type's extension and its data.
    const QString named =
        //: The save dialog's title
        SaveDialog::ask(this, tr("Enregistrer le graphe"), QDir(folder).filePath(proposed), filters,
                        {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("csv")});
    if (named.isEmpty())
        return false;
    const QString failure = save(named);
    if (!failure.isEmpty()) {
        SaveDialog::reportFailure(this, named, failure);
        return false;
    }
    if (QFileInfo(named).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        emit tableKept();
    //: Said once the graph or its table is saved; %1 is the file's name
    sayOnceActive(tr("Enregistré dans %1").arg(QFileInfo(named).fileName()));
    return true;
}
