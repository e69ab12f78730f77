#pragma once

#include "TControl.h"

#include <QMetaType>

// The font of one state of a link, written as the forms give it:
// "Arial, -13, Bold Underline, clNavy" (family, height in pixels, style
// words, colour). An empty family or a zero height keeps the link's own.
struct TLinkFont
{
    QString name;
    int height = 0;
    QString style;
    TColor color = clWindowText;

    TLinkFont() = default;
    TLinkFont(const QString &text);
    TLinkFont(const char *text) : TLinkFont(QString::fromUtf8(text)) {}

    QString toString() const;
    QFont toFont(const QFont &base) const;
    bool operator==(const TLinkFont &o) const;
};

// A thin ring drawn around the letters, written "1, clInfoBk" (width in
// pixels, colour); width 0 draws none.
struct TTextOutline
{
    int width = 0;
    TColor color = clNone;

    TTextOutline() = default;
    TTextOutline(const QString &text);
    TTextOutline(const char *text) : TTextOutline(QString::fromUtf8(text)) {}

    QString toString() const;
    bool operator==(const TTextOutline &o) const = default;
};

Q_DECLARE_METATYPE(TLinkFont)
Q_DECLARE_METATYPE(TTextOutline)

// A hyperlink label: its caption centred at the top, in one font and
// background while the pointer is outside and another while it is over the
// link. A left click (pressed and released on the link) hands Url to the
// desktop shell, which starts the matching program and returns at once.
class TVrWebLabel : public TControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QString Url READ url WRITE setUrl)
    Q_PROPERTY(TLinkFont FontEnter READ fontEnter WRITE setFontEnter)
    Q_PROPERTY(TLinkFont FontLeave READ fontLeave WRITE setFontLeave)
    Q_PROPERTY(TColor ColorEnter READ colorEnter WRITE setColorEnter)
    Q_PROPERTY(TColor ColorLeave READ colorLeave WRITE setColorLeave)
    Q_PROPERTY(TTextOutline TextOutline READ textOutline WRITE setTextOutline)

public:
    explicit TVrWebLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    TLinkFont fontEnter() const { return m_fontEnter; }
    void setFontEnter(const TLinkFont &font);
    TLinkFont fontLeave() const { return m_fontLeave; }
    void setFontLeave(const TLinkFont &font);
    TColor colorEnter() const { return m_colorEnter; }
    void setColorEnter(const TColor &color);
    TColor colorLeave() const { return m_colorLeave; }
    void setColorLeave(const TColor &color);
    TTextOutline textOutline() const { return m_outline; }
    void setTextOutline(const TTextOutline &outline);

    QSize sizeHint() const override;

    // Hands Url to the desktop shell, as a click on the link does.
    void open() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setPointerInside(bool inside);

    QString m_caption;
    QString m_url;
    TLinkFont m_fontEnter;
    TLinkFont m_fontLeave;
    TColor m_colorEnter = clNone;
    TColor m_colorLeave = clNone;
    TTextOutline m_outline;
    bool m_inside = false;
    bool m_pressed = false;  // the left button went down on the link
};
