#include "TApplication.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);  // style, fonts, regional settings, icon
    app.setTitle(QStringLiteral("Veltrano"));
    app.CreateForm(FicheCAN);         // the first form created is the main window
    app.CreateForm(DlgPolarisation);  // created hidden
    return app.Run();
}
