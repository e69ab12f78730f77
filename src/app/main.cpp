#include "Startup.h"

#include "CommandLine.h"
#include "TApplication.h"

int main(int argc, char *argv[])
{
    if (const auto answered = CommandLine::answerBeforeDisplay(argc, argv))
        return *answered;          // --help, --version: no display needed
    TApplication app(argc, argv);  // style, fonts, regional settings, icon
    if (const auto refused = CommandLine::refuseFaults(app.arguments()))
        return *refused;  // Qt took its own options out of them
    startProgram(app);    // its name, the main window, the bias dialog (hidden)
    return app.Run();
}
