#pragma once

#include <QCoreApplication>
#include <QStringView>

// Who wrote the lesson, and where students write to. The presentation
// page's author box and its mail link both read these, so they cannot
// disagree.
namespace Author {

//: Who wrote the lesson, named in the presentation page's author box
inline constexpr const char *NameSource = QT_TRANSLATE_NOOP("Author", "L'équipe Veltrano");
inline QString name() { return QCoreApplication::translate("Author", NameSource); }
inline constexpr QStringView Email = u"veltrano@example.org";
inline constexpr QStringView Version = u"1.0";

}  // namespace Author
