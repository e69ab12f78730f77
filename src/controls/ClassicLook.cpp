/*
 * Sets the application-wide look; the style changes only if Qt can create it, and the application
 * then owns it.
 */
#include "ClassicLook.h"

#include "FontTable.h"
#include "ValueText.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void ClassicLook::apply(QApplication &app)
{
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(classic);
    FontTable::installSubstitutes();
    app.setFont(FontTable::defaultFont());
    ValueText::readRegionalSettings();
}
