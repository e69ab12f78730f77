/*
 * Filters the key presses of a value box and turns the navigation keys into setPosition() calls on
 * the slider. Returning true consumes the key, so the box doesn't also act on it; false lets it
 * through.
 */
#include "SliderKeys.h"

#include "TVrTrackBar.h"

#include <QKeyEvent>

SliderKeys::SliderKeys(QWidget *box, TVrTrackBar *slider) : QObject(box), m_slider(slider)
{
    box->installEventFilter(this);
}

// The box is the filter's parent and deletes it; the slider is only pointed to and must outlive
// the filter's use.
void SliderKeys::bind(QWidget *box, TVrTrackBar *slider) { new SliderKeys(box, slider); }

bool SliderKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Arrows on the numeric pad carry KeypadModifier, which must not count as a modifier here.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int at = m_slider->position();
    switch (key->key()) {
    case Qt::Key_Up:
        m_slider->setPosition(at + 1);
        return true;
    case Qt::Key_Down:
        m_slider->setPosition(at - 1);
        return true;
    case Qt::Key_PageUp:
        m_slider->setPosition(at + m_slider->frequency());
        return true;
    case Qt::Key_PageDown:
        m_slider->setPosition(at - m_slider->frequency());
        return true;
    case Qt::Key_Home:
        m_slider->setPosition(m_slider->minValue());
        return true;
    case Qt::Key_End:
        m_slider->setPosition(m_slider->maxValue());
        return true;
    default:
        return false;
    }
}
