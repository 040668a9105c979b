#pragma once
#include "platform/mark.h"

#include <QPixmap>
#include <QString>
#include <optional>

namespace sb {

// Loads a picture (JPEG, GIF, PNG) named relative to the program folder;
// "/" or "\" separate folders and letter case does not matter.
// Returns a null pixmap when there is no such picture. Each picture is
// decoded once; later loads share it.
QPixmap LoadScreenPicture(const QString& relativeName);

// Starts decoding the picture on a worker thread, so that a screen that is
// still being built finds it ready when it loads it. Does nothing for a
// picture that is already decoded, on its way, or missing.
void PrefetchScreenPicture(const QString& relativeName);

// The marks' picture files ("que1.gif", "true1.gif", "false1.gif"), beside
// the program or in its images folder.
QString markPictureFile(Mark m);
// The mark a picture name shows ("/images/True1.gif": right), if it names one.
std::optional<Mark> markOfPicture(const QString& relativeName);

} // namespace sb
