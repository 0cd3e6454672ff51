// Generated for the interim; replaced by the lesson reader.
#include "exercises/lesson/lessonfile.h"
#include <memory>
namespace lesson {
// Builds the whole lesson in memory, a fresh object at each call, and hands it out as const, so
// its holders cannot change it. The four exercises are pushed in menu order: picture sentences,
// verb conjugation and two gap fills. Each sits in a block of its own, so the names x and c can be
// reused for contents of different types.
std::shared_ptr<const Lesson> interimBuiltIn() {
  auto l = std::make_shared<Lesson>();
  // fromUtf8 decodes the literals as UTF-8, so the file has to be saved and compiled in that
  // encoding. Otherwise letters such as á, ö and ő come out wrong, and a learner's correct answer
  // no longer equals the stored one.
  l->title = QString::fromUtf8("2. lecke:"); l->howTo = QString::fromUtf8("Select the exercise you want to work with by clicking on its number. (All of them correspond to those in the part D of  \"Tessora-tankönyv\".)");
  { Exercise x; x.window = QString::fromUtf8("h02d1"); x.howTo = QString::fromUtf8("");
    // Qt takes an ampersand in a button or menu text as marking the next character as its
    // shortcut. The entries of this lesson use 1, a, b, 3 and 4, so a new entry needs a character
    // not among them. exampleItem 0 is the place of the scene-2 item; an item put in front of it
    // would take over that place.
    x.entry = MenuEntry{QString::fromUtf8("&1"), QString::fromUtf8(" 1."), QString::fromUtf8("Make sentences according to the              pictures in  spoken and/or written form. "), QString::fromUtf8("(Adverbs of place: the most important postpositions.)"), QString::fromUtf8("Make sentences according to the pictures"), MenuPicture::SpeakingHead}; Sentences c; c.heading = QString::fromUtf8("1. Make sentences:"); c.standardCount = 6; c.exampleItem = 0;
    // An item holds the picture, a list of Hungarian sentences for it, the nouns involved and an
    // English description of the scene. The nouns stand without articles and in the order the
    // sentence uses them, here asztal before ajtó, so they give away neither the choice of a or az
    // nor the postposition.
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-2"), {}}, QStringList{QString::fromUtf8("Az asztal az ajtó mellett van.")}, QString::fromUtf8("asztal, ajtó"), QString::fromUtf8("a table standing next to a door")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-3"), {}}, QStringList{QString::fromUtf8("A taxi a fa alatt van.")}, QString::fromUtf8("taxi, fa"), QString::fromUtf8("a taxi under a large tree")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-4"), {}}, QStringList{QString::fromUtf8("A telefon az ágy és a szekrény között van.")}, QString::fromUtf8("telefon, ágy, szekrény"), QString::fromUtf8("a telephone on a bedside table between a bed and a wardrobe")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-5"), {}}, QStringList{QString::fromUtf8("A taxiállomás a pályaudvar előtt van.")}, QString::fromUtf8("taxiállomás, pályaudvar"), QString::fromUtf8("a taxi rank in front of a railway station")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-6"), {}}, QStringList{QString::fromUtf8("A kulcs a telefon fölött van.")}, QString::fromUtf8("kulcs, telefon"), QString::fromUtf8("a key hanging above a telephone")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-7"), {}}, QStringList{QString::fromUtf8("A fa a ház mögött van.")}, QString::fromUtf8("fa, ház"), QString::fromUtf8("a tree behind a house")});
    // The six items above bring in one postposition each: mellett (beside), alatt (under), között
    // (between), előtt (in front of), fölött (above) and mögött (behind). This item and the ten
    // after it use the same six again. Moving one of them up would break that first full round,
    // which is as long as standardCount.
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-8"), {}}, QStringList{QString::fromUtf8("A lámpa az asztal fölött van.")}, QString::fromUtf8("lámpa, asztal"), QString::fromUtf8("a lamp hanging above a long table")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-9"), {}}, QStringList{QString::fromUtf8("A táska az asztal alatt van.")}, QString::fromUtf8("táska, asztal"), QString::fromUtf8("a briefcase under a table")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-10"), {}}, QStringList{QString::fromUtf8("A taxi a szálloda előtt van.")}, QString::fromUtf8("taxi, szálloda"), QString::fromUtf8("a taxi in front of a hotel")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-11"), {}}, QStringList{QString::fromUtf8("A parkoló a szálloda mögött van.")}, QString::fromUtf8("parkoló, szálloda"), QString::fromUtf8("a car park behind a hotel")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-12"), {}}, QStringList{QString::fromUtf8("A posta a szálloda mellett van.")}, QString::fromUtf8("posta, szálloda"), QString::fromUtf8("a post office next to a hotel")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-13"), {}}, QStringList{QString::fromUtf8("Az asztal az ablak előtt van.")}, QString::fromUtf8("asztal, ablak"), QString::fromUtf8("a table in front of an open window")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-14"), {}}, QStringList{QString::fromUtf8("A kép az ablak mellett van.")}, QString::fromUtf8("kép, ablak"), QString::fromUtf8("a framed picture next to an open window")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-15"), {}}, QStringList{QString::fromUtf8("A szekrény az ablak és az ajtó között van.")}, QString::fromUtf8("szekrény, ablak, ajtó"), QString::fromUtf8("a wardrobe between an open window and a door")});
    // The first noun is the thing placed and the second the landmark: here the bridge is behind
    // the church. In the next item the church comes first and is itself placed, by the river.
    // Swapping the nouns would change the meaning, not only the word order.
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-16"), {}}, QStringList{QString::fromUtf8("A híd a templom mögött van.")}, QString::fromUtf8("híd, templom"), QString::fromUtf8("a bridge behind a church by a river")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-17"), {}}, QStringList{QString::fromUtf8("A templom a folyó mellett van.")}, QString::fromUtf8("templom, folyó"), QString::fromUtf8("a church beside a river")});
    c.items.push_back(SentenceItem{Picture{QString::fromUtf8("scene-18"), {}}, QStringList{QString::fromUtf8("A lépcső a lift mellett van.")}, QString::fromUtf8("lépcső, lift"), QString::fromUtf8("a staircase next to a lift door")});
    // content takes a copy of c, and push_back a copy of x, so the items have to be in place
    // before this line; later changes to c or x would not reach the lesson.
    x.content = c; l->exercises.push_back(x); }
  { Exercise x; x.window = QString::fromUtf8("h02d2"); x.howTo = QString::fromUtf8("");
    Conjugation c;
    // x.entry is not set in this exercise: each variant brings a menu entry of its own, 2/a and
    // 2/b. Both share the persons and items below and differ in whether a person is shown by
    // pronoun or by picture.
    c.variants.push_back(ConjugationVariant{ConjugationVariant::Shows::Pronoun, MenuEntry{QString::fromUtf8("2&a"), QString::fromUtf8(" 2/a."), QString::fromUtf8("Put in the correct suffixes."), QString::fromUtf8("(Verb conjugation: the singular of the present tense.)"), QString::fromUtf8("Verb conjugation, persons shown by pronoun"), MenuPicture::WritingHand}, QString::fromUtf8("2/a.  Put in the correct suffixes:"), QString::fromUtf8("2/a. Put in the correct suffixes:")});
    c.variants.push_back(ConjugationVariant{ConjugationVariant::Shows::Picture, MenuEntry{QString::fromUtf8("2&b"), QString::fromUtf8(" 2/b."), QString::fromUtf8("Put in the correct suffixes."), QString::fromUtf8("(Verb conjugation: the singular of the present tense.)"), QString::fromUtf8("Verb conjugation, persons shown by picture"), MenuPicture::WritingHand}, QString::fromUtf8("2/b. Put in the correct suffixes:"), QString::fromUtf8("2/b. Put in the correct suffixes:")});
    // Items refer to a person by its place in this list: 0 is én (I), 1 is te (you), 2 is ő (he or
    // she). Reordering the persons would attach items to the wrong one. A person carries both a
    // pronoun and a picture, since each variant shows a different one of the two.
    c.persons.push_back(Person{QString::fromUtf8("én"), Picture{QString::fromUtf8("person-51"), {}}, QString::fromUtf8("First person singular")});
    c.persons.push_back(Person{QString::fromUtf8("te"), Picture{QString::fromUtf8("person-52"), {}}, QString::fromUtf8("Second person singular")});
    c.persons.push_back(Person{QString::fromUtf8("ő"), Picture{QString::fromUtf8("person-53"), {}}, QString::fromUtf8("Third person singular")});
    // The ending follows the vowels of the verb: -ok after back vowels (áll, tanul, vár), -ek
    // after front unrounded ones (beszél, siet), -ök after front rounded ones (ül, örül). This
    // item reads áll + ok, állok; a new verb needs the ending of its own group.
    c.items.push_back(ConjugationItem{QString::fromUtf8("áll"), QString::fromUtf8("ok"), 0, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("tanul"), QString::fromUtf8("ok"), 0, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("vár"), QString::fromUtf8("ok"), 0, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("beszél"), QString::fromUtf8("ek"), 0, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("siet"), QString::fromUtf8("ek"), 0, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("ül"), QString::fromUtf8("ök"), 0, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("örül"), QString::fromUtf8("ök"), 0, QString::fromUtf8(""), false});
    // van is irregular: the form for én is vagyok, not van + ok. So the item carries the whole
    // form beside the ending and sets the last flag, which the regular verbs leave false.
    c.items.push_back(ConjugationItem{QString::fromUtf8("van"), QString::fromUtf8("ok"), 0, QString::fromUtf8("vagyok"), true});
    // In the second person the seven regular verbs take -sz whatever their vowels: áll + sz is
    // állsz, siet + sz is sietsz. The verbs come in the same order as for én, which makes the
    // blocks easy to compare.
    c.items.push_back(ConjugationItem{QString::fromUtf8("áll"), QString::fromUtf8("sz"), 1, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("tanul"), QString::fromUtf8("sz"), 1, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("vár"), QString::fromUtf8("sz"), 1, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("beszél"), QString::fromUtf8("sz"), 1, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("siet"), QString::fromUtf8("sz"), 1, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("ül"), QString::fromUtf8("sz"), 1, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("örül"), QString::fromUtf8("sz"), 1, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("van"), QString::fromUtf8(""), 1, QString::fromUtf8("vagy"), true});
    // The third block repeats the eight verbs for person 2, ő, which makes 3 × 8 = 24 items. A
    // verb added to one block needs a line in the other two, or it is missing for those persons.
    c.items.push_back(ConjugationItem{QString::fromUtf8("áll"), QString::fromUtf8(""), 2, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("tanul"), QString::fromUtf8(""), 2, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("vár"), QString::fromUtf8(""), 2, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("beszél"), QString::fromUtf8(""), 2, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("siet"), QString::fromUtf8(""), 2, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("ül"), QString::fromUtf8(""), 2, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("örül"), QString::fromUtf8(""), 2, QString::fromUtf8(""), false});
    c.items.push_back(ConjugationItem{QString::fromUtf8("van"), QString::fromUtf8(""), 2, QString::fromUtf8(""), true});
    x.content = c; l->exercises.push_back(x); }
  { Exercise x; x.window = QString::fromUtf8("h02d3"); x.howTo = QString::fromUtf8("");
    // This text brings its own rectangles, which placeText copies instead of using its flow. The
    // prefix ends in a space because gapSolution joins it straight to the answers: the first gap
    // gives "The correct postposition is: fent". Next, at 4920, stands 75 twips below the last
    // gap, which ends at 4440 + 405 = 4845.
    x.entry = MenuEntry{QString::fromUtf8("&3"), QString::fromUtf8(" 3."), QString::fromUtf8("Put in the missing adverbs and postpositions of place."), QString::fromUtf8(""), QString::fromUtf8("Adverbs and postpositions of place"), MenuPicture::WritingHand}; GapFill c; c.heading = QString::fromUtf8("3. Put in the right adverbs or postpositions."); c.headingAt = TwipsRect{120, 600, 6015, 375}; c.solutionPrefix = QString::fromUtf8("The correct postposition is: "); c.nextAt = TwipsRect{3720, 4920, 1215, 495};
    // The only look of this exercise, number 0, which its gaps refer to. The solved background is
    // a stronger orange than the open one; the two unset colours leave the text colour as it is.
    c.looks.push_back(GapLook{QString::fromUtf8("gap"), QColor(255, 224, 192), QColor(255, 192, 128), std::nullopt, std::nullopt});
    { Paragraph p; p.mark = QString::fromUtf8("a)"); p.markAt = TwipsRect{360, 960, 375, 495};
      // Rectangles are left, top, width and height in twips. This piece runs from 720 to 720 +
      // 3255 = 3975 and the gap after it starts at 3960, so they overlap by 15 and read as one
      // strip. Changing a width means moving what follows on the same line.
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("Az asztal lent van, a lámpa "), {}, {}, {}, {}, 0, TwipsRect{720, 960, 3255, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      // Numbers come from the order of the parts: fent is gap 0, bent 1 and ott 2. Each asks for
      // the opposite of an adverb in the same sentence: lent (down) and fent (up), kint (outside)
      // and bent (inside), itt (here) and ott (there).
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("fent")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{3960, 960, 735, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("."), {}, {}, {}, {}, 0, TwipsRect{4680, 960, 255, 375}, std::nullopt, Qt::AlignLeft, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("A portás"), {}, {}, {}, {}, 0, TwipsRect{5040, 960, 1095, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("bent")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{6120, 960, 735, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("van, a sofőr kint."), {}, {}, {}, {}, 0, TwipsRect{6840, 960, 2175, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("A taxi itt van, a szálloda"), {}, {}, {}, {}, 0, TwipsRect{720, 1440, 3015, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ott")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{3720, 1440, 735, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("."), {}, {}, {}, {}, 0, TwipsRect{4440, 1440, 255, 375}, std::nullopt, Qt::AlignLeft, QString::fromUtf8("")});
      c.paragraphs.push_back(p); }
    { Paragraph p; p.mark = QString::fromUtf8("b)"); p.markAt = TwipsRect{360, 2040, 375, 375};
      // b) starts at 2040, which is 600 below the last line of a): the line pitch of 480 plus the
      // 120 between paragraphs. Its own lines follow every 480, down to 4440.
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("A szék az asztal"), {}, {}, {}, {}, 0, TwipsRect{720, 2040, 2055, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      // Gap 3, as the count goes on from a). Nothing in the sentence tells where the chair stands,
      // so any one of three postpositions solves the gap. Solution shows the whole list after the
      // prefix, "mellett / előtt / mögött", so the order here is the order the learner sees.
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("mellett"), QString::fromUtf8("előtt"), QString::fromUtf8("mögött")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{2760, 2040, 1095, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(", a lámpa az asztal"), {}, {}, {}, {}, 0, TwipsRect{3840, 2040, 2415, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("fölött")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{6240, 2040, 1095, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(", a táska "), {}, {}, {}, {}, 0, TwipsRect{7320, 2040, 1215, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("az asztal"), {}, {}, {}, {}, 0, TwipsRect{720, 2520, 1215, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("alatt")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{1920, 2520, 975, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("van."), {}, {}, {}, {}, 0, TwipsRect{2880, 2520, 735, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("Label5")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("A taxi a szálloda"), {}, {}, {}, {}, 0, TwipsRect{720, 3000, 2055, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      // The sentence alone would allow several places for the taxi, yet előtt is the only answer;
      // it is the one exercise 1 gives for this pair in scene-10. The post office and car park
      // gaps match scene-12 and scene-11 in the same way, so a change in one exercise has to be
      // weighed in the other.
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("előtt")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{2760, 3000, 735, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(", a posta a szálloda"), {}, {}, {}, {}, 0, TwipsRect{3480, 3000, 2295, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("mellett")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{5760, 3000, 1095, 405}, std::nullopt, Qt::AlignHCenter, {}});
      // placeText does not wrap a positioned piece, so a sentence that runs over a line end is
      // stored as two: ", a parkoló" closes this line and "a szálloda" opens the next one at 720,
      // 3480.
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(", a parkoló"), {}, {}, {}, {}, 0, TwipsRect{6840, 3000, 1455, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("a szálloda"), {}, {}, {}, {}, 0, TwipsRect{720, 3480, 1335, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("Label6")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("mögött")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{2040, 3480, 1095, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("van."), {}, {}, {}, {}, 0, TwipsRect{3120, 3480, 615, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("Az asztal az ablak"), {}, {}, {}, {}, 0, TwipsRect{720, 3960, 2295, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      // Two answers, since a table can stand in front of a window or below it. The sentence for
      // scene-13 in exercise 1 has only the first.
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("előtt"), QString::fromUtf8("alatt")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{3000, 3960, 1095, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(", a kép az ablak"), {}, {}, {}, {}, 0, TwipsRect{4080, 3960, 1935, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("mellett")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{6000, 3960, 1095, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(", a szekrény"), {}, {}, {}, {}, 0, TwipsRect{7080, 3960, 1575, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("az ablak és az ajtó"), {}, {}, {}, {}, 0, TwipsRect{720, 4440, 2295, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("Label1(18)")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("között")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{3000, 4440, 975, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("van."), {}, {}, {}, {}, 0, TwipsRect{3960, 4440, 615, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      c.paragraphs.push_back(p); }
    x.content = c; l->exercises.push_back(x); }
  { Exercise x; x.window = QString::fromUtf8("h02d4"); x.howTo = QString::fromUtf8("");
    // The answers of most gaps here are endings, so Solution shows just that much: "The correct
    // form is: ök" for the second gap. Next stands 75 twips below the last line's gaps, which end
    // at 4200 + 405 = 4605.
    x.entry = MenuEntry{QString::fromUtf8("&4"), QString::fromUtf8(" 4."), QString::fromUtf8("Fill in the gaps."), QString::fromUtf8("(Verbal and adverbial suffixes.)"), QString::fromUtf8("Verbal and adverbial suffixes"), MenuPicture::WritingHand}; GapFill c; c.heading = QString::fromUtf8("4. Put in the right suffixes."); c.headingAt = TwipsRect{120, 600, 3735, 495}; c.solutionPrefix = QString::fromUtf8("The correct form is: "); c.nextAt = TwipsRect{3840, 4680, 1095, 495};
    // Look 0, for the endings that turn the name of a language into an adverb. The open and solved
    // backgrounds are the same colour, so solving such a gap leaves its colours as they were.
    c.looks.push_back(GapLook{QString::fromUtf8("adverbial"), QColor(255, 224, 192), QColor(255, 224, 192), std::nullopt, std::nullopt});
    // Look 1, for verb forms. The two backgrounds differ only by 12 in blue, so the red text is
    // the clearer sign of a solved gap. Black has to be given for Restart: left unset, the text
    // would stay red in a reopened gap.
    c.looks.push_back(GapLook{QString::fromUtf8("verbal"), QColor(255, 192, 192), QColor(255, 192, 204), QColor(255, 0, 0), QColor(0, 0, 0)});
    { Paragraph p; p.mark = QString::fromUtf8(""); p.markAt = std::nullopt;
      // markAt is unset for this paragraph, which is allowed because placeText reads it only where
      // there is a mark. The first five lines stand 600 apart and the sixth 720 below the fifth;
      // the flow's pitch of 480 has no effect on given positions.
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("Én Nagy János"), {}, {}, {}, {}, 0, TwipsRect{600, 1080, 1935, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("vagyok")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{2520, 1080, 975, 405}, std::nullopt, Qt::AlignHCenter, {}});
      // The two spaces after the full stop survive because a positioned piece keeps its text as it
      // is. Laid out by flow, it would be split into words and joined again with single spaces.
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(".  Nem ül"), {}, {}, {}, {}, 0, TwipsRect{3480, 1080, 1335, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      // The piece in front is set right and the gap left, so ül and the typed ök meet and read as
      // one word. The answer is the ending alone; ülök beside it is what spokenAnswer and
      // spokenSolution return instead.
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ök")}, QString::fromUtf8("ülök"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{4800, 1080, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(".  Az asztal mellett áll"), {}, {}, {}, {}, 0, TwipsRect{5280, 1080, 2535, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ok")}, QString::fromUtf8("állok"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{7800, 1080, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(",  és"), {}, {}, {}, {}, 0, TwipsRect{8280, 1080, 615, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("beszél"), {}, {}, {}, {}, 0, TwipsRect{600, 1680, 975, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ek")}, QString::fromUtf8("beszélek"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{1560, 1680, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(".  Te beszél"), {}, {}, {}, {}, 0, TwipsRect{2040, 1680, 1455, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("sz")}, QString::fromUtf8("beszélsz"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{3480, 1680, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      // Gap 5 is the only one with a second rectangle, for its stem box. The box starts with
      // francia, but francia + ul gives franciaul, not the stored word franciául, as the last
      // vowel lengthens before the ending. So the learner has to change the box too, for example
      // to franciá with ul in the gap; franci with ául is right as well, since judgedGap joins the
      // two texts. Solution still shows the answer, ul.
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ul")}, QString::fromUtf8(""), QString::fromUtf8("francia"), QString::fromUtf8("franciául"), 0, TwipsRect{4920, 1680, 495, 405}, TwipsRect{3960, 1680, 975, 405}, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("?  Én csak magyar"), {}, {}, {}, {}, 0, TwipsRect{5400, 1680, 2175, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      // Endings of language names follow the vowels too: -ul after back vowels (magyar, angol,
      // spanyol, arab) and -ül after front ones (német, lengyel). They have look 0, while the verb
      // endings in the same line have look 1.
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ul")}, QString::fromUtf8("magyarul"), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{7560, 1680, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("és"), {}, {}, {}, {}, 0, TwipsRect{8040, 1680, 615, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("német"), {}, {}, {}, {}, 0, TwipsRect{600, 2280, 855, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ül")}, QString::fromUtf8("németül"), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{1440, 2280, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("beszél"), {}, {}, {}, {}, 0, TwipsRect{1920, 2280, 855, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ek")}, QString::fromUtf8("beszélek"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{2760, 2280, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(".  Ki beszél"), {}, {}, {}, {}, 0, TwipsRect{3240, 2280, 1335, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("")}, QString::fromUtf8("beszél"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{4560, 2280, 495, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("itt angol"), {}, {}, {}, {}, 0, TwipsRect{5040, 2280, 1095, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ul")}, QString::fromUtf8("angolul"), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{6120, 2280, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("?  Az újságíró."), {}, {}, {}, {}, 0, TwipsRect{6600, 2280, 1815, 375}, std::nullopt, Qt::AlignLeft, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("Ő beszél"), {}, {}, {}, {}, 0, TwipsRect{600, 2880, 1215, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("")}, QString::fromUtf8("beszél"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{1800, 2880, 495, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("angol"), {}, {}, {}, {}, 0, TwipsRect{2280, 2880, 855, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ul")}, QString::fromUtf8("angolul"), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{3120, 2880, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(", lengyel"), {}, {}, {}, {}, 0, TwipsRect{3600, 2880, 1095, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ül")}, QString::fromUtf8("lengyelül"), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{4680, 2880, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(", spanyol"), {}, {}, {}, {}, 0, TwipsRect{5160, 2880, 1215, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ul")}, QString::fromUtf8("spanyolul"), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{6360, 2880, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("és arab"), {}, {}, {}, {}, 0, TwipsRect{6840, 2880, 975, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ul")}, QString::fromUtf8("arabul"), QString::fromUtf8(""), QString::fromUtf8(""), 0, TwipsRect{7800, 2880, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(". "), {}, {}, {}, {}, 0, TwipsRect{8280, 2880, 255, 375}, std::nullopt, Qt::AlignLeft, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("Hol"), {}, {}, {}, {}, 0, TwipsRect{600, 3480, 615, 375}, std::nullopt, Qt::AlignHCenter, QString::fromUtf8("")});
      // Gap 16 asks for a whole verb, van, as gap 0 does with vagyok. Both are centred and wider
      // than the 495 twips of the ending gaps: 855 and 975.
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("van")}, QString::fromUtf8(""), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{1200, 3480, 855, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("Péter?  Ő az épület előtt vár"), {}, {}, {}, {}, 0, TwipsRect{2040, 3480, 3375, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("")}, QString::fromUtf8("vár"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{5400, 3480, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(". Éva nem vár.  A folyó"), {}, {}, {}, {}, 0, TwipsRect{5880, 3480, 2655, 375}, std::nullopt, Qt::AlignLeft, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("mellett sétál"), {}, {}, {}, {}, 0, TwipsRect{600, 4200, 1455, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("")}, QString::fromUtf8("sétál"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{2040, 4200, 495, 405}, std::nullopt, Qt::AlignHCenter, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(". Én nem vár"), {}, {}, {}, {}, 0, TwipsRect{2520, 4200, 1575, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ok")}, QString::fromUtf8("várok"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{4080, 4200, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("és nem sétál"), {}, {}, {}, {}, 0, TwipsRect{4560, 4200, 1575, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ok")}, QString::fromUtf8("sétálok"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{6120, 4200, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8(". Siet"), {}, {}, {}, {}, 0, TwipsRect{6600, 4200, 735, 375}, std::nullopt, Qt::AlignRight, QString::fromUtf8("")});
      // The spoken word keeps the capital of the sentence it opens. This is gap 21, the last of
      // 22; a gap inserted earlier would renumber those after it, because the numbers come from
      // the order alone.
      p.parts.push_back(TextPart{TextPart::Kind::Gap, {}, QStringList{QString::fromUtf8("ek")}, QString::fromUtf8("Sietek"), QString::fromUtf8(""), QString::fromUtf8(""), 1, TwipsRect{7320, 4200, 495, 405}, std::nullopt, Qt::AlignLeft, {}});
      p.parts.push_back(TextPart{TextPart::Kind::Piece, QString::fromUtf8("."), {}, {}, {}, {}, 0, TwipsRect{7800, 4200, 375, 375}, std::nullopt, Qt::AlignLeft, QString::fromUtf8("")});
      c.paragraphs.push_back(p); }
    x.content = c; l->exercises.push_back(x); }
  return l;
}
}
namespace lesson {
// The lesson is built once, at the first call, and the static holds it until the program ends;
// later calls return the same object. Pointers into its parts, such as placeText hands out, stay
// valid that long. C++ makes the initialisation of a local static thread-safe.
std::shared_ptr<const Lesson> builtIn() { static auto l = interimBuiltIn(); return l; }
QByteArray builtInText() { return {}; }
Loaded loadFile(const QString&) { return {}; }
Loaded parse(QByteArrayView, const QString&, const QString&) { return {}; }
QString Problem::text() const { return message; }
}
