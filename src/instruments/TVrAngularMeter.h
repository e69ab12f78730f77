#pragma once

#include "TRangeControl.h"

#include <QPixmap>
#include <QStringList>

// A needle meter: a dial arc with a coloured band, white ticks, value labels
// outside the band and a caption under the pivot, the pivot at the centre of
// the control. The scale starts at AngleOffset (degrees counter-clockwise
// from pointing right, so 180 points left) and turns clockwise through
// 2 x Angle degrees to MaxValue, linear in the value: Angle 90 with
// AngleOffset 180 is a half circle from left through up to right.
//
// The band is ColorZone1 over the first Percent1 % of the range, ColorZone2
// over the next Percent2 %, ColorZone3 over the rest. The caption uses the
// control's font, the labels their own.
class TVrAngularMeter : public TRangeControl
{
    Q_OBJECT
    Q_PROPERTY(double Position READ position WRITE setPosition NOTIFY Change)
    Q_PROPERTY(int Angle READ angle WRITE setAngle)
    Q_PROPERTY(int AngleOffset READ angleOffset WRITE setAngleOffset)
    Q_PROPERTY(TColor ColorZone1 READ colorZone1 WRITE setColorZone1)
    Q_PROPERTY(TColor ColorZone2 READ colorZone2 WRITE setColorZone2)
    Q_PROPERTY(TColor ColorZone3 READ colorZone3 WRITE setColorZone3)
    Q_PROPERTY(int Percent1 READ percent1 WRITE setPercent1)
    Q_PROPERTY(int Percent2 READ percent2 WRITE setPercent2)
    Q_PROPERTY(TColor CenterDotColor READ centerDotColor WRITE setCenterDotColor)
    Q_PROPERTY(TColor NeedleColor READ needleColor WRITE setNeedleColor)
    Q_PROPERTY(TColor TickColor READ tickColor WRITE setTickColor)
    Q_PROPERTY(QString LabelsFontName READ labelsFontName WRITE setLabelsFontName)
    Q_PROPERTY(int LabelsFontHeight READ labelsFontHeight WRITE setLabelsFontHeight)
    Q_PROPERTY(TColor LabelsFontColor READ labelsFontColor WRITE setLabelsFontColor)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)

public:
    // Labelled (longer) ticks, from MinValue to MaxValue, and the short
    // ticks between two of them.
    static constexpr int MajorTicks = 11;
    static constexpr int MinorSteps = 10;

    explicit TVrAngularMeter(QWidget *parent = nullptr);

    double position() const { return m_position; }
    void setPosition(double value);
    int angle() const { return m_angle; }
    void setAngle(int degrees);
    int angleOffset() const { return m_angleOffset; }
    void setAngleOffset(int degrees);
    TColor colorZone1() const { return m_zone[0]; }
    void setColorZone1(const TColor &color);
    TColor colorZone2() const { return m_zone[1]; }
    void setColorZone2(const TColor &color);
    TColor colorZone3() const { return m_zone[2]; }
    void setColorZone3(const TColor &color);
    int percent1() const { return m_percent1; }
    void setPercent1(int percent);
    int percent2() const { return m_percent2; }
    void setPercent2(int percent);
    TColor centerDotColor() const { return m_centerDot; }
    void setCenterDotColor(const TColor &color);
    TColor needleColor() const { return m_needle; }
    void setNeedleColor(const TColor &color);
    TColor tickColor() const { return m_tick; }
    void setTickColor(const TColor &color);
    QString labelsFontName() const { return m_labelsFont.family(); }
    void setLabelsFontName(const QString &name);
    int labelsFontHeight() const { return -m_labelsFont.pixelSize(); }
    void setLabelsFontHeight(int height);
    TColor labelsFontColor() const { return m_labelsColor; }
    void setLabelsFontColor(const TColor &color);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // Direction of the needle for |value|, in degrees counter-clockwise from
    // pointing right (90 is straight up).
    static double needleAngle(double value, double min, double max, int angle, int angleOffset);
    double needleAngle() const;
    // The pivot, and the radius of the band's outer edge, in pixels.
    QPointF pivot() const;
    double dialRadius() const;
    // The label texts from MinValue to MaxValue: fixed, two decimals, the
    // regional decimal separator ("-5,00" ... "5,00").
    QStringList labelTexts() const;

    QSize sizeHint() const override;

signals:
    void Change(QObject *sender);

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    void rangeChanged() override;

private:
    // The dial's picture must be drawn again; a new scale (range, labels'
    // font) also changes the room its labels take, hence the radius.
    void dialChanged();
    void scaleChanged();
    QPixmap paintDial() const;
    QRect needleRect() const;
    double measureDialRadius() const;
    double angleOf(double value) const;
    void setZone(int index, const TColor &color);
    void paintBand(QPainter &p) const;
    void paintTicks(QPainter &p) const;
    void paintLabels(QPainter &p) const;
    void paintCaption(QPainter &p) const;
    void paintNeedle(QPainter &p) const;

    double m_position = 0.0;
    int m_angle = 90;
    int m_angleOffset = 180;
    TColor m_zone[3] = {clLime, TColor(qRgb(255, 255, 0)), clRed};
    int m_percent1 = 60;
    int m_percent2 = 20;
    TColor m_centerDot = clBlack;
    TColor m_needle = clRed;
    TColor m_tick = clWhite;
    QFont m_labelsFont;
    TColor m_labelsColor = clBlack;
    QString m_caption;
    bool m_transparent = false;
    QPixmap m_dial;  // the dial as last drawn, needle left out
    QChar m_dialSeparator;
    mutable double m_radius = 0.0;    // dialRadius() as last measured...
    mutable QSize m_radiusSize;       // ...for this size...
    mutable QChar m_radiusSeparator;  // ...and these labels
};
