#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// The accessible interfaces of the program's controls, one small class per
// kind of node a reader meets: the simple widgets, the range controls and the
// complex widgets each in a file of their own, and the one factory here.
namespace Nodes {

// The factory Qt asks, class by class up an object's inheritance, for the
// object's interface; nullptr leaves the class to Qt.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object);

}  // namespace Nodes
