#pragma once

#include "FontTable.h"
#include "TColor.h"

#include <QFont>
#include <QWidget>

// Base of the form controls. It carries the settings every control of the
// forms has (colour, font, alignment in its parent) and tells the stacking
// rule whether the control is a window of its own or a graphic control that
// lives on its parent's surface.
//
// Colour and font go through Qt's palette and font propagation, so a control
// that sets neither shows its parent's, exactly as the forms expect.
class TControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TColor Color READ color WRITE setColor)
    Q_PROPERTY(QString FontName READ fontName WRITE setFontName)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(QString FontStyle READ fontStyle WRITE setFontStyle)
    Q_PROPERTY(TColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(TAlign Align READ align WRITE setAlign)

public:
    enum Kind { Windowed, Graphic };
    enum TAlign { alNone, alClient };
    Q_ENUM(TAlign)

    explicit TControl(Kind kind, QWidget *parent = nullptr);

    bool isGraphic() const { return m_kind == Graphic; }

    TColor color() const { return m_color; }
    void setColor(const TColor &color);
    QString fontName() const { return font().family(); }
    void setFontName(const QString &name);
    int fontHeight() const { return -font().pixelSize(); }
    void setFontHeight(int height);  // negative: pixel height of the characters
    QString fontStyle() const;
    void setFontStyle(const QString &style);  // words among Bold, Italic, Underline
    TColor fontColor() const { return m_fontColor; }
    void setFontColor(const TColor &color);
    TAlign align() const { return m_align; }
    void setAlign(TAlign align);

    // The colour this control paints its face with: its own, or its parent's.
    QColor faceColor() const { return palette().color(QPalette::Window); }
    QColor textColor() const { return palette().color(QPalette::WindowText); }

protected:
    // Tells a listening screen reader that this control shows a new value,
    // as Qt's own sliders do from their setters.
    void announceValueChange();
    // Tells a listening screen reader that the text this control reads as
    // was |before| and is now whatever its accessible text says, as Qt's
    // own edit boxes do. A control that reads as no text tells nothing.
    void announceTextChange(const QString &before);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void followParent();

private:
    Kind m_kind;
    TColor m_color;
    TColor m_fontColor;
    TAlign m_align = alNone;
    QFont m_ownFont;  // only the attributes the form sets, so the rest propagates
};
