#include "Startup.h"

#include "TApplication.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

void startProgram(TApplication &app, StartUp what)
{
    app.setTitle(QStringLiteral("Veltrano"));
    if (what == StartUp::ApplicationOnly)
        return;
    app.CreateForm(FicheCAN);         // the first form created is the main window
    app.CreateForm(DlgPolarisation);  // created hidden
}
