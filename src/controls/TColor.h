#pragma once

#include <QColor>
#include <QMetaType>
#include <QPalette>
#include <QString>

// A colour as the forms name it: either a fixed RGB value or one of the
// system's colours, which is looked up in the application palette each time
// it is painted, so that clInfoBk stays the desktop's tooltip background.
class TColor
{
public:
    enum Kind { Fixed, System, None };
    enum SystemColor { BtnFace, BtnShadow, BtnHighlight, InfoBk, WindowText, Window };

    constexpr TColor() : m_kind(None) {}
    constexpr TColor(QRgb rgb) : m_kind(Fixed), m_rgb(rgb) {}
    constexpr TColor(SystemColor role) : m_kind(System), m_system(role) {}
    // "clInfoBk", "clLime", "#0000A0", "clNone"; an unknown name gives clNone.
    TColor(const QString &name);
    TColor(const char *name) : TColor(QString::fromLatin1(name)) {}

    // The name the forms write: "clInfoBk", "clNone", or "#0000A0" for a
    // fixed colour without one.
    QString name() const;

    bool isNone() const { return m_kind == None; }
    QColor resolve(const QPalette &palette) const;
    QColor resolve() const;  // against the application palette

    bool operator==(const TColor &o) const;
    bool operator!=(const TColor &o) const { return !(*this == o); }

private:
    Kind m_kind;
    QRgb m_rgb = 0;
    SystemColor m_system = BtnFace;
};

Q_DECLARE_METATYPE(TColor)

inline constexpr TColor clBlack{qRgb(0, 0, 0)};
inline constexpr TColor clWhite{qRgb(255, 255, 255)};
inline constexpr TColor clRed{qRgb(255, 0, 0)};
inline constexpr TColor clLime{qRgb(0, 255, 0)};
inline constexpr TColor clGreen{qRgb(0, 128, 0)};
inline constexpr TColor clNavy{qRgb(0, 0, 128)};
inline constexpr TColor clTeal{qRgb(0, 128, 128)};
inline constexpr TColor clGray{qRgb(128, 128, 128)};
inline constexpr TColor clSilver{qRgb(192, 192, 192)};
inline constexpr TColor clNone{};
inline constexpr TColor clBtnFace{TColor::BtnFace};
inline constexpr TColor clBtnShadow{TColor::BtnShadow};
inline constexpr TColor clBtnHighlight{TColor::BtnHighlight};
inline constexpr TColor clInfoBk{TColor::InfoBk};
inline constexpr TColor clWindowText{TColor::WindowText};
inline constexpr TColor clWindow{TColor::Window};
