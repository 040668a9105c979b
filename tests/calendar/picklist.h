#pragma once
// Picks an item of a drop-down list the way a child does: opens the list
// and clicks the item in it. False when the list or the item is not there.
#include "platform/control.h"
#include "tests/support/harness.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace sbt {

inline bool pickFromList(const sb::Ctl& combo, const QString& item) {
    auto* cb = qobject_cast<QComboBox*>(combo.widget());
    if (!cb || !reachable(combo)) return false;
    const int i = cb->findText(item, Qt::MatchExactly);
    if (i < 0) return false;
    cb->showPopup();
    QAbstractItemView* view = cb->view();
    const QModelIndex index = view->model()->index(i, cb->modelColumn());
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    return !view->isVisible();
}

} // namespace sbt
