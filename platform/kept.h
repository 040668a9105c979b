#pragma once

#include <map>
#include <memory>
#include <type_traits>

namespace sb {

// What make() gives, made on first use and kept for the run: screens hold
// their tables and designs by address, so these must outlive every screen.
// Each call site keeps its own (each lambda is a type of its own).
template <class Make>
const std::invoke_result_t<Make>& keptOnce(Make make) {
    static const std::invoke_result_t<Make> kept = make();
    return kept;
}

// The same, made once per key.
template <class T, class Key, class Make>
const T& keptOnce(const Key& key, Make make) {
    static std::map<Key, std::unique_ptr<T>> kept;
    auto& p = kept[key];
    if (!p) p = std::make_unique<T>(make());
    return *p;
}

} // namespace sb
