#pragma once
#include "platform/screen.h"

#include <QString>
#include <span>

namespace sb {

// The menu of each level: entry k opens screens[k]; captions and pictures
// are for the tiles of the artwork.
struct MenuEntry {
    const char* screen;
    const char* caption;
    const char* emoji;
};
struct MenuLevel {
    int level;
    const char* menu; // the menu screen's name
    const char* title;
    MenuEntry entries[12];
};

const MenuLevel& menuLevel(int level); // 1..menuLevelCount()
int menuLevelCount();                 // the levels with a menu table
QString menuScreenName(int level);    // 1..9

// Where entry k stands in the grid: row 0..3, column 0..2.
void entryCell(int level, int k, int& row, int& column);

// The one design of every level menu: twelve entries with highlights, the
// level tabs, close and minimise. A menu with more to it adds its own
// controls (they lie above the entries) and its own entry actions.
class MenuForm : public Screen {
public:
    explicit MenuForm(int level, std::span<const ControlSpec> extra = {});
    void Form_Load() override;

protected:
    // An entry was clicked (after its cue): shows the entry's screen over the menu.
    virtual void entryClicked(int k);
    void paintEvent(QPaintEvent* e) override;
    int level() const { return level_; }

private:
    static std::span<const ControlSpec> controls(int level, std::span<const ControlSpec> extra);
    QPixmap highlightPicture(int k) const;
    int level_;
};

} // namespace sb
