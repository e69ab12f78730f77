#pragma once

#include "TControl.h"

// A push button drawn on its parent's surface: a rounded face with an
// outline, the caption centred on it, and a shadow cast toward the bottom
// right. While the left button is held down on it the face sinks halfway
// toward its shadow. It is worked with the mouse only: no focus, no
// shortcut. Click is emitted when the left button, pressed on the face, is
// released over the face.
class TVrShadowButton : public TControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    // The button's standard look: a black face outlined in lime, and a
    // shadow four pixels deep in the system's shadow colour.
    static constexpr TColor ButtonFace = clBlack;
    static constexpr TColor Outline = clLime;
    static constexpr TColor Shadow = clBtnShadow;
    static constexpr int ShadowDepth = 4;

    explicit TVrShadowButton(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Where the face lies at rest, and where it is drawn now.
    QRect faceRect() const;
    QRect drawnFaceRect() const;
    bool isDown() const { return m_down; }

    QSize sizeHint() const override;

    // What a full click on the face does, without the mouse.
    void click() { emit Click(this); }

signals:
    void Click(QObject *sender);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setDown(bool down);

    QString m_caption;
    bool m_pressed = false;  // the left button went down on the face and is still held
    bool m_down = false;     // ...and the mouse is over the face right now
};
