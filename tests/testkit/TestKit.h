#pragma once

#include "Startup.h"
#include "TApplication.h"
#include "WidgetKit.h"

#include <QString>

struct DecoderDisplay;

// The test kit of the suites that build the program's forms.
namespace TestKit {

// A decoder display group as a person reads it: the captions of A B C D,
// their dots ("1" red, "0" white, "?" anything else), the boxes E0 E1 E2,
// their dots, and the counter's digits.
struct GroupSeen
{
    QString levels;
    QString inputDots;
    QString outputs;
    QString outputDots;
    QString counter;
};
GroupSeen seenGroup(const DecoderDisplay &group);

}  // namespace TestKit

// Like QTEST_MAIN, but the tests run inside the program's own application
// object, so they see the style, fonts and regional settings a user sees.
#define VELTRANO_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        if (!TestKit::requestedLocaleInstalled())                                                                      \
            return 1;                                                                                                  \
        TApplication app(argc, argv);                                                                                  \
        startProgram(app, StartUp::ApplicationOnly);                                                                   \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
