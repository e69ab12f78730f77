#include "TypedValue.h"

#include "Notice.h"
#include "TVrTrackBar.h"
#include "ValueText.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

TypedValue::TypedValue(QLineEdit *box, TVrTrackBar *slider)
    : QObject(box), m_box(box), m_slider(slider), m_inForce(box->text())
{
    box->installEventFilter(this);
    // The page writes the box with setText, which leaves it unmodified;
    // typing modifies it.
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_box->isModified())
            m_inForce = text;
    });
}

void TypedValue::bind(QLineEdit *box, TVrTrackBar *slider) { new TypedValue(box, slider); }

bool TypedValue::positionOf(const QString &typed, const TVrTrackBar *slider, int *position)
{
    QString number = typed.trimmed();
    const QString unit = slider->property("accessibleUnit").toString();
    if (!unit.isEmpty() && number.endsWith(unit, Qt::CaseInsensitive))
        number = number.chopped(unit.size()).trimmed();
    number.replace(ValueText::decimalSeparator(), QLatin1Char('.'));
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return false;
    bool hasDivisor = false;
    const int divisor = slider->property("accessibleDivisor").toInt(&hasDivisor);
    const double steps = value * (hasDivisor && divisor > 0 ? divisor : 1);
    // Far past either end is still that end: the slider clamps.
    *position = int(std::lround(qBound(-1e9, steps, 1e9)));
    return true;
}

bool TypedValue::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || !m_box->isModified())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // A context menu opened on the box keeps what is typed there.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            giveBack(Quietly);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        set();
        return true;
    case Qt::Key_Escape:
        giveBack(Aloud);
        return true;
    default:
        return false;
    }
}

void TypedValue::set()
{
    int position = 0;
    if (positionOf(m_box->text(), m_slider, &position))
        m_slider->setPosition(position);
    // The slider did not move (the same value, or no number): the page
    // wrote nothing, and the box shows the value in force again.
    if (m_box->isModified())
        giveBack(Aloud);
}

void TypedValue::giveBack(Telling telling)
{
    m_box->setText(m_inForce);
    m_box->setModified(false);
    // Orca says a box's value when it changes from the last it said: the
    // value given back is that one, and would go unsaid. Leaving the box,
    // the student hears where the focus lands instead.
    if (telling == Quietly || !QAccessible::isActive())
        return;
    if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(m_box))
        Notice::of(m_box->window())->say(node->text(QAccessible::Value));
}
