// The program's start-up exactly as main() does it, ended right after the
// main window's first paint: what a user waits for before seeing the window.
#include "Startup.h"
#include "TApplication.h"

#include "FirstPaint.h"

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    startProgram(app);
    quitAfterFirstPaint(app.mainForm());
    return app.Run();
}
