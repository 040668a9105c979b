// The English level's fixed vocabulary: the three graded word lists, the
// menu's picture table and the picture spelling screen's three lists.
#include "facilities/english/wordlists.h"

#include "shell/modulestate.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

namespace sb::english {

namespace {

// clang-format off
const char* const kEasyWords[] = {
    "GO", "OF", "NO", "MY", "AS", "TO", "IT", "IN", "ON", "HE",
    "ME", "IF", "AT", "DO", "AM", "WE", "UP", "SUN", "SON", "PEN",
    "JAM", "OAT", "GAS", "FAR", "LOW", "SIT", "OWN", "RUB", "FIX", "WAS",
    "DAY", "WET", "WHY", "THE", "SEE", "SAY", "OLD", "NOT", "NEW", "MAN",
    "HIS", "SUM", "WHO", "WAY", "SEA", "KEY", "HAT", "FAT", "DRY", "ARM",
    "MIX", "JUG", "JOB", "AIR", "OUR", "HAS", "FOR", "BAT", "DIG", "FAN",
    "FEW", "OIL", "FOX", "HIM", "NOW", "NET", "MAP", "SKY", "HOW", "ASK",
    "MOM", "GET", "YOU", "BOY", "BUS", "CAR", "CAT", "COW", "YES", "BAD",
    "LEG", "AND", "ALL", "DOG", "AGE", "ADD", "PUT", "JOY", "ICE", "HOT",
    "DAD", "BUY", "HER", "EAT", "RED", "RUN", "SET", "EAR", "CUT", "SIR",
    "BIG", "USE", "BOX", "PIG", "BAG", "TOY", "TOP", "OUT",
};

// 191 words of four letters each. KING stands at places 36 and 48 and WISH at 51 and 136, so a
// place identifies an entry but a word does not. Adding or removing a word also changes the size
// that MediumWords must have.
const char* const kMediumWords[] = {
    "LAKE", "TRUE", "NEED", "MORE", "HOPE", "HOLY", "FOOD", "DATE", "EXAM", "COPY",
    "FREE", "FILL", "DROP", "DOWN", "LAST", "LIST", "LEFT", "KITE", "HEAR", "BACK",
    "BAKE", "HOLD", "BOTH", "BLUE", "SHOP", "FEAR", "BEND", "EYES", "BELT", "SING",
    "MIND", "WITH", "DEEP", "DARK", "SNOW", "KING", "SOME", "HAIR", "DRAW", "KNEE",
    "RIDE", "HAVE", "REAL", "FAKE", "FAIL", "EACH", "FIND", "KING", "SONG", "JOIN",
    "WISH", "CAKE", "ROOM", "MOON", "FEEL", "LESS", "WHAT", "COLD", "SOON", "LONG",
    "BOOK", "NICE", "HAND", "FOOT", "NECK", "NOSE", "CALL", "KEEP", "JUMP", "HOME",
    "SLOW", "HERE", "BELL", "BIKE", "OVER", "GATE", "PASS", "FAST", "THAT", "LOOK",
    "MAKE", "EASY", "NAME", "CITY", "OPEN", "READ", "WANT", "TAKE", "FALL", "THIS",
    "TIME", "WAIT", "YOUR", "PUSH", "PULL", "LIFT", "STOP", "BIRD", "SHOW", "GIVE",
    "GOOD", "WORK", "STAR", "TALL", "TELL", "FROM", "BEST", "COME", "MEET", "SEND",
    "SIDE", "GROW", "FULL", "KNOW", "HARD", "NEAR", "WEEK", "TREE", "GAME", "PLAY",
    "WALK", "HELP", "FACE", "BOAT", "GIRL", "PINK", "IDEA", "WORD", "YEAR", "CARE",
    "LIKE", "ROAD", "BODY", "FIRE", "SALE", "WISH", "AWAY", "HALL", "HEAD", "FOLD",
    "PICK", "BITE", "LINE", "RISE", "SAFE", "SAND", "HIGH", "LAND", "WILL", "FEED",
    "BLOW", "SAVE", "TOUR", "LION", "WOOD", "VIEW", "TOWN", "TEST", "TEAM", "PARK",
    "ONLY", "RUSH", "LOVE", "RING", "WING", "SHUT", "BUMP", "SUIT", "DISH", "LIPS",
    "NAIL", "CHIN", "HURT", "WHEN", "AREA", "MALL", "BORN", "DEAR", "NEXT", "HEAT",
    "ROPE", "WIPE", "SHIP", "DEEM", "WELL", "THEM", "PAGE", "POND", "NEWS", "LATE",
    "ROCK",
};

// 203 words of five to ten letters, in no order of length. EARTH stands at places 179 and 199, so
// a search by word would find only the first of them.
const char* const kHardWords[] = {
    "THERE", "SHAPE", "FRUIT", "HEAVY", "LEAVE", "ALONE", "ROUND", "LIGHT", "START", "EMPTY",
    "DRINK", "WATER", "MONTH", "CLEAR", "SHINE", "PRICE", "TIGER", "SWEET", "BRIGHT", "SISTER",
    "PURPLE", "COOLER", "SUMMER", "SPRING", "CRAYON", "FOLLOW", "PLANET", "COLOUR", "CREATE", "CIRCLE",
    "PYTHON", "JACKET", "POLICE", "SECOND", "FINGER", "MATTER", "REPAIR", "RECENT", "LAPTOP", "DECIDE",
    "SEARCH", "PRINCE", "GRAPES", "LIQUID", "WINTER", "BEHIND", "STRING", "MINUTE", "PAPAYA", "HEATER",
    "BITTER", "ROCKET", "TRAVEL", "DURING", "REASON", "YELLOW", "BANANA", "FLOWER", "REMOVE", "NUMBER",
    "HANDLE", "PENCIL", "ORANGE", "BOTTLE", "MOTHER", "ANSWER", "PLEASE", "NORMAL", "SCHOOL", "LISTEN",
    "PEOPLE", "GARDEN", "DOCTOR", "REMIND", "STUDENT", "CLINIC", "LEOPARD", "PICTURE", "DRAWING", "MEASURE",
    "TEACHER", "VEHICLE", "REPLACE", "RECEIVE", "MORNING", "EVENING", "POPULAR", "ADDRESS", "KITCHEN", "CONTACT",
    "BROTHER", "CORRECT", "MESSAGE", "DISCOUNT", "QUESTION", "VACATION", "HOSPITAL", "MEDICINE", "COMPUTER", "SHOULDER",
    "CELEBRATE", "VEGETABLE", "AIRPLANE", "AMBULANCE", "PINEAPPLE", "AFTERNOON", "STRAWBERRY", "GREEN", "HOUSE", "MONEY",
    "SLEEP", "TABLE", "TASTE", "PAINT", "THINK", "THIGH", "PEACH", "ERASE", "TASTY", "QUEEN",
    "SHOES", "THROW", "STICK", "SOUND", "BIRTH", "HORSE", "CLOUD", "RIGHT", "READY", "BRING",
    "LEARN", "THUMB", "TEACH", "CHALK", "BLACK", "CROSS", "GLASS", "PLATE", "CHICK", "BRAIN",
    "CHAIR", "SPEAK", "WORLD", "SPACE", "WOULD", "PLANT", "HYENA", "BREAK", "WHERE", "BLINK",
    "OCEAN", "QUITE", "CLOSE", "WRONG", "WRITE", "STORY", "APPLE", "TOTAL", "MANGO", "PARTY",
    "WAIST", "SHORT", "STOVE", "VOICE", "DRESS", "POINT", "TOWEL", "CLOTH", "MIGHT", "SPOON",
    "STONE", "SWING", "SLIDE", "ELBOW", "FRONT", "RIVER", "COULD", "SHIRT", "EARTH", "FALSE",
    "SMALL", "STAND", "TOUCH", "MOUTH", "VISIT", "WHITE", "SNAKE", "PLACE", "NIGHT", "ENJOY",
    "CATCH", "PHONE", "PIECE", "BELOW", "AFTER", "FIRST", "CLASS", "BEGIN", "EARTH", "BLANK",
    "DANCE", "TRUCK", "THOSE",
};

// Each word with the name of its picture below "/spelimg/", without ".jpg".
// No picture stands twice, so a sheet of six never shows one twice.
const PictureWord kWordPictures[] = {
    {"BUS", "bus"}, {"BOX", "box"}, {"SUN", "sun"}, {"BOAT", "boat"}, {"EAT", "eat"},
    {"GIFT", "gift"}, {"RUN", "run"}, {"WALK", "walk"}, {"DOG", "dog"}, {"CAT", "cat"},
    {"BALL", "ball"}, {"BOY", "boy"}, {"GIRL", "girl"}, {"BOOK", "book"}, {"PLAY", "play"},
    {"TOY", "toy"}, {"DAD", "dad"}, {"MOM", "mom"}, {"FUN", "fun"}, {"COLD", "cold"},
    {"HOT", "hot"}, {"GO", "go"}, {"STOP", "stop"}, {"BAG", "bag"}, {"KID", "kid"},
    {"BABY", "baby"}, {"CAKE", "cake"}, {"CAR", "car"}, {"BANANA", "banana"}, {"FRUIT", "fruit"},
    {"APPLE", "apple"}, {"STAR", "star"}, {"TREE", "tree"}, {"FLOWER", "flower"}, {"PLANT", "plant"},
    {"DRINK", "drink"}, {"NIGHT", "night"}, {"BIRD", "bird"}, {"JUMP", "jump"}, {"HAPPY", "happy"},
    {"SAD", "sad"}, {"EAR", "ear"}, {"PULL", "pull"}, {"KEY", "key"}, {"HOME", "home"},
    {"LOCK", "lock"}, {"PEN", "pen"}, {"KITE", "kite"}, {"FIRE", "fire"}, {"SCHOOL", "school"},
    {"RAIN", "rain"}, {"BIKE", "bike"}, {"READ", "read"}, {"SKY", "sky"}, {"LOOK", "look"},
    {"COOK", "cook"}, {"MAN", "man"}, {"WOMAN", "woman"}, {"FAMILY", "family"}, {"FISH", "fish"},
    {"ROAD", "road"}, {"DIG", "dig"}, {"DAY", "day"}, {"WET", "wet"}, {"BATH", "bath"},
    {"EYE", "eye"}, {"THUMB", "thumb"}, {"FINGER", "finger"}, {"MOUTH", "mouth"}, {"FACE", "face"},
    {"NOSE", "nose"}, {"TONGUE", "tongue"}, {"HAND", "hand"}, {"LEG", "leg"}, {"HAIR", "hair"},
    {"RAINBOW", "rainbow"}, {"PLANE", "plane"}, {"ROCKET", "rocket"}, {"BUTTERFLY", "butterfly"}, {"LION", "lion"},
    {"TIGER", "tiger"}, {"BALLOON", "balloon"}, {"LIFT", "lift"}, {"PENCIL", "pencil"}, {"TEACHER", "teacher"},
    {"TEACH", "teach"}, {"STUDENT", "student"}, {"UMBRELLA", "umbrella"}, {"WRITE", "write"}, {"LISTEN", "listen"},
    {"SPEAK", "speak"}, {"CRY", "cry"}, {"LAUGH", "LAUGH"}, {"ANGRY", "ANGRY"}, {"SCARE", "scare"},
    {"CLOUD", "cloud"}, {"BROTHER", "brother"}, {"SISTER", "sister"}, {"THROW", "throw"}, {"PUSH", "push"},
    {"CLEAN", "clean"}, {"MASK", "mask"}, {"CLOSE", "close"}, {"OPEN", "open"}, {"CROWN", "crown"},
    {"HOLD", "hold"}, {"WIN", "win"}, {"BAKE", "bake"}, {"DRIVE", "drive"}, {"SIT", "sit"},
    {"STAND", "stand"}, {"GROUP", "group"}, {"SLEEP", "sleep"}, {"TALK", "talk"}, {"HELP", "help"},
    {"WINDOW", "window"}, {"DOOR", "door"}, {"TRAIN", "train"}, {"ICE", "ice"}, {"WHEEL", "wheel"},
    {"BRAIN", "brain"}, {"TOOTH", "tooth"}, {"BULB", "bulb"}, {"WORK", "work"}, {"THINK", "think"},
    {"COMPASS", "compass"}, {"ARROW", "arrow"}, {"CHAIR", "chair"}, {"DRAW", "draw"}, {"FIND", "find"},
    {"FROG", "frog"}, {"RACE", "race"}, {"SHOW", "show"}, {"BELL", "bell"}, {"TRUCK", "truck"},
    {"PIZZA", "pizza"}, {"TOMATO", "tomato"}, {"POTATO", "potato"}, {"MUSHROOM", "mushroom"}, {"DINOSAUR", "dinosaur"},
    {"CLOCK", "clock"}, {"LEMON", "lemon"}, {"PEAR", "pear"}, {"BREAD", "bread"}, {"HONEY", "honey"},
    {"CUP", "cup"}, {"KNIFE", "knife"}, {"FORK", "fork"}, {"SPOON", "spoon"}, {"CHEESE", "cheese"},
    {"CHERRY", "cherry"}, {"STRAWBERRY", "strawberry"}, {"CUPCAKE", "cupcake"}, {"CAP", "cap"}, {"HAT", "hat"},
    {"ERASER", "eraser"}, {"SCISSORS", "scissors"}, {"SHARPENER", "sharpener"}, {"BOTTLE", "bottle"}, {"EAGLE", "eagle"},
    {"WOLF", "wolf"}, {"SQUIRREL", "squirrel"}, {"PEACOCK", "peacock"}, {"HANG", "hang"}, {"LADYBUG", "ladybug"},
    {"MONKEY", "monkey"}, {"RHINO", "rhino"}, {"BULL", "bull"}, {"COCONUT", "coconut"}, {"DEER", "deer"},
    {"ROSE", "rose"}, {"SNAIL", "snail"}, {"LIZARD", "lizard"}, {"PARROT", "parrot"}, {"RAT", "rat"},
    {"FOX", "fox"}, {"OSTRICH", "ostrich"}, {"WHALE", "whale"}, {"GOAT", "goat"}, {"HONEYBEE", "honeybee"},
    {"WASP", "wasp"}, {"ANT", "ant"}, {"MOUSE", "mouse"}, {"HEN", "hen"}, {"CAMEL", "camel"},
    {"OCTOPUS", "octopus"}, {"DONKEY", "donkey"}, {"SHEEP", "sheep"}, {"RABBIT", "rabbit"}, {"CROCODILE", "crocodile"},
    {"SNAKE", "snake"}, {"PENGUIN", "penguin"}, {"FLAMINGO", "flamingo"}, {"BEAR", "bear"}, {"PIG", "pig"},
    {"DOLPHIN", "dolphin"}, {"KANGAROO", "kangaroo"}, {"PIGEON", "pigeon"}, {"TORTOISE", "tortoise"}, {"HIPPO", "hippo"},
    {"GIRAFFE", "giraffe"}, {"DUCK", "duck"}, {"COW", "cow"}, {"LEOPARD", "leopard"}, {"BAT", "bat"},
    {"OWL", "owl"}, {"ROOSTER", "rooster"}, {"HORSE", "horse"}, {"ZEBRA", "zebra"}, {"ELEPHANT", "elephant"},
};

// The picture screen's easy words before filtering, 57 pairs. They are graded apart from
// kEasyWords: BOAT stands in the medium word list and GIFT in none of the three. Twenty of them
// are also in kNotNamedByAPicture, which leaves 37 to be asked.
const PictureWord kEasyPictureWords[] = {
    {"BUS", "bus"}, {"BOX", "box"}, {"SUN", "sun"}, {"BOAT", "boat"}, {"EAT", "eat"},
    {"GIFT", "gift"}, {"RUN", "run"}, {"WALK", "walk"}, {"DOG", "dog"}, {"CAT", "cat"},
    {"BALL", "ball"}, {"BOY", "boy"}, {"GIRL", "girl"}, {"BOOK", "book"}, {"PLAY", "play"},
    {"TOY", "toy"}, {"DAD", "dad"}, {"MOM", "mom"}, {"FUN", "fun"}, {"COLD", "cold"},
    {"HOT", "hot"}, {"GO", "go"}, {"STOP", "stop"}, {"BAG", "bag"}, {"KID", "kid"},
    {"BABY", "baby"}, {"CAKE", "cake"}, {"CAR", "car"}, {"COW", "cow"}, {"PIG", "pig"},
    {"HEN", "hen"}, {"ANT", "ant"}, {"FOX", "fox"}, {"RAT", "rat"}, {"ROSE", "rose"},
    {"HAT", "hat"}, {"CAP", "cap"}, {"CUP", "cup"}, {"BELL", "bell"}, {"ICE", "ice"},
    {"HELP", "help"}, {"SIT", "sit"}, {"STAND", "stand"}, {"WIN", "win"}, {"TALK", "talk"},
    {"SLEEP", "sleep"}, {"BAKE", "bake"}, {"HOLD", "hold"}, {"OPEN", "open"}, {"CLOSE", "close"},
    {"CLEAN", "clean"}, {"PUSH", "push"}, {"FIND", "find"}, {"DRAW", "draw"}, {"SHOW", "show"},
    {"CHAIR", "chair"}, {"FROG", "frog"},
};

// 63 pairs, of which 54 remain after filtering. The colours (RED, GREEN, PINK and so on) have no
// entry in kWordPictures, so this list cannot be taken for a selection from that table; each pair
// carries its own picture name.
const PictureWord kMediumPictureWords[] = {
    {"BANANA", "banana"}, {"FRUIT", "fruit"}, {"APPLE", "apple"}, {"STAR", "star"}, {"TREE", "tree"},
    {"FLOWER", "flower"}, {"PLANT", "plant"}, {"DRINK", "drink"}, {"NIGHT", "night"}, {"BIRD", "bird"},
    {"JUMP", "jump"}, {"HAPPY", "happy"}, {"SAD", "sad"}, {"EAR", "ear"}, {"PULL", "pull"},
    {"KEY", "key"}, {"HOME", "home"}, {"LOCK", "lock"}, {"PEN", "pen"}, {"KITE", "kite"},
    {"FIRE", "fire"}, {"SCHOOL", "school"}, {"RED", "red"}, {"GREEN", "green"}, {"PINK", "pink"},
    {"BLUE", "blue"}, {"PURPLE", "purple"}, {"BLACK", "black"}, {"YELLOW", "yellow"}, {"RAIN", "rain"},
    {"BIKE", "bike"}, {"READ", "read"}, {"SKY", "sky"}, {"LOOK", "look"}, {"COOK", "cook"},
    {"MAN", "man"}, {"WOMAN", "woman"}, {"FAMILY", "family"}, {"FISH", "fish"}, {"ROAD", "road"},
    {"DIG", "dig"}, {"DAY", "day"}, {"WET", "wet"}, {"BATH", "bath"}, {"EYE", "eye"},
    {"THUMB", "thumb"}, {"FINGER", "finger"}, {"MOUTH", "mouth"}, {"FACE", "face"}, {"NOSE", "nose"},
    {"TONGUE", "tongue"}, {"HAND", "hand"}, {"LEG", "leg"}, {"HAIR", "hair"}, {"HANG", "hang"},
    {"BOTTLE", "bottle"}, {"CUPCAKE", "cupcake"}, {"POTATO", "potato"}, {"TOMATO", "tomato"}, {"THINK", "think"},
    {"WORK", "work"}, {"DOOR", "door"}, {"WINDOW", "window"},
};

// 95 pairs, of which 85 remain after filtering. STAND is in the easy list too, so the levels may
// share a word. LAUGH and ANGRY keep capitals in the second column because picturePath copies that
// name unchanged into the path.
const PictureWord kHardPictureWords[] = {
    {"RAINBOW", "rainbow"}, {"PLANE", "plane"}, {"ROCKET", "rocket"}, {"BUTTERFLY", "butterfly"}, {"LION", "lion"},
    {"TIGER", "tiger"}, {"BALLOON", "balloon"}, {"LIFT", "lift"}, {"PENCIL", "pencil"}, {"TEACHER", "teacher"},
    {"TEACH", "teach"}, {"STUDENT", "student"}, {"UMBRELLA", "umbrella"}, {"WRITE", "write"}, {"LISTEN", "listen"},
    {"SPEAK", "speak"}, {"CRY", "cry"}, {"LAUGH", "LAUGH"}, {"ANGRY", "ANGRY"}, {"SCARE", "scare"},
    {"CLOUD", "cloud"}, {"BROTHER", "brother"}, {"SISTER", "sister"}, {"THROW", "throw"}, {"ELEPHANT", "elephant"},
    {"ZEBRA", "zebra"}, {"HORSE", "horse"}, {"OWL", "owl"}, {"BAT", "bat"}, {"LEOPARD", "leopard"},
    {"ROOSTER", "rooster"}, {"CROCODILE", "crocodile"}, {"GIRAFFE", "giraffe"}, {"HIPPO", "hippo"}, {"TORTOISE", "tortoise"},
    {"PIGEON", "pigeon"}, {"KANGAROO", "kangaroo"}, {"DOLPHIN", "dolphin"}, {"BEAR", "bear"}, {"FLAMINGO", "flamingo"},
    {"PENGUIN", "penguin"}, {"SNAKE", "snake"}, {"RABBIT", "rabbit"}, {"SHEEP", "sheep"}, {"DONKEY", "donkey"},
    {"OCTOPUS", "octopus"}, {"CAMEL", "camel"}, {"DEER", "deer"}, {"MOUSE", "mouse"}, {"WASP", "wasp"},
    {"HONEYBEE", "honeybee"}, {"GOAT", "goat"}, {"RHINO", "rhino"}, {"WHALE", "whale"}, {"OSTRICH", "ostrich"},
    {"PARROT", "parrot"}, {"LIZARD", "lizard"}, {"SNAIL", "snail"}, {"COCONUT", "coconut"}, {"BULL", "bull"},
    {"MONKEY", "monkey"}, {"LADYBUG", "ladybug"}, {"PEACOCK", "peacock"}, {"SQUIRREL", "squirrel"}, {"WOLF", "wolf"},
    {"EAGLE", "eagle"}, {"SHARPENER", "sharpener"}, {"SCISSORS", "scissors"}, {"ERASER", "eraser"}, {"STRAWBERRY", "strawberry"},
    {"CHERRY", "cherry"}, {"SPOON", "spoon"}, {"FORK", "fork"}, {"HONEY", "honey"}, {"KNIFE", "knife"},
    {"BREAD", "bread"}, {"PEAR", "pear"}, {"LEMON", "lemon"}, {"CLOCK", "clock"}, {"DINOSAUR", "dinosaur"},
    {"MUSHROOM", "mushroom"}, {"PIZZA", "pizza"}, {"TRUCK", "truck"}, {"ARROW", "arrow"}, {"COMPASS", "compass"},
    {"BULB", "bulb"}, {"TOOTH", "tooth"}, {"BRAIN", "brain"}, {"WHEEL", "wheel"}, {"GROUP", "group"},
    {"STAND", "stand"}, {"DRIVE", "drive"}, {"CROWN", "crown"}, {"MASK", "mask"}, {"RACE", "race"},
};
// clang-format on

// Words whose picture a child of six to ten calls by another word, or that
// no picture names alone: the picture screen never asks them and the picture
// worksheet never draws them; the copy and listen screens keep them.
// clang-format off
const char* const kNotNamedByAPicture[] = {
    // Too like the picture of another word (BOY, GIFT, GREEN, HONEYBEE, MOUSE, ROOSTER, HAPPY).
    "KID", "HOLD", "GO", "WASP", "RAT", "HEN", "FACE",
    // Drawn as another spelling word (HOUSE, EYES, SLIDE, CRAYON, PICTURE, DOOR, WATER, LIPS, SHUT, PEOPLE, CAR).
    "HOME", "LOOK", "PLAY", "DRAW", "SHOW", "OPEN", "WET", "MOUTH", "CLOSE", "GROUP", "RACE", "DRIVE",
    // Named by what is drawn: a broom, a pickaxe, a magnifying glass, a roller coaster, headphones,
    // a trophy, a pie, a burger, a sled, a hook, a builder, a graduate, a lift sign, an SOS sign.
    "CLEAN", "DIG", "FIND", "FUN", "LISTEN", "WIN", "BAKE", "EAT", "PULL", "HANG", "WORK", "STUDENT",
    "LIFT", "HELP",
    // Several words fit: a man or a woman feeding a baby, two men, two women, a girl with a
    // speech bubble, a teacher with a girl.
    "DAD", "MOM", "BROTHER", "SISTER", "TALK", "TEACH",
};
// clang-format on

std::vector<PictureWord> named(std::span<const PictureWord> table) {
    // Keeps the order of the table and closes the gaps, so places after a dropped word move up: in
    // the easy list EAT at place 5 goes, and GIFT moves from place 6 to place 5. Copying a pair
    // copies two pointers to string literals, which stay valid for the whole run.
    std::vector<PictureWord> out;
    for (const PictureWord& p : table)
        if (pictureNamesItsWord(p)) out.push_back(p);
    return out;
}

} // namespace

// Decides by the word alone and ignores the picture name, so one entry in kNotNamedByAPicture
// drops the word at whichever level it stands. A word is looked up from the start of that list
// each time, which is cheap enough for a list of a few dozen.
bool pictureNamesItsWord(const PictureWord& p) {
    // qstrcmp compares the letters; comparing the two pointers with == would compare addresses,
    // and equal literals need not share one. Case counts, so the entries there must be in capitals
    // like the words of the tables.
    for (const char* w : kNotNamedByAPicture)
        if (qstrcmp(w, p.word) == 0) return false;
    // A word counts as named by its picture until it is listed, so a new pair in a picture table
    // is asked without any further step.
    return true;
}

namespace {

// One row per level: its words, where the module state keeps them, and the
// picture screen's words of the same level.
struct WordLevel {
    // Points at the constant list, so its size is the level's N and its first word is at index 0.
    std::span<const char* const> words;
    // A function rather than a stored span, so that M() is called when the words are wanted and
    // not while this table is being initialised. The span it gives starts at the unused place 0
    // and is one longer than words.
    std::span<QString> (*held)();
    // The unfiltered pairs; pictureWords hands out the filtered ones.
    std::span<const PictureWord> pictures;
};
// Row 0 is easy, 1 medium and 2 hard, the order row() counts on. The three columns of a row must
// belong to the same level, since gradedWord checks a place against words and then reads the text
// from held. The lambdas capture nothing, which is what lets them become plain function pointers.
const WordLevel kLevels[3] = {
    {kEasyWords, [] { return std::span<QString>(M().EasyWords); }, kEasyPictureWords},
    {kMediumWords, [] { return std::span<QString>(M().MediumWords); }, kMediumPictureWords},
    {kHardWords, [] { return std::span<QString>(M().HardWords); }, kHardPictureWords},
};
// The module state keeps each list from place 1: it has room for exactly the list.
static_assert(std::size(kEasyWords) + 1 == std::tuple_size_v<decltype(ModuleState::EasyWords)>);
// 191 words need 192 elements, the extra one being place 0. A word added to the list without
// enlarging MediumWords stops the build here, where otherwise fillWordLists would write past the
// end of the array.
static_assert(std::size(kMediumWords) + 1 == std::tuple_size_v<decltype(ModuleState::MediumWords)>);
// The same bound for the hard list: 203 words, 204 elements. An array that is too long is refused
// as well, so the state has no places beyond N.
static_assert(std::size(kHardWords) + 1 == std::tuple_size_v<decltype(ModuleState::HardWords)>);

// Turns a level into a table index that is valid for every int: 0 and -4 give row 0, 2 gives row
// 1, 7 gives row 2. Clamping comes before the cast, because a negative number cast to size_t would
// become a huge index.
std::size_t row(int level) {
    return std::size_t(std::clamp(level, 1, 3) - 1);
}

} // namespace

// The span views a constant array, so it may be kept for the whole run. It counts from 0 while the
// held copy counts from 1: medium place 191, ROCK, is gradedWords(2)[190] but heldWords(2)[191].
std::span<const char* const> gradedWords(int level) {
    return kLevels[row(level)].words;
}

// A writable view into the module state, not a copy: writing through it changes what gradedWord
// returns next. Its size is N + 1, so take a level's N from gradedWords and not from here.
std::span<QString> heldWords(int level) {
    return kLevels[row(level)].held();
}

// Reads the module state and not the constant list, so the lists must have been filled with
// fillWordLists first. At the medium level places 1 to 191 give a word, while 0, 192 and negative
// numbers give an empty string.
QString gradedWord(int level, int place) {
    const std::span<QString> held = heldWords(level);
    // The test for place >= 1 has to come first: it keeps a negative place from reaching the cast,
    // where it would turn into a large unsigned number. The upper bound is the word count, which
    // is also the last index of the held span.
    return place >= 1 && std::size_t(place) <= gradedWords(level).size() ? held[std::size_t(place)]
                                                                         : QString();
}

// Overwrites the three lists with the same constants each time, so calling it again does no harm
// but discards anything written through heldWords in between. Place 0 of each list is left as it
// is.
void fillWordLists() {
    for (const WordLevel& l : kLevels) {
        const std::span<QString> held = l.held();
        // k counts the constant list from 0 and the state counts from 1, hence the shift: for the
        // easy level "GO" at index 0 goes to place 1 and "OUT" at index 107 goes to place 108. The
        // static_asserts above guarantee that the last write stays inside the array.
        for (std::size_t k = 0; k < l.words.size(); ++k)
            held[k + 1] = QString::fromLatin1(l.words[k]);
    }
}

// Joins the parts without changing case and without looking whether the picture exists: {"LAUGH",
// "LAUGH"} gives "/spelimg/LAUGH.jpg". Changing the case of a name in the tables therefore changes
// the path asked for.
QString picturePath(const PictureWord& p) {
    return "/spelimg/" + QString::fromLatin1(p.picture) + ".jpg";
}

// Gives the whole table, including words such as KID and WASP that their picture does not name. A
// caller that needs the picture alone to identify the word has to test each pair with
// pictureNamesItsWord.
std::span<const PictureWord> wordPictures() {
    return kWordPictures;
}

// The size of the result is the picture screen's N for the level and differs from that of
// gradedWords: 37 against 108 at the easy level. Places of the two lists must not be mixed,
// because the same number means different words.
std::span<const PictureWord> pictureWords(int level) {
    // Built once, at the first call, for all three levels together. The vectors have to be static
    // because the returned span owns nothing: with local vectors it would point at freed memory.
    // As they are const, spans given out earlier stay valid.
    static const std::vector<PictureWord> named3[3] = {named(kLevels[0].pictures), named(kLevels[1].pictures),
                                                       named(kLevels[2].pictures)};
    // Uses the same clamping as the word lists, so a level outside 1 to 3 gives the nearest list
    // and never an empty span.
    return named3[row(level)];
}

} // namespace sb::english
