#pragma once

namespace sb {

// Start-up of the frame window `qelform`: its fixed place and size, its
// title and icon, then the welcome screen `mainform` over it.
void startProgram();

} // namespace sb
