#include "GraphWindow.h"

#include "PlotAccessible.h"
#include "SavedFile.h"
#include "StaircasePicture.h"
#include "SvgDocument.h"
#include "TransferPlot.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>

GraphWindow::GraphWindow(const TransferPoints &points, QWidget *owner)
    : QWidget(owner, Qt::Tool), m_points(points), m_plot(nullptr)
{
    PlotAccessible::install();
    setObjectName(QStringLiteral("GraphWindow"));
    //: The graph window's title: the binary value against the voltage to measure
    setWindowTitle(tr("Graphe N(U)"));
    m_plot = new TransferPlot(points, this);

    //: Button: shows or hides the staircase ideal comparators would give; & marks the access key
    auto *ideal = addButton(tr("Escalier &idéal"), QKeySequence(Qt::Key_I));
    ideal->setObjectName(QStringLiteral("IdealButton"));
    ideal->setCheckable(true);
    connect(ideal, &QPushButton::toggled, m_plot, &TransferPlot::setIdealShown);
    //: Button: clears the points plotted so far
    auto *clear = addButton(tr("&Effacer"), QKeySequence(Qt::Key_Delete));
    clear->setObjectName(QStringLiteral("ClearButton"));
    connect(clear, &QPushButton::clicked, this, &GraphWindow::clearRequested);
    //: Button: copies the graph's picture to the clipboard
    auto *copy = addButton(tr("&Copier"), QKeySequence::Copy);
    copy->setObjectName(QStringLiteral("CopyButton"));
    connect(copy, &QPushButton::clicked, this, &GraphWindow::copyToClipboard);
    //: Button: saves the graph's picture in a file the user chooses
    auto *save = addButton(tr("Enre&gistrer…"), QKeySequence::Save);
    save->setObjectName(QStringLiteral("SaveButton"));
    connect(save, &QPushButton::clicked, this, &GraphWindow::saveWithDialog);
    //: Button: closes the graph window
    auto *close = addButton(tr("&Fermer"), QKeySequence(Qt::Key_Escape));
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {ideal, clear, copy, save})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_plot, 1);
    layout->addLayout(buttons);
    connect(m_plot, &TransferPlot::cursorMoved, this, [this](int row) { PlotAccessible::cursorMoved(m_plot, row); });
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
    if (added)
        PlotAccessible::pointAdded(m_plot);
}

void GraphWindow::pointsReset()
{
    m_plot->pointsReset();
    PlotAccessible::pointsReset(m_plot);
}

QImage GraphWindow::picture() const
{
    // Twice the pixels: a report printed from it stays sharp.
    const qreal ratio = 2;
    QImage image(StaircasePicture::ExportSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    StaircasePicture(m_points, QRectF(QPointF(), StaircasePicture::ExportSize), m_plot->font())
        .draw(painter, m_plot->idealShown());
    return image;
}

QString GraphWindow::save(const QString &path) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return SavedFile::write(path, svg());
    if (suffix == QLatin1String("png"))
        return SavedFile::write(path, png());
    //: Why a save failed: the name given ends in another extension
    return tr("Le graphe s'enregistre en PNG (.png) ou en SVG (.svg).");
}

QByteArray GraphWindow::png() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return QImageWriter(&buffer, "png").write(picture()) ? bytes : QByteArray();
}

QByteArray GraphWindow::svg() const
{
    SvgDocument svg(StaircasePicture::ExportSize, windowTitle(), PlotAccessible::summary(m_plot));
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    StaircasePicture(m_points, QRectF(QPointF(), StaircasePicture::ExportSize), m_plot->font())
        .draw(painter, m_plot->idealShown());
    return painter.end() ? svg.text() : QByteArray();
}

QString GraphWindow::suggestedFileName() const
{
    //: The file name the save dialog proposes; %1 is the reference in volts
    return tr("graphe-N-U-Vref-%1V.png").arg(m_points.reference());
}

void GraphWindow::copyToClipboard() const { QApplication::clipboard()->setImage(picture()); }

void GraphWindow::saveWithDialog()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QString filter;
    QString path =
        //: The save dialog's title
        QFileDialog::getSaveFileName(this, tr("Enregistrer le graphe"), QDir(folder).filePath(suggestedFileName()),
                                     //: The save dialog's file types
                                     tr("Image PNG (*.png);;Dessin SVG (*.svg)"), &filter);
    if (path.isEmpty())
        return;
    // The file type chosen decides unless the name says PNG or SVG itself:
    // "graphe" or "graphe.jpg" get the type's extension and its data.
    const QString named =
        SavedFile::withSuffix(path, SavedFile::suffixOfFilter(filter), {QStringLiteral("png"), QStringLiteral("svg")});
    if (named != path && QFileInfo::exists(named)
        && QMessageBox::question(this, windowTitle(),
                                 //: Asked before replacing a file the dialog could not warn about (its extension was
                                 //: added); %1 is its name
                                 tr("%1 existe déjà. Voulez-vous le remplacer ?").arg(QDir::toNativeSeparators(named)))
               != QMessageBox::Yes)
        return;
    const QString failure = save(named);
    if (!failure.isEmpty())
        //: %1 is the file the user chose, %2 the reason, a sentence
        QMessageBox::warning(
            this, windowTitle(),
            tr("Le graphe n'a pas pu être enregistré dans %1.\n%2").arg(QDir::toNativeSeparators(named), failure));
}
