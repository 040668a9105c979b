#pragma once

namespace sb {

// Maps the families the designs name (Arial, Verdana, Tahoma, ...) to the
// free fonts with the same metrics that we ship with. Safe to call often.
void installFontSubstitutions();

} // namespace sb
