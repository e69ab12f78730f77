/*
 * Chooses the accessible node for a widget from the class name asked about and, where that is not
 * enough, from the widget itself. The control kinds' table is consulted first; the notice, tab
 * row, dialog, window and page tests follow for classes it does not list. Each call that matches
 * returns a new node, and the nodes find one another later through Qt's own lookup.
 */
#include "Nodes.h"

#include "ComplexWidgets.h"
#include "Node.h"
#include "RangeControls.h"
#include "SimpleWidgets.h"

#include "ControlKinds.h"
#include "TPageControl.h"
#include "TParamLabel.h"
#include "TShape.h"
#include "TVrAngularMeter.h"
#include "TVrCounter.h"
#include "TVrStrEdit.h"
#include "TVrTrackBar.h"
#include "TVrWebLabel.h"

#include <QDialog>
#include <QTabBar>

namespace Nodes {

// The control kinds' table says which family a class belongs to; each
// family has one interface class, in the file of its kind of widget.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // The casts below are unchecked: a class may be listed under a family only if it derives from
    // the type that family casts to.
    if (const ControlKinds::Kind *kind = ControlKinds::find(className)) {
        using ControlKinds::Family;
        switch (kind->family) {
        case Family::Slider:
            return newSlider(static_cast<TVrTrackBar *>(widget));
        case Family::Meter:
            return newMeter(static_cast<TVrAngularMeter *>(widget));
        case Family::Counter:
            return newCounter(static_cast<TVrCounter *>(widget));
        case Family::EditBox:
            return newEditBox(static_cast<TVrStrEdit *>(widget));
        case Family::PushButton:
            return newPushButton(widget);
        case Family::Link:
            return newLink(static_cast<TVrWebLabel *>(widget));
        case Family::TextPanel:
            return newTextPanel(static_cast<TParamLabel *>(widget));
        case Family::Caption:
            return newCaption(widget);
        case Family::Shape:
            return newShape(static_cast<TShape *>(widget));
        case Family::Bevel:
            return new Node(widget, QAccessible::Graphic);
        case Family::Panel:
            return new Group(widget, QAccessible::Pane);
        case Family::PageControl:
            return new Node(widget, QAccessible::Pane);  // passed through: its tab row is the list
        }
    }
    // Notice declares no Q_OBJECT, so its class name reads as plain "QWidget"; the object name is
    // what tells it apart.
    if (widget->objectName() == QLatin1String(Marks::NoticeName))
        return new Node(widget, QAccessible::Notification);
    if (className == QLatin1String("QTabBar") && qobject_cast<TPageControl *>(widget->parentWidget()))
        return newPageTabList(static_cast<QTabBar *>(widget));
    if (className == QLatin1String("QDialog"))
        return newDialog(static_cast<QDialog *>(widget));
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return newFrame(widget);
    // A page is a bare QWidget too, told by its ancestry: its parent is a QStackedWidget whose own
    // parent is a TPageControl.
    if (className == QLatin1String("QWidget") && isPage(widget))
        return newPageTab(widget);
    return nullptr;
}

}  // namespace Nodes
