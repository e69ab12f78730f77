// The floor the start-up is measured against: a bare Qt window of the main
// window's size holding six empty tabs, ended right after its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto *tabs = new QTabWidget(&window);
    for (const char *caption :
         {"Présentation", "Pont de résistance", "Comparateur", "Décodeur", "Montage complet", "Quitter"})
        tabs->addTab(new QWidget, QString::fromUtf8(caption));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    window.resize(796, 522);
    quitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
