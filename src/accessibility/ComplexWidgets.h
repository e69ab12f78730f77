#pragma once

class QAccessibleInterface;
class QDialog;
class QTabBar;
class QWidget;
class TParamLabel;

// The complex widgets a reader meets: the windows, the page control's tab
// list and its page tabs, and the framed text panels.
namespace Nodes {

QAccessibleInterface *newFrame(QWidget *window);
QAccessibleInterface *newDialog(QDialog *dialog);
QAccessibleInterface *newPageTabList(QTabBar *tabs);
QAccessibleInterface *newPageTab(QWidget *page);
QAccessibleInterface *newTextPanel(TParamLabel *panel);

// Whether |widget| is a page of a page control.
bool isPage(const QWidget *widget);

}  // namespace Nodes
