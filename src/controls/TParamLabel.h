#pragma once

#include "FormEnums.h"
#include "ParamMarkup.h"
#include "TControl.h"

#include <QStringList>

// The framed text panel: its Lines are joined with nothing between them and
// read as a small markup (B, I, U, BR, P align, FONT face/color/size), laid
// out from the top left of the area inside the bevels, wrapping at words.
// A form gives them as one Text, a line of the text for each of the Lines,
// so that a translator meets the whole panel at once.
class TParamLabel : public TControl, public TBevelCutNames
{
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ lines WRITE setLines)
    Q_PROPERTY(QString Text READ text WRITE setText STORED false)
    Q_PROPERTY(FormEnums::TBevelCut BevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(FormEnums::TBevelCut BevelInner READ bevelInner WRITE setBevelInner)
    Q_PROPERTY(TColor ParamColor READ paramColor WRITE setParamColor)
    Q_PROPERTY(TColor ShadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int ShadowOffset READ shadowOffset WRITE setShadowOffset)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool ShrinkToFit READ shrinkToFit WRITE setShrinkToFit)

public:
    explicit TParamLabel(QWidget *parent = nullptr);

    QStringList lines() const { return m_lines; }
    void setLines(const QStringList &lines);
    // The Lines with a line feed between each two.
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    void setText(const QString &text) { setLines(text.split(QLatin1Char('\n'))); }
    TBevelCut bevelOuter() const { return m_outer; }
    void setBevelOuter(TBevelCut cut);
    TBevelCut bevelInner() const { return m_inner; }
    void setBevelInner(TBevelCut cut);
    // The forms set these four; nothing on the pages shows them: the text is
    // drawn without a shadow, in the colours its markup gives, in the box the
    // form gives.
    TColor paramColor() const { return m_paramColor; }
    void setParamColor(const TColor &color) { m_paramColor = color; }
    TColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const TColor &color) { m_shadowColor = color; }
    int shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(int offset) { m_shadowOffset = offset; }
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }

    // The area the text is laid out in: inside the bevels.
    QRect textRect() const;
    // A text too long for the panel (a translation longer than the text the
    // page was drawn for) set in smaller type, a pixel at a time down to
    // MinimumPixelSize, rather than losing its last lines.
    bool shrinkToFit() const { return m_shrinkToFit; }
    void setShrinkToFit(bool shrink);

    // The text set into lines for the current size and font, kept until
    // the text, the font, the colours or the size change.
    const ParamMarkup::Layout &layout() const;
    static constexpr int MinimumPixelSize = 9;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;

private:
    QStringList m_lines;
    TBevelCut m_outer = bvRaised;
    TBevelCut m_inner = bvNone;
    TColor m_paramColor = clBlue();
    TColor m_shadowColor = clGray;
    int m_shadowOffset = 2;
    bool m_autoSize = false;
    bool m_shrinkToFit = false;
    mutable ParamMarkup::Layout m_layout;
    mutable QSize m_layoutSize;
    mutable bool m_layoutValid = false;

    void invalidateLayout();

    static TColor clBlue() { return TColor(qRgb(0, 0, 255)); }
};
