#pragma once

class TApplication;

// How much of the program a start-up builds: the whole program, or the
// application object alone, named, for tests that build their own forms.
enum class StartUp { Program, ApplicationOnly };

// The program's start-up, written once for main(), the start-up benchmark,
// the screenshots and the tests: the program's name, then its two forms in
// the order the program creates them (the first is the main window, the
// bias dialog is created hidden).
void startProgram(TApplication &app, StartUp what = StartUp::Program);
