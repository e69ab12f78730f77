#pragma once

#include "TCaptionedText.h"

// A windowed text: its colour, an optional thin border, the caption at the
// top of what lies inside the border, wrapped at spaces. Like TLabel it
// grows to hold its caption on one line, so a caption is never cut by a
// slightly wider substitute font.
class TStaticText : public TCaptionedText
{
    Q_OBJECT
    Q_PROPERTY(TStaticBorderStyle BorderStyle READ borderStyle WRITE setBorderStyle)

public:
    enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };
    Q_ENUM(TStaticBorderStyle)

    explicit TStaticText(QWidget *parent = nullptr);

    TStaticBorderStyle borderStyle() const { return m_border; }
    void setBorderStyle(TStaticBorderStyle style);

protected:
    void paintEvent(QPaintEvent *) override;
    QSize captionRoom() const override;

private:
    TStaticBorderStyle m_border = sbsNone;
};
