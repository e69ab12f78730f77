/*
 * Builds the keyboard help and the spoken objectives of the main window, and binds the two
 * shortcuts that ask for them. Both texts are worked out at each key press from the page control's
 * current page, so nothing is cached when the student changes page. One path ends in a modal
 * message box, the other in an announcement through Accessibility::say. The key names in the help
 * are plain text, separate from the shortcuts themselves, so rebinding a key means changing both.
 */
#include "UnitePrincipal.h"

#include "Accessibility.h"
#include "ParamMarkup.h"
#include "TParamLabel.h"

#include <QKeySequence>
#include <QMessageBox>
#include <QShortcut>

// F1: the keys of the page shown, in a message a screen reader reads out
// when it opens and a sighted student reads on the screen.
namespace {

// NativeText spells the keys as the platform does, so the help names them as the student's desktop
// shows them.
QString key(const QKeySequence &sequence) { return sequence.toString(QKeySequence::NativeText); }

}  // namespace

// The constructor runs this once, after the pages are set up. The window owns both shortcuts,
// which live as long as it does.
void TFicheCAN::connectAide()
{
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &TFicheCAN::showKeysHelp);
    auto *objectives = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), this);
    objectives->setContext(Qt::WindowShortcut);
    connect(objectives, &QShortcut::activated, this, &TFicheCAN::readObjectives);
}

// The objectives of the page shown, as one text in reading order: flat
// review reads the window line by line across the panel and the diagram
// beside it, mixing them.
QString TFicheCAN::objectivesText() const
{
    const QWidget *page = PageControl1->currentWidget();
    // Pages are matched by widget, not by index, so the order of the tabs does not matter here. A
    // page with no objectives panel gives null, hence an empty text.
    const TParamLabel *panel = page == TabPresentation  ? ParamLabel1
                               : page == TabResistance  ? ParamLabel3
                               : page == TabComparateur ? ParamLabel4
                               : page == Tabdecodeur    ? ParamLabel5
                               : page == TabFin         ? ParamLabel6
                                                        : nullptr;
    // Line breaks and runs of spaces become single spaces: "a", a line break and "  b" read as "a
    // b".
    return panel ? ParamMarkup::plainText(panel->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified()
                 : QString();
}

void TFicheCAN::readObjectives()
{
    const QString text = objectivesText();
    if (!text.isEmpty())
        Accessibility::say(this, text);
}

// The lines of the current page come first, then those common to every page; a page without a
// branch gets the common ones alone.
QString TFicheCAN::keysHelp() const
{
    QStringList lines;
    const QWidget *page = PageControl1->currentWidget();
    if (page == TabPresentation) {
        // Passing both names in one arg() call fills %1 and %2 together, so the text of one key is
        // never searched for the other's marker.
        lines << tr("%1 : écrire à l'auteur").arg(key(QKeySequence(Qt::ALT | Qt::Key_E)))
              << tr("%1 : aller jusqu'au lien d'écriture à l'auteur, %2 l'ouvre")
                     .arg(key(QKeySequence(Qt::Key_Tab)), key(QKeySequence(Qt::Key_Return)));
    } else if (page == TabResistance) {
        lines << tr("%1 : les valeurs de la page, Vréf et R se règlent depuis leur case")
                     .arg(key(QKeySequence(Qt::Key_Tab)));
    } else if (page == TabComparateur) {
        lines << tr("%1 : les valeurs de la page, E+ et E- se règlent depuis leur case")
                     .arg(key(QKeySequence(Qt::Key_Tab)))
              << tr("%1 : modifier la tension de polarisation").arg(key(QKeySequence(Qt::ALT | Qt::Key_M)));
    } else if (page == Tabdecodeur) {
        lines << tr("%1 : l'entrée du décodeur").arg(key(QKeySequence(Qt::ALT | Qt::Key_E)))
              << tr("%1 : les sorties E0 à E2").arg(key(QKeySequence(Qt::Key_Tab)));
    } else if (page == TabFin) {
        lines << tr("%1 : les valeurs de la page, Vréf et U se règlent depuis leur case")
                     .arg(key(QKeySequence(Qt::Key_Tab)))
              << tr("%1 : ouvrir ou fermer le graphe N(U)").arg(key(QKeySequence(Qt::CTRL | Qt::Key_G)));
    }
    // The arrow and paging keys are named inside the translated sentence, not through key(), so a
    // translation must name them itself.
    lines << tr("%1 : lire l'objectif de la page d'un seul tenant").arg(key(QKeySequence(Qt::ALT | Qt::Key_O)))
          << tr("Haut, Bas, Page haut, Page bas, Début, Fin : régler la valeur de la case, le résultat est "
                "dit ensuite ; lu à nouveau avec la case")
          << tr("%1, %2 : page suivante, précédente")
                 .arg(key(QKeySequence(Qt::CTRL | Qt::Key_Tab)), key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)))
          << tr("%1, %2, %3 : agrandir, réduire, taille normale")
                 .arg(key(QKeySequence(Qt::CTRL | Qt::Key_Plus)), key(QKeySequence(Qt::CTRL | Qt::Key_Minus)),
                      key(QKeySequence(Qt::CTRL | Qt::Key_0)))
          << tr("%1 : plein écran, et retour").arg(key(QKeySequence(Qt::Key_F11)))
          << tr("%1 : cette aide").arg(key(QKeySequence(Qt::Key_F1)));
    return lines.join(QLatin1Char('\n'));
}

void TFicheCAN::showKeysHelp()
{
    QMessageBox box(QMessageBox::Information,
                    tr("Touches de la page %1").arg(PageControl1->tabText(PageControl1->currentIndex())), keysHelp(),
                    QMessageBox::Ok, this);
    // exec() returns only once the box is closed, so the box can live on the stack although the
    // window is its parent.
    box.exec();
}
