#include "VeltranoWidgets.h"

#include "FontTable.h"
#include "TColor.h"
#include "TVrWebLabel.h"

#include <QMetaType>

VeltranoWidget::VeltranoWidget(const ControlKinds::Kind &kind, QObject *parent)
    : QObject(parent), m_kind(kind), m_name(kind.className())
{}

QString VeltranoWidget::group() const
{
    return m_kind.group == ControlKinds::Group::Controls ? QStringLiteral("Veltrano: controls")
                                                         : QStringLiteral("Veltrano: instruments");
}

QString VeltranoWidget::domXml() const
{
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\"/></ui>")
        .arg(m_name, m_name.mid(1, 1).toLower() + m_name.mid(2));
}

namespace {

// The forms write colours, link fonts and outlines as text ("clInfoBk",
// "Arial, -13, Bold Underline, clNavy"): Designer and QUiLoader set and read
// them as text.
QString asText(const TColor &color) { return color.name(); }
QString asText(const TLinkFont &font) { return font.toString(); }
QString asText(const TTextOutline &outline) { return outline.toString(); }

template <class Value> void convertThroughText()
{
    if (!QMetaType::hasRegisteredConverterFunction<QString, Value>())
        QMetaType::registerConverter<QString, Value>([](const QString &text) { return Value(text); });
    if (!QMetaType::hasRegisteredConverterFunction<Value, QString>())
        QMetaType::registerConverter<Value, QString>([](const Value &value) { return asText(value); });
}

}  // namespace

VeltranoWidgets::VeltranoWidgets(QObject *parent) : QObject(parent)
{
    // What the program's application object does first: the fonts the
    // forms name, mapped onto installed ones.
    FontTable::installSubstitutes();
    convertThroughText<TColor>();
    convertThroughText<TLinkFont>();
    convertThroughText<TTextOutline>();

    for (const ControlKinds::Kind &kind : ControlKinds::all())
        m_widgets.append(new VeltranoWidget(kind, this));
}
