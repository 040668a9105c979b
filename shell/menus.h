#pragma once
#include <QString>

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

} // namespace sb
