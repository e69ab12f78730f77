#include "Accessibility.h"

#include "Marks.h"
#include "Nodes.h"
#include "SliderKeys.h"
#include "TVrTrackBar.h"
#include "Tree.h"

#include <QAccessible>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

namespace Accessibility {

void install() { QAccessible::installFactory(Nodes::interfaceFor); }

void label(QWidget *caption, const QList<QWidget *> &controls) { Tree::tie(caption, controls); }

void valueBox(QLineEdit *box, TVrTrackBar *slider)
{
    box->setProperty(Marks::ShownSlider, QVariant::fromValue<QObject *>(slider));
    SliderKeys::bind(box, slider);
    // The box's text follows the slider: a reader hears the new value as
    // the value of the box the student is in.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &text) {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent event(box, text);
        QAccessible::updateAccessibility(&event);
    });
}

void accessKey(QWidget *control, const QKeySequence &key, const std::function<void()> &press)
{
    control->setProperty(Marks::AccessKey, key.toString(QKeySequence::NativeText));
    // Owned by the control, the key works only while the control is on the
    // screen, that is while its page is shown.
    auto *shortcut = new QShortcut(key, control);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, control, press);
}

}  // namespace Accessibility
