#pragma once

#include "FormEnums.h"

#include <QLineEdit>

// The display box: a one-line edit box with a sunken border, always lime
// text centred on black. Read-only boxes can still take the focus, so that
// their text can be selected and copied.
//
// ReadOnly and Alignment are the names the forms give QLineEdit's own
// readOnly and alignment: the same state, not a copy of it.
class TVrStrEdit : public QLineEdit, public TAlignmentNames
{
    Q_OBJECT
    Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(FormEnums::TAlignment Alignment READ textAlignment WRITE setTextAlignment)

public:
    static constexpr int EdgeWidth = 2;  // the sunken edge round the box

    explicit TVrStrEdit(QWidget *parent = nullptr);

    TAlignment textAlignment() const;
    void setTextAlignment(TAlignment alignment);
    // The form descriptions name the alignment as the forms do.
    using QLineEdit::setAlignment;
    void setAlignment(TAlignment alignment) { setTextAlignment(alignment); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void fitFaceToGrid();
};
