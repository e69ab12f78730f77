/*
 * Paints a rounded push button in two layers and turns mouse events into Click. A press on the
 * face arms it, moves while armed let the face sink or rise as the pointer crosses its edge, and
 * the release disarms it and decides whether Click goes out. Hit tests use the resting face, so
 * the target stays put while the drawn face shifts.
 */
#include "TVrShadowButton.h"

#include <QMouseEvent>
#include <QPainter>

TVrShadowButton::TVrShadowButton(QWidget *parent) : TControl(Graphic, parent) { setFocusPolicy(Qt::NoFocus); }

void TVrShadowButton::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

QRect TVrShadowButton::faceRect() const { return rect().adjusted(0, 0, -ShadowDepth, -ShadowDepth); }

QRect TVrShadowButton::drawnFaceRect() const
{
    // 4 / 2 = 2 pixels right and down, so a pressed face still leaves 2 pixels of shadow showing.
    const int sink = m_down ? ShadowDepth / 2 : 0;
    return faceRect().translated(sink, sink);
}

QSize TVrShadowButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextSingleLine, m_caption);
    return text + QSize(16 + ShadowDepth, 10 + ShadowDepth);
}

void TVrShadowButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect face = faceRect();
    const qreal radius = qMin(face.width(), face.height()) / 4.0;
    // Half a pixel in on each side puts the 1-pixel outline on pixel centres, keeping it crisp and
    // within the rectangle.
    auto rounded = [&](const QRect &r) { return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5); };

    p.setPen(Qt::NoPen);
    p.setBrush(Shadow.resolve(palette()));
    p.drawRoundedRect(rounded(face.translated(ShadowDepth, ShadowDepth)), radius, radius);

    const QRect drawn = drawnFaceRect();
    p.setPen(QPen(Outline.resolve(), 1));
    p.setBrush(ButtonFace.resolve());
    p.drawRoundedRect(rounded(drawn), radius, radius);

    p.setPen(textColor());
    p.drawText(drawn, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}

void TVrShadowButton::setDown(bool down)
{
    if (down == m_down)
        return;
    m_down = down;
    update();
}

void TVrShadowButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !faceRect().contains(event->position().toPoint()))
        return;
    m_pressed = true;
    setDown(true);
}

void TVrShadowButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        setDown(faceRect().contains(event->position().toPoint()));
}

void TVrShadowButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    const bool over = faceRect().contains(event->position().toPoint());
    // Both flags are cleared before Click, so a handler finds the button already up.
    m_pressed = false;
    setDown(false);
    if (over)
        emit Click(this);
}
