#include "NotebookWindow.h"

#include "MeasureTable.h"
#include "NotebookView.h"
#include "SavedFile.h"
#include "ValueText.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

NotebookWindow::NotebookWindow(MeasureTable *table, const QString &title, const QString &name, QWidget *owner)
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
    //: Button: saves the table in a file the user chooses
    auto *save = addButton(tr("Enre&gistrer…"), QKeySequence::Save, "SaveButton");
    connect(save, &QPushButton::clicked, this, &NotebookWindow::saveTableWithDialog);
    //: Button: closes the notebook window
    auto *close = addButton(tr("&Fermer"), QKeySequence(Qt::Key_Escape), "CloseButton");
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {take, remove, clear, copy, save})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    m_view->setMinimumHeight(12 * m_view->verticalHeader()->defaultSectionSize());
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
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    //: The save dialog's file type for the notebook's table
    const QString filter = tr("Tableau CSV (*.csv)");
    const QString path =
        //: The notebook's save dialog's title
        QFileDialog::getSaveFileName(this, tr("Enregistrer le tableau"),
                                     QDir(folder).filePath(m_fileName + QStringLiteral(".csv")), filter);
    if (path.isEmpty())
        return false;
    const QString named = SavedFile::withSuffix(path, QStringLiteral("csv"), {QStringLiteral("csv")});
    if (named != path && QFileInfo::exists(named)
        && QMessageBox::question(this, windowTitle(),
                                 //: Asked before replacing a file the dialog could not warn about (its extension was
                                 //: added); %1 is its name
                                 tr("%1 existe déjà. Voulez-vous le remplacer ?").arg(QDir::toNativeSeparators(named)))
               != QMessageBox::Yes)
        return false;
    const QString failure = SavedFile::write(named, m_table->csv());
    if (!failure.isEmpty()) {
        //: %1 is the file the user chose, %2 the reason, a sentence
        QMessageBox::warning(
            this, windowTitle(),
            tr("Le tableau n'a pas pu être enregistré dans %1.\n%2").arg(QDir::toNativeSeparators(named), failure));
        return false;
    }
    m_table->markSaved();
    return true;
}
