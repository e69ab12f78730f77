#include "UnitePrincipal.h"

#include "Author.h"

// The presentation page computes nothing and handles no event of its own:
// the mail link opens its target by itself. What is bound here is the
// author, named in the author box and addressed by the link.
void TFicheCAN::connectPresentation()
{
    ParamLabel2->setLines(
        {QStringLiteral("<U>Auteur</U>: ") + Author::Name.toString() + QStringLiteral(" - Enseignant <BR>"),
         QStringLiteral("<U>Version</U>: 1.0 ")});
    VrWebLabel1->setUrl(QStringLiteral("mailto:") + Author::Email.toString());
}
