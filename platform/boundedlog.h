#pragma once
// The logs tests read (cues, speech, previews) keep only their latest entries,
// so a long session of the shipped program does not grow them for ever.
#include <QList>

namespace sb {

inline constexpr qsizetype kLogLimit = 1000;

template <typename T>
void appendBounded(QList<T>& log, T entry) {
    if (log.size() >= kLogLimit) log.remove(0, log.size() - kLogLimit + 1);
    log.append(std::move(entry));
}

} // namespace sb
