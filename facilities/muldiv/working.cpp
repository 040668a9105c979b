/*
 * Keeps label changes in a hash under lower-cased names, beside a list of names in order of first
 * touch. The setters all go through at(), which creates a missing cell, while the readers use
 * find(), which never does, so asking about a label leaves names() unchanged.
 */
#include "facilities/muldiv/working.h"

namespace sb::muldiv {

Cell& Working::at(const QString& name) {
    const QString key = name.toLower();
    auto it = cells_.find(key);
    if (it == cells_.end()) {
        // Only a new key is listed, in the spelling first used: "Num1" followed by "num1" shares
        // one cell and appears once, as "Num1".
        order_ << name;
        it = cells_.insert(key, Cell{});
    }
    return *it;
}

void Working::put(const QString& name, const QString& text) { at(name).text = text; }
void Working::show(const QString& name, bool on) { at(name).shown = on; }
void Working::strike(const QString& name, bool on) { at(name).struck = on; }
void Working::setLeft(const QString& name, int left) { at(name).left = left; }
void Working::setHeight(const QString& name, int height) { at(name).height = height; }
void Working::setLineEnd(const QString& name, int x2) { at(name).x2 = x2; }

const Cell* Working::find(const QString& name) const {
    auto it = cells_.constFind(name.toLower());
    return it == cells_.constEnd() ? nullptr : &*it;
}

QString Working::text(const QString& name) const {
    const Cell* c = find(name);
    return c && c->text ? *c->text : QString();
}

bool Working::shown(const QString& name) const {
    const Cell* c = find(name);
    return !c || !c->shown || *c->shown;
}

bool Working::struck(const QString& name) const {
    const Cell* c = find(name);
    return c && c->struck && *c->struck;
}

} // namespace sb::muldiv
