#pragma once

#include "TRangeControl.h"

// The slider: an integer Position kept between MinValue and MaxValue, worked
// with the mouse only. Change is emitted after every real change of the
// position, with the new position already readable, whatever made it move
// (a drag, a click on the track, code, a clamping bound), and never for the
// position it already has.
class TVrTrackBar : public TRangeControl
{
    Q_OBJECT
    Q_PROPERTY(TOrientation Orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(int Position READ position WRITE setPosition NOTIFY Change)
    Q_PROPERTY(int Frequency READ frequency WRITE setFrequency)
    Q_PROPERTY(int ScaleOffset READ scaleOffset WRITE setScaleOffset)
    Q_PROPERTY(TColor GutterColor READ gutterColor WRITE setGutterColor)
    Q_PROPERTY(TColor TickColor READ tickColor WRITE setTickColor)

public:
    enum TOrientation { voHorizontal, voVertical };
    Q_ENUM(TOrientation)

    static constexpr int ThumbLength = 11;   // along the track
    static constexpr int ThumbBreadth = 21;  // across it
    static constexpr int GutterBreadth = 6;

    explicit TVrTrackBar(QWidget *parent = nullptr);

    TOrientation orientation() const { return m_orientation; }
    void setOrientation(TOrientation orientation);
    int position() const { return m_position; }
    void setPosition(int value);
    int frequency() const { return m_frequency; }
    void setFrequency(int value);
    int scaleOffset() const { return m_scaleOffset; }
    void setScaleOffset(int value);
    TColor gutterColor() const { return m_gutterColor; }
    void setGutterColor(const TColor &color);
    TColor tickColor() const { return m_tickColor; }
    void setTickColor(const TColor &color);

    // Where the thumb's centre stands for a position, and the position whose
    // thumb centre lies nearest a point: the same mapping the mouse uses.
    QPoint pointForPosition(int position) const;
    int positionAt(const QPoint &point) const;
    QRect thumbRect() const;

    QSize sizeHint() const override;

signals:
    void Change(QObject *sender);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void rangeChanged() override;

private:
    bool horizontal() const { return m_orientation == voHorizontal; }
    int trackStart() const;   // pixel of the thumb centre at one end...
    int trackLength() const;  // ...and the span it travels
    int along(const QPoint &p) const { return horizontal() ? p.x() : p.y(); }
    QRect gutterRect() const;
    void moveTo(int value);

    TOrientation m_orientation = voHorizontal;
    int m_position = 0;
    int m_frequency = 10;
    int m_scaleOffset = 4;
    TColor m_gutterColor = clBlack;
    TColor m_tickColor = clBlack;
    bool m_dragging = false;
    int m_grabOffset = 0;  // from the thumb centre to where the mouse took it
};
