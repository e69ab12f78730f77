#pragma once

#include <QString>

// What a teacher says reading a page's symbols aloud: "E-" is "E moins",
// "3R/2" "3 R sur 2", "kΩ" "kilo-ohms", a value's "V" "volts". A speech
// synthesizer says none of them right from the symbols (the hyphen is
// silent, the bar dropped, "Ω" read as a Greek letter), so the words a
// reader is handed are these, in the program's language.
namespace Spoken {

QString words(const QString &shown);

}  // namespace Spoken
