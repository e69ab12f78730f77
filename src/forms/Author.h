#pragma once

#include <QStringView>

// Who wrote the lesson, and where students write to. The presentation
// page's author box and its mail link both read these, so they cannot
// disagree.
namespace Author {

inline constexpr QStringView Name = u"L'équipe Veltrano";
inline constexpr QStringView Email = u"veltrano@example.org";

}  // namespace Author
