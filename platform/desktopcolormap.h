#pragma once

namespace sb {

// On an X11 desktop every window of the program draws with the desktop's own
// colormap. Qt gives its windows a private colormap of the same visual; a
// desktop without a window manager never installs it, and tools that read
// the screen through colormaps (xwd captures among them) then see pop-up
// lists, dialogs and message boxes as black rectangles.
void useDesktopColormap();

} // namespace sb
