#pragma once
// The two-option picture question screen that "COMPARE BY SIZE" and
// "ESTIMATE MEASUREMENT" share: question slots (pictures, question line, two
// option labels over their backgrounds, pointer highlights, an answer mark),
// the option clicks, the star button with its tip routines, refresh, the
// frame buttons and the print panel with NEW, SAME, EXERCISE and SOLUTION.
//
// A screen gives a PictureOptionsDesign (names, places, texts, the folder of
// its marking pictures) and the few operations that differ: its draw, how a
// caption is judged, and its two prints.
#include "platform/control.h"
#include "platform/recordset.h"
#include "platform/report.h"
#include "platform/screen.h"

#include <QString>
#include <vector>

namespace sb::pictureoptions {

struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

// One question slot K: lblqueK, iqK(1..), lqKback(1, 2), lqKa(1, 2), two
// highlight shapes and iansK.
struct SlotPlaces {
    Place question;
    std::vector<Place> pictures;
    Place back[2];
    Place option[2];
    Place highlight[2];
    Place mark;
};

struct PictureOptionsDesign {
    const char* name = "";
    const char* title = "";
    const char* helpTitle = "";
    const char* instruction = "";    // Label6, fixed
    Place instructionPlace;
    std::vector<SlotPlaces> questionSlots;
    double questionPt = 11.25;       // the question lines (Arial bold, dark red)
    double optionPt = 9.75;          // the option labels (Verdana bold)
    bool stretchPictures = true;     // false: a picture shows at its own size
    const char* markFolder = "";     // "/ameasurement/": ctimage.jpg, cfimage.jpg
    const char* tipPicture = "";     // "/ameasurement/amimage.jpg"
    int chosenCaption = 15;          // textval that keeps the caption clicked last
    int panelLeft = 5880;            // picpoption
    int accent = 0;
    const char* leftEmoji = "";      // the pictures beside the title
    const char* rightEmoji = "";
};

class PictureOptionsScreen : public Screen {
public:
    explicit PictureOptionsScreen(const PictureOptionsDesign& d);
    void Form_Load() override;

    int slotCount() const { return int(design_.questionSlots.size()); }
    // The new-question draw: Load and refresh.
    virtual void getque() = 0;

protected:
    // Whether an option caption is right for the question that slot k shows.
    virtual bool isRight(int slot, const QString& caption) const = 0;
    // The exercise sheet (NEW draws, SAME reprints the stored sheet) and its solution.
    virtual Report exerciseSheet(bool drawNew) = 0;
    virtual Report solutionSheet() = 0;

    // Every slot unanswered: backgrounds empty, options enabled, marks "/images/que1.gif".
    void resetSlots();
    // Shows one question in slot k: its pictures, question line and the two option captions.
    void showQuestion(int slot, const QStringList& pictures, const QString& question, const QString& option1,
                      const QString& option2);
    Ctl option(int slot, int i) const;
    Ctl background(int slot, int i) const;
    Ctl mark(int slot) const;

private:
    void option_Click(int slot, int i);
    void option_MouseMove(int slot, int i);
    void lbltip_Click();
    // c1tip .. c4tip: the tip picture behind the first option of the slot
    // whose caption is right (option 1 tried first); nothing when neither is.
    void ctip(int slot);
    void lblprint_Click();
    void lblexercise_Click();
    void lblsolution_Click();

    const PictureOptionsDesign& design_;
};

// The controls and the artwork of a design (for the screen and for tests).
std::vector<ControlSpec> composeControls(const PictureOptionsDesign& d);
std::vector<ArtItem> composeArt(const PictureOptionsDesign& d);

} // namespace sb::pictureoptions

namespace sb::pictureoptions {
// The record set both sheets print from: one field "Field1", one record
// "HELLO", so that the detail band prints once.
RecordSet helloRecordSet();
} // namespace sb::pictureoptions
