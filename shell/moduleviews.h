#pragma once
// Typed views over the shared module state. The slots keep their numbers,
// since sheets and screens read them from one call to the next; each family
// reaches the slots it uses through its own named view, so that no screen
// writes a slot under another family's name. A view is a few references into
// M(): make one where it is used (`state::MeasureWalk w; w.thing = 1;`).
// The role names that every screen shares stay on ModuleState: solcount,
// levelno, tipflag, digitmode, sheetval, the shuffle lists and the loops.
#include "shell/modulestate.h"

#include <cstdint>

namespace sb::state {

// A group of choice flags optflag[first .. first + count - 1]: the level,
// range and mode buttons. At most one of them is set.
//   optflag1..3   levels of the comparing, counting, drill and money screens,
//                 tballform's modes, the things screens, decimalform (1..2)
//   optflag1..10  ranges of the number screens
//   optflag5..7   canimal's levels; roundnumform's targets; balanceform 6..7
//   optflag1..4   measurementform's table groups; optflag1..5 clocktimeform
// A value type, so that a screen's design can name its group.
struct Flags {
    int first = 1;
    int count = 0; // 0: the choice is kept by the screen, not in the flags

    bool empty() const { return count <= 0; }
    // Flag k of the group (1..count); outside the group, a spare slot.
    std::int16_t& flag(int k) const {
        static std::int16_t spare = 0;
        const int slot = first + k - 1;
        if (k < 1 || k > count || slot < 1 || slot > 10) return spare = 0;
        return M().optflag[std::size_t(slot)];
    }
    // The first flag set (1-based within the group), `none` when none is.
    int chosen(int none = 1) const {
        for (int k = 1; k <= count; ++k)
            if (flag(k) == 1) return k;
        return none;
    }
    void clear() const {
        for (int k = 1; k <= count; ++k) flag(k) = 0;
    }
    void choose(int k) const {
        clear();
        if (k >= 1 && k <= count) flag(k) = 1;
    }
};

// A flag of the value block that locks the problem shown (the eggs as the
// star laid them, a solved estimate). It never quiets a mark: the star's
// answers are the facility screen's (answerByStar). A value type, so that a
// design can name it.
struct ProblemLock {
    int slot = 0; // value[slot]; 0: the screen keeps its own flag

    explicit operator bool() const { return slot > 0 && slot <= 41; }
    std::int32_t& ref() const {
        static std::int32_t spare = 0;
        return *this ? M().value[std::size_t(slot)] : (spare = 0);
    }
    bool raised() const { return *this && ref() != 0; }
    void raise() const {
        if (*this) ref() = 1;
    }
    void lower() const {
        if (*this) ref() = 0;
    }
};
// value40: pickaddnumform's eggs as the star laid them; wexerciseform's chosen item.
inline constexpr ProblemLock kCountStar{40};
// value1 as a lock on the problem shown: fractionform and the estimation screens.
inline constexpr ProblemLock kLockedProblem{1};

// A run of the value block value[first .. first + count - 1] that holds one
// number per row, kind or question of one screen. A value type.
struct Numbers {
    int first = 1;
    int count = 0;

    // Number k (1..count); outside the run, a spare slot.
    std::int32_t& at(int k) const {
        static std::int32_t spare = 0;
        const int slot = first + k - 1;
        if (k < 1 || k > count || slot < 1 || slot > 41) return spare = 0;
        return M().value[std::size_t(slot)];
    }
    void clear() const {
        for (int k = 1; k <= count; ++k) at(k) = 0;
    }
};
// The count of each kind: sortshapeform and its siblings (1..5), the sort
// screens (1..6).
inline constexpr Numbers kKindCounts{1, 6};
// The pictures of each row of pictographform (1..7).
inline constexpr Numbers kPictoRows{1, 7};
// The bar values of graphform and hgraphform (1..5).
inline constexpr Numbers kBarValues{1, 5};
// The question numbers of the four pairs of estimatemeasurementform.
inline constexpr Numbers kEstimatePicks{1, 4};
// The elephant and bear pairs of the abacus basket sheet: count, groups,
// count, groups.
inline constexpr Numbers kBasketPairs{1, 4};

// The abacus rods (tballform, addabacusform, subabacusform): rod k's value
// in value1..value9, rod 10's in value10, which is solcount.
struct AbacusRods {
    static std::int32_t& rod(int k) {
        static std::int32_t spare = 0;
        if (k < 1 || k > 10) return spare = 0;
        return M().value[std::size_t(k)];
    }
};

// Numbers kept for a sheet's SAME print beyond sheetval: optflag1..10, then
// intval1..34 (places 11..44). The month store of weekform, the fraction and
// shape sheets, and the multiple-addition sheets' addends (sheetaddend).
struct SheetStore {
    static std::int16_t& slot(int place) {
        static std::int16_t spare = 0;
        if (place >= 1 && place <= 10) return M().optflag[std::size_t(place)];
        if (place >= 11 && place <= 44) return M().intval[std::size_t(place - 10)];
        return spare = 0;
    }
};

// hmeasurment walks through the things to measure and tests their units.
struct MeasureWalk {
    std::int32_t& thing = M().value[13];       // the thing shown, 1-based
    std::int32_t& picks = M().value[1];        // units picked in the test so far
    std::int32_t& testedThing = M().value[6];  // the thing under test
    std::int32_t& testing = M().value[7];      // 1 while testing
    std::int32_t& unitsShown = M().value[8];   // units listed for the thing
    // The units listed on its sheet, textval1..5.
    static QString& unitText(int k) {
        static QString spare;
        if (k < 1 || k > 5) return spare = QString();
        return M().textval[std::size_t(k)];
    }
};

// weekdayform and weekform: where the next picked card goes.
struct OrderExam {
    std::int32_t& weekdayStep = M().value[1]; // the weekday slot to fill next
    std::int32_t& monthStep = M().value[2];   // the month slot to fill next
    std::int32_t& dayCardStep = M().value[3]; // the day-card slot to fill next
};

// The picture questions (comparethingsform, estimatemeasurementform).
struct PictureQuestion {
    std::int32_t& first = M().value[1];     // comparethingsform: the pair of slot 1
    std::int32_t& second = M().value[2];    // comparethingsform: the pair of slot 2
    std::int32_t& drawnPair = M().value[5]; // the pair drawn last
    QString& firstWord = M().textval[1];
    QString& secondWord = M().textval[2];
    QString& secondOption1 = M().textval[13];
    QString& secondOption2 = M().textval[14];
    QString& option1 = M().optiontext1;     // textval11
    QString& option2 = M().optiontext2;     // textval12
    QString& question = M().textval[41];    // estimatemeasurementform's sheet question
    QString& sheetOption1 = M().textval[42];
    QString& sheetOption2 = M().textval[43];
    QString& sheetVerdict = M().textval[49]; // "True" / "False"
    QString& compareVerdict = M().textval[59];
    // The sheets' rows: both options of row k in textval(48 + 2k) and (49 + 2k).
    static QString& rowOption(int k, int i) {
        static QString spare;
        const int slot = 48 + 2 * k + i - 1;
        if (i < 1 || i > 2 || slot < 1 || slot > 62) return spare = QString();
        return M().textval[std::size_t(slot)];
    }
    // comparethingsform's sheet: the sentence (textval 55 + k) and word (59 + k) of row k.
    static QString& rowSentence(int k) { return text(55 + k); }
    static QString& rowWord(int k) { return text(59 + k); }

private:
    static QString& text(int slot) {
        static QString spare;
        if (slot < 1 || slot > 62) return spare = QString();
        return M().textval[std::size_t(slot)];
    }
};

// currencyform: the box the next coin or note goes into.
struct CoinBoxes {
    std::int32_t& nextBox = M().value[1];
};

// The spelling screens: the difficulty and the place spoken last.
struct Spelling {
    std::int32_t& difficulty = M().levelno;   // also csenform's sentence level
    std::int32_t& spokenPlace = M().value[31];
    std::int32_t& place = M().stepcount;
};

// Level nine's menu: the worksheet its print panel prints.
struct Worksheet {
    std::int32_t& chosen = M().value[1];
};

// The estimation screens' sheet operands.
struct EstimationSheet {
    std::int16_t& first = M().intval[1];
    std::int16_t& second = M().intval[2];
};

// easymixcal's two modes: whole numbers and decimals.
struct MixModes {
    std::int16_t& numbers = M().intval[25];
    std::int16_t& decimals = M().intval[26];
};

// The things screens (subthingform, addcakeform).
struct Things {
    std::int32_t& firstCount = M().value[2];   // addcakeform: the things of each group
    std::int32_t& secondCount = M().value[3];
    std::int32_t& firstPicture = M().value[7]; // subthingform: the picture of each group
    std::int32_t& secondPicture = M().value[8];
    std::int32_t& cakeKind = M().value[14];    // addcakeform: the kind of cake shown
};

// Texts kept for a sheet's SAME print or its solution.
struct SheetTexts {
    // identifynum's link-numbers sheet: the names of its numbers, textval1..10.
    static QString& numberName(int k) {
        static QString spare;
        if (k < 1 || k > 10) return spare = QString();
        return M().textval[std::size_t(k)];
    }
    QString& tableKept = M().textval[1];      // the table screens: set once a sheet is kept
    QString& modeListing = M().textval[3];    // mmmrform's sheet: the modes
    QString& spokenWords = M().textval[22];   // the words of the number read last (readform)
};

// mmmrform: 1 while the series worked is the one the child typed.
struct OwnSeries {
    std::int32_t& typed = M().value[13];
};

} // namespace sb::state
