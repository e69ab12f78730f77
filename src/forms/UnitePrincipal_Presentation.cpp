#include "UnitePrincipal.h"

#include "Author.h"

// The presentation page computes nothing and handles no event of its own:
// the mail link opens its target by itself. What is bound here is the
// author, named in the author box and addressed by the link.
void TFicheCAN::connectPresentation()
{
    //: The author box: %1 is the author's name, %2 the version ("1.0"); one line of the box a line of the text
    ParamLabel2->setText(
        tr("<U>Auteur</U>: %1 - Enseignant <BR>\n<U>Version</U>: %2 ").arg(Author::name(), Author::Version.toString()));
    VrWebLabel1->setUrl(QStringLiteral("mailto:") + Author::Email.toString());
}
