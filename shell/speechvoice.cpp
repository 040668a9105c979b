#include "shell/speechvoice.h"

namespace sb {

// Stand-in until the speech layer lands: the screens stay silent.
void newspeechvoice() {}
void speakvoice(const QString&, int) {}

} // namespace sb
