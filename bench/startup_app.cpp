// The program's start-up exactly as main() does it, ended right after the
// main window's first paint: what a user waits for before seeing the window.
#include "CommandLine.h"
#include "Startup.h"
#include "TApplication.h"

#include "FirstPaint.h"

int main(int argc, char *argv[])
{
    if (const auto answered = CommandLine::answerBeforeDisplay(argc, argv))
        return *answered;
    TApplication app(argc, argv);
    if (const auto refused = CommandLine::refuseFaults(app.arguments()))
        return *refused;
    startProgram(app);
    quitAfterFirstPaint(app.mainForm());
    return app.Run();
}
