#pragma once
// The level-nine menu: the shell's menu design with the English worksheets.
#include "facilities/english/wordlists.h"
#include "shell/menus.h"

#include <QStringList>
#include <array>
#include <span>

namespace sb::english {

class facilityl9form : public MenuForm {
  public:
    facilityl9form();
    void Form_Load() override;
    static QStringList panelTexts(); // what the bonus panel's picture says

    // The menu's own lists, filled when it loads.
    std::array<QStringList, 3> sentences; // EasySentences, MediumSentences, HardSentences
    std::span<const PictureWord> WordPictures;

  protected:
    void entryClicked(int k) override;

  private:
    void printPanelWorksheet(int level);
};

} // namespace sb::english
