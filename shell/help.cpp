#include "shell/screenservices.h"

#include "platform/frame.h"

namespace sb {

// Until the help screen is built, a help request shows it if it exists.
void ShowFacilityHelp(const QString&) { frame().showScreen("helpform"); }

} // namespace sb
