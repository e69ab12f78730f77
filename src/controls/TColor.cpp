/*
 * Translates colours between the names used in forms, the stored TColor value and the QColor that
 * painting needs. Reading and writing names share one table, so a colour written by name() reads
 * back as an equal one. A system colour keeps only its role until resolve() looks it up in a
 * palette.
 */
#include "TColor.h"

#include <QApplication>
#include <QList>

namespace {

struct NamedColour
{
    QString name;
    TColor color;
};

const QList<NamedColour> &namedColours()
{
    // Built on the first call, then shared by both lookups. Names match exactly, case included.
    static const QList<NamedColour> table = {
        {QStringLiteral("clBlack"), clBlack},
        {QStringLiteral("clWhite"), clWhite},
        {QStringLiteral("clRed"), clRed},
        {QStringLiteral("clLime"), clLime},
        {QStringLiteral("clGreen"), clGreen},
        {QStringLiteral("clNavy"), clNavy},
        {QStringLiteral("clTeal"), clTeal},
        {QStringLiteral("clGray"), clGray},
        {QStringLiteral("clSilver"), clSilver},
        {QStringLiteral("clBtnFace"), clBtnFace},
        {QStringLiteral("clBtnShadow"), clBtnShadow},
        {QStringLiteral("clBtnHighlight"), clBtnHighlight},
        {QStringLiteral("clInfoBk"), clInfoBk},
        {QStringLiteral("clWindowText"), clWindowText},
        {QStringLiteral("clWindow"), clWindow},
        {QStringLiteral("clNone"), clNone},
    };
    return table;
}

}  // namespace

// Starting as None is what makes an unmatched name, or a malformed one after '#', end up as
// clNone.
TColor::TColor(const QString &name) : m_kind(None)
{
    if (name.startsWith(QLatin1Char('#'))) {
        const QColor c = QColor::fromString(name);
        if (c.isValid()) {
            m_kind = Fixed;
            // rgb() drops any alpha, so "#80FF0000" equals clRed.
            m_rgb = c.rgb();
        }
        return;
    }
    for (const NamedColour &named : namedColours())
        if (named.name == name)
            *this = named.color;
}

QString TColor::name() const
{
    for (const NamedColour &named : namedColours())
        if (named.color == *this)
            return named.name;
    // Only fixed colours get here, as the table holds clNone and every system role.
    return QColor::fromRgb(m_rgb).name().toUpper();
}

// The Active group is asked for throughout, so colours don't change when a window loses focus.
QColor TColor::resolve(const QPalette &palette) const
{
    switch (m_kind) {
    case Fixed:
        return QColor::fromRgb(m_rgb);
    case None:
        return QColor();
    case System:
        break;
    }
    switch (m_system) {
    case BtnFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case BtnShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case BtnHighlight:
        return palette.color(QPalette::Active, QPalette::Light);
    case InfoBk:
        return palette.color(QPalette::Active, QPalette::ToolTipBase);
    case WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case Window:
        return palette.color(QPalette::Active, QPalette::Base);
    }
    return QColor();
}

QColor TColor::resolve() const { return resolve(QApplication::palette()); }

// Compares only the field its kind uses; a system colour never equals a fixed one, even if both
// resolve alike.
bool TColor::operator==(const TColor &o) const
{
    if (m_kind != o.m_kind)
        return false;
    if (m_kind == Fixed)
        return m_rgb == o.m_rgb;
    return m_kind == None || m_system == o.m_system;
}
