#pragma once

namespace sb {

// The mark beside an answer: none yet (the question mark), right or wrong.
// Logic judges an answer into one; the screens show it.
enum class Mark { Empty, Right, Wrong };

} // namespace sb
