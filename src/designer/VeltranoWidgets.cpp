#include "VeltranoWidgets.h"

#include "FontTable.h"
#include "TBevel.h"
#include "TBitBtn.h"
#include "TColor.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TParamLabel.h"
#include "TShape.h"
#include "TStaticText.h"
#include "TVrAngularMeter.h"
#include "TVrCounter.h"
#include "TVrNumEdit.h"
#include "TVrShadowButton.h"
#include "TVrStrEdit.h"
#include "TVrTrackBar.h"
#include "TVrWebLabel.h"

#include <QMetaType>

VeltranoWidget::VeltranoWidget(const QString &name, const QString &group, bool container, Factory create,
                               QObject *parent)
    : QObject(parent), m_name(name), m_group(group), m_container(container), m_create(std::move(create))
{}

QString VeltranoWidget::domXml() const
{
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\"/></ui>")
        .arg(m_name, m_name.mid(1, 1).toLower() + m_name.mid(2));
}

namespace {

template <class Widget> VeltranoWidget::Factory factory()
{
    return [](QWidget *parent) -> QWidget * { return new Widget(parent); };
}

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

    const QString controls = QStringLiteral("Veltrano: controls");
    const QString instruments = QStringLiteral("Veltrano: instruments");
    const struct
    {
        const char *name;
        const QString &group;
        bool container;
        VeltranoWidget::Factory create;
    } widgets[] = {
        {"TPanel", controls, true, factory<TPanel>()},
        {"TPageControl", controls, true, factory<TPageControl>()},
        {"TLabel", controls, false, factory<TLabel>()},
        {"TStaticText", controls, false, factory<TStaticText>()},
        {"TShape", controls, false, factory<TShape>()},
        {"TBevel", controls, false, factory<TBevel>()},
        {"TBitBtn", controls, false, factory<TBitBtn>()},
        {"TParamLabel", controls, false, factory<TParamLabel>()},
        {"TVrTrackBar", instruments, false, factory<TVrTrackBar>()},
        {"TVrStrEdit", instruments, false, factory<TVrStrEdit>()},
        {"TVrNumEdit", instruments, false, factory<TVrNumEdit>()},
        {"TVrCounter", instruments, false, factory<TVrCounter>()},
        {"TVrAngularMeter", instruments, false, factory<TVrAngularMeter>()},
        {"TVrShadowButton", instruments, false, factory<TVrShadowButton>()},
        {"TVrWebLabel", instruments, false, factory<TVrWebLabel>()},
    };
    for (const auto &w : widgets)
        m_widgets.append(new VeltranoWidget(QString::fromLatin1(w.name), w.group, w.container, w.create, this));
}
