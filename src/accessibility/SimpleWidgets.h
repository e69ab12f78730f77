#pragma once

class QAccessibleInterface;
class QWidget;
class TShape;
class TVrCounter;
class TVrWebLabel;

// The simple widgets a reader meets: captions and level labels, logic dots,
// counters, push buttons and the mail link.
namespace Nodes {

// A label or a static text.
QAccessibleInterface *newCaption(QWidget *caption);
QAccessibleInterface *newShape(TShape *shape);
QAccessibleInterface *newCounter(TVrCounter *counter);
// A shadow button or an OK/Cancel button.
QAccessibleInterface *newPushButton(QWidget *button);
QAccessibleInterface *newLink(TVrWebLabel *link);

}  // namespace Nodes
