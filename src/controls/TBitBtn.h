#pragma once

#include <QPushButton>

// A dialog's push button of a standard kind. The kind gives the caption, the
// glyph, the button's role in its dialog (OK is the default button, Cancel
// is pressed by Esc anywhere in the dialog) and its modal result. A click
// first hands the modal result to the dialog, then emits Click, and once the
// click handler has returned ends the dialog with that result if it is still
// shown.
class TBitBtn : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(TBitBtnKind Kind READ kind WRITE setKind)
    Q_PROPERTY(TModalResult ModalResult READ modalResult WRITE setModalResult)
    Q_PROPERTY(bool Cancel READ isCancel WRITE setCancel)

public:
    enum TBitBtnKind { bkCustom, bkOK, bkCancel };
    Q_ENUM(TBitBtnKind)
    enum TModalResult { mrNone, mrOk, mrCancel };
    Q_ENUM(TModalResult)
    static constexpr int GlyphSize = 16;

    explicit TBitBtn(QWidget *parent = nullptr);

    TBitBtnKind kind() const { return m_kind; }
    void setKind(TBitBtnKind kind);
    TModalResult modalResult() const { return m_modalResult; }
    void setModalResult(TModalResult result) { m_modalResult = result; }
    bool isCancel() const { return m_cancel; }
    void setCancel(bool cancel) { m_cancel = cancel; }

    // The dialog code a modal result ends a dialog with.
    static int dialogCode(TModalResult result);
    // The glyphs of the standard kinds, with their greyed twins.
    static QIcon glyph(TBitBtnKind kind);

signals:
    void Click(QObject *sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onClicked();
    void watchWindow();

    TBitBtnKind m_kind = bkCustom;
    TModalResult m_modalResult = mrNone;
    bool m_cancel = false;
    QWidget *m_watched = nullptr;  // the window whose Esc key presses a Cancel button
};
