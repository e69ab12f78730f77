#include "TBitBtn.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent)
{
    setIconSize(QSize(GlyphSize, GlyphSize));
    connect(this, &QPushButton::clicked, this, &TBitBtn::onClicked);
    watchWindow();
}

void TBitBtn::setKind(TBitBtnKind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    switch (kind) {
    case bkOK:
        setText(QStringLiteral("OK"));
        setDefault(true);
        m_cancel = false;
        m_modalResult = mrOk;
        break;
    case bkCancel:
        //: The button that closes a dialog leaving everything as it was
        setText(QCoreApplication::translate("TBitBtn", "Annuler"));
        setDefault(false);
        m_cancel = true;
        m_modalResult = mrCancel;
        break;
    case bkCustom:
        break;
    }
    setIcon(glyph(kind));
}

int TBitBtn::dialogCode(TModalResult result) { return result == mrOk ? QDialog::Accepted : QDialog::Rejected; }

void TBitBtn::onClicked()
{
    auto *dialog = qobject_cast<QDialog *>(window());
    if (dialog && m_modalResult != mrNone)
        dialog->setResult(dialogCode(m_modalResult));
    emit Click(this);
    // The handler may have closed the dialog itself; a result set before it
    // ran still ends the dialog once it has returned.
    if (dialog && m_modalResult != mrNone && dialog->isVisible())
        dialog->done(dialogCode(m_modalResult));
}

// Esc reaches the window when the focused control had no use for it; a
// Cancel button then takes it as its own click.
bool TBitBtn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && m_cancel && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && isVisible() && isEnabled()) {
            click();
            return true;
        }
    }
    return QPushButton::eventFilter(watched, event);
}

void TBitBtn::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        watchWindow();
    QPushButton::changeEvent(event);
}

void TBitBtn::watchWindow()
{
    QWidget *w = window();
    if (w == m_watched)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = w != this ? w : nullptr;
    if (m_watched)
        m_watched->installEventFilter(this);
}

namespace {

QPixmap drawGlyph(TBitBtn::TBitBtnKind kind, const QColor &ink, const QColor &edge)
{
    const int s = TBitBtn::GlyphSize;
    QPixmap pixmap(s, s);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    if (kind == TBitBtn::bkOK) {
        path.moveTo(s * 0.12, s * 0.52);
        path.lineTo(s * 0.40, s * 0.80);
        path.lineTo(s * 0.88, s * 0.20);
    } else {
        path.moveTo(s * 0.18, s * 0.18);
        path.lineTo(s * 0.82, s * 0.82);
        path.moveTo(s * 0.82, s * 0.18);
        path.lineTo(s * 0.18, s * 0.82);
    }
    p.strokePath(path, QPen(edge, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return pixmap;
}

// The glyph's pictures, drawn the first time they are asked for rather than
// when the button is made: the bias dialog's buttons exist, hidden, from
// start-up, and stroking their round-capped strokes then loaded the maths
// library's arc and join code (about 340 KiB of start-up memory) for a
// dialog not yet opened. Once drawn, everything is answered by the icon
// made of them, as before.
class GlyphEngine : public QIconEngine
{
public:
    explicit GlyphEngine(TBitBtn::TBitBtnKind kind) : m_kind(kind) {}

    QIconEngine *clone() const override { return new GlyphEngine(m_kind); }
    QString key() const override { return QStringLiteral("TBitBtnGlyph"); }
    bool isNull() override { return false; }
    // As an icon made of the one glyph-sized picture answers it.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QSize glyph(TBitBtn::GlyphSize, TBitBtn::GlyphSize);
        if (glyph.width() > size.width() || glyph.height() > size.height())
            glyph.scale(size, Qt::KeepAspectRatio);
        return glyph;
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().availableSizes(mode, state);
    }

private:
    const QIcon &drawn()
    {
        if (m_icon.isNull()) {
            const bool ok = m_kind == TBitBtn::bkOK;
            const QColor ink = ok ? QColor(0, 160, 0) : QColor(220, 0, 0);
            const QColor edge = ok ? QColor(0, 96, 0) : QColor(128, 0, 0);
            m_icon.addPixmap(drawGlyph(m_kind, ink, edge), QIcon::Normal);
            m_icon.addPixmap(drawGlyph(m_kind, QColor(160, 160, 160), QColor(255, 255, 255)), QIcon::Disabled);
        }
        return m_icon;
    }

    TBitBtn::TBitBtnKind m_kind;
    QIcon m_icon;
};

}  // namespace

QIcon TBitBtn::glyph(TBitBtnKind kind) { return kind == bkCustom ? QIcon() : QIcon(new GlyphEngine(kind)); }
