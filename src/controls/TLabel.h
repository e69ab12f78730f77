#pragma once

#include "TCaptionedText.h"

// A graphic text on its colour (its parent's unless it sets one). It grows to
// hold its text, so a caption is never cut by a narrower substitute font.
class TLabel : public TCaptionedText
{
    Q_OBJECT
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)

public:
    explicit TLabel(QWidget *parent = nullptr);

    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    QSize captionRoom() const override { return sizeHint(); }
    void captionChanged(const QString &before) override { announceTextChange(before); }

private:
    bool m_transparent = false;
};
