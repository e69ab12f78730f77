#include "Accessibility.h"

#include "BurstHold.h"
#include "Marks.h"
#include "Nodes.h"
#include "Notice.h"
#include "SliderKeys.h"
#include "TVrTrackBar.h"
#include "Tree.h"
#include "TypedValue.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

#include <memory>

namespace Accessibility {

void install() { QAccessible::installFactory(Nodes::interfaceFor); }

void label(QWidget *caption, const QList<QWidget *> &controls) { Tree::tie(caption, controls); }

void valueBox(QLineEdit *box, TVrTrackBar *slider)
{
    box->setProperty(Marks::ShownSlider, QVariant::fromValue<QObject *>(slider));
    SliderKeys::bind(box, slider);
    // What is typed there holds once Enter sets it (TypedValue.h).
    if (!box->isReadOnly())
        TypedValue::bind(box, slider);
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

namespace {

// Enter and Space on a control that is pressed like a button.
class PressKeys : public QObject
{
public:
    PressKeys(QWidget *control, const std::function<void()> &press) : QObject(control), m_press(press)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && key->key() != Qt::Key_Space)
            return false;
        m_press();
        return true;
    }

private:
    std::function<void()> m_press;
};

}  // namespace

void tabStop(QWidget *control, const std::function<void()> &press)
{
    control->setFocusPolicy(Qt::TabFocus);
    new PressKeys(control, press);
}

void say(QWidget *window, const QString &words) { Notice::of(window->window())->say(words); }

void answer(QWidget *input, TVrTrackBar *slider, const std::function<QString()> &result)
{
    // Long enough to span the gap between two repeats of a held key (30 a
    // second), short enough to follow the value as its answer; a little
    // longer after a long burst, whose repeats come less evenly on a loaded
    // machine. After the first move of a burst, what the moves change is
    // held back from the reader (BurstHold.h): it hears the first value,
    // then the last one and its answer.
    static constexpr int SettleMs = 300;
    static constexpr int PerMoveMs = 10;
    static constexpr int LongestMs = 1500;
    auto *settle = new QTimer(input);
    settle->setSingleShot(true);
    auto moves = std::make_shared<int>(0);
    auto hold = std::make_shared<std::unique_ptr<BurstHold>>();
    QObject::connect(slider, &TVrTrackBar::Change, settle, [input, settle, moves, hold] {
        if (!input->hasFocus())
            return;
        // Held from just after the first move, once the page has written
        // what it shows: a second move tells the reader nothing.
        if (++*moves == 1)
            QTimer::singleShot(0, settle, [settle, hold] {
                if (settle->isActive() && !*hold)
                    *hold = std::make_unique<BurstHold>();
            });
        settle->start(qMin(LongestMs, SettleMs + PerMoveMs * (*moves - 1)));
    });
    QObject::connect(settle, &QTimer::timeout, input, [input, result, moves, hold] {
        *moves = 0;
        const bool keptBack = *hold && (*hold)->keptBack();
        hold->reset();
        if (!input->hasFocus())
            return;
        if (keptBack)
            if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(input)) {
                QAccessibleValueChangeEvent value(input, node->text(QAccessible::Value));
                QAccessible::updateAccessibility(&value);
            }
        const QString said = result();
        input->setProperty(Marks::Answer, said);
        Notice::of(input->window())->say(said);
    });
}

}  // namespace Accessibility
