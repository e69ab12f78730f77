#pragma once

#include "FormEnums.h"
#include "TControl.h"

// A control showing a one-line caption: its text and alignment, and the
// rule that it grows to hold the caption, so that a caption set in a wider
// substitute font is never cut. It is measured against the width its form
// gives it (never narrower) and keeps the edge its alignment keeps,
// whatever order the form sets caption, font and alignment in.
class TCaptionedText : public TControl, public TAlignmentNames
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(FormEnums::TAlignment Alignment READ alignment WRITE setAlignment)

public:
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    TAlignment alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    // Where the form puts it, before it grew to its caption.
    QRect formGeometry() const;

protected:
    TCaptionedText(Kind kind, QWidget *parent);

    // The room the caption takes, border included; a height of 0 leaves the
    // height to the form.
    virtual QSize captionRoom() const = 0;
    // After the caption changed and the control fitted it.
    virtual void captionChanged(const QString &before);
    // Widens (never narrows) the control to captionRoom().
    void fitText();
    void changeEvent(QEvent *event) override;

private:
    int m_grown = 0;  // pixels wider than the form gives it
    QString m_caption;
    TAlignment m_alignment = taLeftJustify;
};
