#pragma once
// The two-option picture question screen that "COMPARE BY SIZE" and
// "ESTIMATE MEASUREMENT" share: question slots (pictures, question line, two
// option labels over their backgrounds, pointer highlights, an answer mark)
// and the option clicks, on the shared facility screen (money heading with
// the tool strip of refresh, print and star, the picture frame buttons, the
// print panel with NEW, SAME, EXERCISE and SOLUTION).
//
// A screen gives a PictureQuestionLayout (names, places, texts, the folder of
// its marking pictures) and the few operations that differ: its draw
// (getque), how a caption is judged, and its two sheets
// (exerciseSheet, solutionSheet).
#include "platform/recordset.h"
#include "shell/facility.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace sb::picturequestion {

using facility::Box;

// One question slot K: lblqueK, iqK(1..), lqKback(1, 2), lqKa(1, 2), two
// highlight shapes and iansK.
struct SlotPlaces {
    Box question;
    std::vector<Box> pictures;
    Box back[2];
    Box option[2];
    Box highlight[2];
    Box mark;
};

struct PictureQuestionLayout {
    const char* name = "";
    const char* title = "";
    const char* helpTitle = "";
    const char* instruction = "";    // Label6, fixed
    Box instructionPlace;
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

// The shared parts of a layout's screen, made once per layout and kept for the run.
const facility::Design& layoutDesign(const PictureQuestionLayout& l);

class PictureQuestionScreen : public facility::FacilityScreen {
public:
    explicit PictureQuestionScreen(const PictureQuestionLayout& l);

    // The new-question draw: load and refresh.
    virtual void getque() = 0;

protected:
    // Whether an option caption is right for the question that slot k shows.
    virtual bool isRight(int slot, const QString& caption) const = 0;

    // Every slot unanswered: backgrounds empty, options enabled, marks "/images/que1.gif".
    void resetSlots();
    // Shows one question in slot k: its pictures, question line and the two option captions.
    void showQuestion(int slot, const QStringList& pictures, const QString& question, const QString& option1,
                      const QString& option2);
    Ctl option(int slot, int i) const;
    Ctl background(int slot, int i) const;
    Ctl mark(int slot) const;

private:
    void bind() override;
    void start() override;
    void refreshClicked() override { getque(); }
    void starToolClicked(int) override;
    void option_Click(int slot, int i);
    void option_MouseMove(int slot, int i);
    void hideHighlights();
    // c1tip .. c4tip: the tip picture behind the first option of the slot
    // whose caption is right (option 1 tried first); nothing when neither is.
    void ctip(int slot);

    const PictureQuestionLayout& layout_;
};

// The record set both sheets print from: one field "Field1", one record
// "HELLO", so that the detail band prints once.
RecordSet helloRecordSet();

} // namespace sb::picturequestion
