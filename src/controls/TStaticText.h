#pragma once

#include "TLabel.h"

// A windowed text: its colour, an optional thin border, the caption at the
// top of what lies inside the border, wrapped at spaces. Like TLabel it
// grows to hold its caption on one line, so a caption is never cut by a
// slightly wider substitute font.
class TStaticText : public TControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(TLabel::TAlignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(TStaticBorderStyle BorderStyle READ borderStyle WRITE setBorderStyle)

public:
    enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };
    Q_ENUM(TStaticBorderStyle)
    using TAlignment = TLabel::TAlignment;
    static constexpr TAlignment taLeftJustify = TLabel::taLeftJustify;
    static constexpr TAlignment taCenter = TLabel::taCenter;
    static constexpr TAlignment taRightJustify = TLabel::taRightJustify;

    explicit TStaticText(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    // Where the form puts it, before it grew to its caption.
    QRect formGeometry() const { return givenGeometry(this, m_grown, m_alignment); }
    void setCaption(const QString &caption);
    TAlignment alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    TStaticBorderStyle borderStyle() const { return m_border; }
    void setBorderStyle(TStaticBorderStyle style);

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;

private:
    void fitText();

    int m_grown = 0;  // pixels wider than the form gives it

    QString m_caption;
    TAlignment m_alignment = TLabel::taLeftJustify;
    TStaticBorderStyle m_border = sbsNone;
};
