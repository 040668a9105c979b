#pragma once
#include <QString>

namespace sb {

// The program folder: where the executable lies, with the media beside it.
QString programFolder();
// Tests point the program at another folder (the build root).
void setProgramFolder(const QString& folder);

// Resolves a name relative to the program folder ("\wave\start.wav",
// "/images/que1.gif") to an existing file, matching every path component
// without regard to case. Returns an empty string when nothing matches.
QString resolveMediaPath(const QString& relativeName);

} // namespace sb
