#pragma once
#include <QPixmap>
#include <QString>

namespace sb {

// Loads a picture (JPEG, GIF, PNG) named relative to the program folder;
// "/" or "\" separate folders and letter case does not matter.
// Returns a null pixmap when there is no such picture.
QPixmap LoadScreenPicture(const QString& relativeName);

} // namespace sb
