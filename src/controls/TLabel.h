#pragma once

#include "TControl.h"

// A graphic text on its colour (its parent's unless it sets one). It grows to
// hold its text, so a caption is never cut by a narrower substitute font.
class TLabel : public TControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(TAlignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)

public:
    enum TAlignment { taLeftJustify, taCenter, taRightJustify };
    Q_ENUM(TAlignment)

    explicit TLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    TAlignment alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    QSize sizeHint() const override;
    // Where the form puts it, before it grew to its caption.
    QRect formGeometry() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;

private:
    void fitText();

    int m_grown = 0;  // pixels wider than the form gives it
    QString m_caption;
    TAlignment m_alignment = taLeftJustify;
    bool m_transparent = false;
};

Qt::Alignment toQtAlignment(TLabel::TAlignment alignment);

// Widens a text control to |need| (never below the width its form gives it,
// |grown| pixels less than its width now), keeping the edge its alignment
// keeps, so a caption set in a wider substitute font is never cut. Returns
// how many pixels wider than the form's width it now is.
int growToFit(QWidget *control, QSize need, TLabel::TAlignment alignment, int grown);
// A control already |grown| pixels wider than its form gives it, whose
// alignment changes: it moves so that the new alignment's edge is where the
// form puts it, whatever order the form sets caption and alignment in.
void keepAlignedEdge(QWidget *control, int grown, TLabel::TAlignment before, TLabel::TAlignment after);
// The place the form gives a control now |grown| pixels wider.
QRect givenGeometry(const QWidget *control, int grown, TLabel::TAlignment alignment);
