#include "Startup.h"
#include "TApplication.h"

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);  // style, fonts, regional settings, icon
    startProgram(app);             // its name, the main window, the bias dialog (hidden)
    return app.Run();
}
