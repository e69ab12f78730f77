// The program's start-up exactly as main() does it, ended right after the
// main window's first paint: what a user waits for before seeing the window.
#include "TApplication.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

#include "FirstPaint.h"

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    app.setTitle(QStringLiteral("Veltrano"));
    app.CreateForm(FicheCAN);
    app.CreateForm(DlgPolarisation);
    quitAfterFirstPaint(FicheCAN);
    return app.Run();
}
