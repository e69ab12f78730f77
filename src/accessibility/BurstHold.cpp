#include "BurstHold.h"

#include <QAccessible>

namespace {

BurstHold *current = nullptr;
QAccessible::UpdateHandler before = nullptr;  // the handler the hold stands in front of

// What a move changes; focus, windows and notices still go through.
bool changedByAMove(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::ValueChanged:
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextCaretMoved:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::TableModelChanged:
        return true;
    default:
        return false;
    }
}

}  // namespace

BurstHold::BurstHold()
{
    if (current)
        return;
    current = this;
    before = QAccessible::installUpdateHandler(&BurstHold::filter);
}

BurstHold::~BurstHold()
{
    if (current != this)
        return;
    QAccessible::installUpdateHandler(before);
    current = nullptr;
    // The rows the reader was not told of: it reads the tables again.
    for (const QPointer<QObject> &table : std::as_const(m_tables))
        if (table) {
            QAccessibleTableModelChangeEvent reset(table, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&reset);
        }
}

void BurstHold::filter(QAccessibleEvent *event)
{
    if (changedByAMove(event->type())) {
        current->m_keptBack = true;
        // Qt has already brought its own table up to date with the rows.
        if (event->type() == QAccessible::TableModelChanged && !current->m_tables.contains(event->object()))
            current->m_tables.append(event->object());
        return;
    }
    // Anything else reaches the reader as it would without the hold.
    if (before)
        return before(event);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&BurstHold::filter);
}
