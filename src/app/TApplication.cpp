#include "TApplication.h"

#include "Accessibility.h"
#include "ClassicLook.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "IconPixels.h"
#include "Language.h"
#include "LessonView.h"
#include "ValueText.h"
#include "X11Frame.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

int &TApplication::withDisplayScaleAtLeastOne(int &argc)
{
    const char *name = "QT_SCALE_FACTOR";
    bool ok = false;
    const double scale = qEnvironmentVariable(name).toDouble(&ok);
    if (ok && scale > 0 && scale < 1)
        qputenv(name, "1");
    return argc;
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(DisplayCheck::begin(withDisplayScaleAtLeastOne(argc)), argv)
{
    DisplayCheck::end();
    // The menu entry's name: the Wayland app id, and on X11 the name the
    // desktop matches the window to its entry and icon by.
    setDesktopFileName(QStringLiteral("org.example.veltrano"));
    ClassicLook::apply(*this);
    Language::install(*this);  // before any form reads its texts
    setWindowIcon(programIcon());
    Accessibility::install();
    X11Frame::keepOnePixelSizeSteps();
}

TApplication::~TApplication()
{
    // Dialogs first, the main window last: the reverse of their creation.
    while (!m_forms.isEmpty())
        delete m_forms.takeLast();
}

// The title is the application's name, not its display name: Qt appends a
// display name to every window's title, the dialog's included.
void TApplication::setTitle(const QString &title) { setApplicationName(title); }

// Made from the pixels make-icon.py writes at build time, the same as the
// installed 32-pixel PNG: reading that PNG would load the PNG decoder and
// the decompressor, 160 KiB of start-up memory, for 32 x 32 pixels in 16
// colours.
QIcon TApplication::programIcon()
{
    QImage image(IconPixels, IconSize, IconSize, IconSize, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(std::begin(IconPalette), std::end(IconPalette)));
    return QIcon(QPixmap::fromImage(image));
}

void TApplication::adopt(QWidget *form) { m_forms.append(form); }

// The main window comes up at the zoom given on the command line, else at the
// one the user last chose, as large as fits the screen.
void TApplication::showMainForm()
{
    QWidget *main = mainForm();
    if (!main)
        return;
    auto *view = main->findChild<LessonView *>();
    if (!view) {
        const int asked = CommandLine(arguments()).zoom();
        view = new LessonView(main, asked ? asked : LessonView::rememberedZoom());
    }
    view->showCentred();
}

int TApplication::Run()
{
    if (!mainForm())
        return 0;
    showMainForm();
    return exec();
}

bool TApplication::event(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        ValueText::readRegionalSettings();
    return QApplication::event(event);
}
