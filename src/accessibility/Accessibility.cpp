#include "Accessibility.h"

#include "Nodes.h"
#include "Tree.h"

#include <QAccessible>

namespace Accessibility {

void install() { QAccessible::installFactory(Nodes::interfaceFor); }

void label(QWidget *caption, const QList<QWidget *> &controls) { Tree::tie(caption, controls); }

}  // namespace Accessibility
