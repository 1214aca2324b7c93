/*
 * Checks how text is laid out, drawn and translated against line breaks, sizes and messages
 * written out by hand. The layout cases go through Set and, where line breaks matter, through
 * Lines, which turns a layout into a string that can be compared. The localization cases write
 * YAML tables into the sandbox's content folder, pick a language, then compare the translations
 * and, where a table is faulty, the logged errors. Each test creates its Sandbox first, before it
 * reaches for the current Typeface or Localization.
 */
#include <numeric>

#include "engine/locale/Localization.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Label.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// With minSize left at 40, the same as size, a layout cannot shrink, so text too large for its box
// has to wrap or overflow. Only tests that pass a smaller minSize can see the size change.
TextLayout Set(std::string_view text, Vec2 box, float minSize = 40) {
    return TextLayout::Of(text, {.box = box, .size = 40, .minSize = minSize, .lineSpacing = 1.25f});
}

/// The letters of a layout, with a '|' where a new line starts.
std::u32string Lines(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // Letters of one line must share exactly the same pen.y for this to work. Blanks and line
        // breaks are not among the letters, so "one two" on a single line reads "onetwo".
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) text += U'|';
        text += layout.letters[i].character;
    }
    return text;
}

TEST(Text, BreaksWhereAReaderExpects) {
    Sandbox sandbox;
    // At size 40 a Chinese character is 40 wide, so a box of 90 holds two and the third starts a
    // new line. A hyphen stays at the end of the line it breaks. Cutting inside a word counts as
    // overflow: "oooooo" in 80 becomes ooo|ooo, and a width of 0 still puts one letter on each
    // line.
    const struct {
        std::string_view text;
        float width;
        // In the row of broken UTF-8, \xC3 becomes one replacement character and the bracket after
        // it is kept, the lone \x80 becomes another, and the unfinished pair \xE2\x82 becomes one
        // for both bytes.
        std::u32string lines;
        bool overflows;
    } cases[] = {
        {"one two three", 400, U"onetwothree", false},
        {"one two three", 170, U"onetwo|three", false},
        {"one\ntwo", 400, U"one|two", false},
        {"X-ray-room", 140, U"X-ray-|room", false},
        {"Größe ¡ñ!", 400, U"Größe¡ñ!", false},
        {"医院医院", 90, U"医院|医院", false},
        {"oooooo", 80, U"ooo|ooo", true},
        {"ab", 0, U"a|b", true},
        {"a\xC3(\x80\xE2\x82", 400, U"a\uFFFD(\uFFFD\uFFFD", false},
        {"", 0, U"", false},
    };
    for (const auto& [text, width, lines, overflows] : cases) {
        // The height of 500 is ample for two lines, which take 40 + 40 * 1.25 = 90, so overflow
        // here depends on the width alone.
        const TextLayout layout = Set(text, {width, 500});
        EXPECT_EQ(Lines(layout), lines) << text;
        EXPECT_EQ(layout.overflows, overflows) << text;
    }
}

TEST(Text, ShrinksOnlyAsFarAsItMustAndMay) {
    Sandbox sandbox;
    EXPECT_EQ(Set("医院医院", {160, 40}, 22).size, 40);
    // Four characters as wide as the size must share 120, and 120 / 4 = 30.
    EXPECT_EQ(Set("医院医院", {120, 40}, 22).size, 30);
    // Here the height decides: the first line takes the size and the second 1.25 times as much, so
    // 72 / 2.25 = 32.
    EXPECT_EQ(Set("a\nb", {120, 72}, 22).size, 32);

    // Even at 22 the four characters need 88 of the 60 available, and two lines need 22 * 2.25 =
    // 49.5 of the 40, so the size stops at its minimum and the overflow is reported.
    const TextLayout crammed = Set("医院医院", {60, 40}, 22);
    EXPECT_EQ(crammed.size, 22);
    EXPECT_TRUE(crammed.overflows);
}

TEST(Text, KernsPairsAndOutlinesGlyphs) {
    Sandbox sandbox;
    // The pair has to be narrower than its letters set apart by more than a whole unit, so a mere
    // rounding difference does not pass as kerning.
    EXPECT_LT(Set("AV", {400, 40}).extent.x, Set("A", {400, 40}).extent.x + Set("V", {400, 40}).extent.x - 1);

    // A GlyphKey holds size and outline in steps, so pixel values are multiplied by this before
    // they go in.
    const int steps = GlyphKey::kStepsPerPixel;
    const Glyph plain = Typeface::Current().Rasterise({'H', 40 * steps});
    const Glyph outlined = Typeface::Current().Rasterise({'H', 40 * steps, 3 * steps});
    EXPECT_NEAR(plain.picture.size.y, 30, 2);
    // An outline of 3 pixels adds 3 on both sides, hence 6 in each direction, and the offset moves
    // back by 3 so that the letter itself stays where it was.
    EXPECT_EQ(outlined.picture.size, plain.picture.size + 6);
    EXPECT_EQ(outlined.offset, plain.offset - 3);
    // Equal ids would mean that the plain and the outlined letter share one picture.
    EXPECT_NE(outlined.picture.id, plain.picture.id);
}

TEST(Text, BoldIsHeavierAndWiderOnlyWhereATemplateAsks) {
    Sandbox sandbox;
    const int steps = GlyphKey::kStepsPerPixel;
    const auto ink = [](const Glyph& glyph) {
        // std::accumulate sums in the type of its start value, here int, whatever type alpha
        // holds.
        return std::accumulate(glyph.picture.alpha.begin(), glyph.picture.alpha.end(), 0);
    };
    const Glyph plain = Typeface::Current().Rasterise({'H', 40 * steps});
    const Glyph bold = Typeface::Current().Rasterise({.character = 'H', .size = 40 * steps, .bold = true});
    EXPECT_GT(ink(bold), ink(plain) * 1.15);
    EXPECT_EQ(bold.picture.size.x, plain.picture.size.x + 2);

    // Two units more for each character, the blank too, at size 40.
    const auto width = [&](std::string_view yaml) { return sandbox.Build(yaml).Require<Label>().Layout().extent.x; };
    const float plainWidth = width("Label: {text: FPS 60, size: 40, fit: Both}");
    EXPECT_NEAR(width("Label: {text: FPS 60, size: 40, fit: Both, bold: true}"), plainWidth + 6 * 2, 0.01);
    EXPECT_NEAR(width("Label: {text: FPS 60, size: 40, fit: Both, bold: false}"), plainWidth, 0.01);
}

TEST(Localization, LabelsFollowTheLanguageWhichSurvivesARestart) {
    Sandbox sandbox;
    // A row of two texts holds Spanish and German, and the term itself serves as the English. A
    // row of three, like Msg_Locked, begins with its own English.
    sandbox.content.Write("Locale/Shell.yaml", "Shop: [Tienda, Laden]");
    sandbox.content.Write("Locale/World.yaml", "Msg_Locked: [Not yet, Todavía no, Noch nicht]");
    auto& term = sandbox.Build("Label: {term: Shop, fit: Both}").Require<Label>();
    auto& literal = sandbox.Build("Label: {term: Shop}").Require<Label>();
    // Setting the text detaches the label from its term: the word is the same for now, but it no
    // longer changes with the language.
    literal.SetText("Shop");
    sandbox.Frame();
    const float englishWidth = term.Transform().Width();
    EXPECT_EQ(Translate("Msg_Locked"), "Not yet");

    Localization::Current().SetLanguage("Español");
    sandbox.Frame();
    EXPECT_EQ(term.Text(), "Tienda");
    EXPECT_GT(term.Transform().Width(), englishWidth + 10);
    EXPECT_EQ(literal.Text(), "Shop");

    Localization::Current().SetLanguage("Deutsch");
    // An unknown language is ignored, so Deutsch stays chosen and is what the restart brings back.
    Localization::Current().SetLanguage("Klingon");
    sandbox.Restart();
    EXPECT_EQ(Localization::Current().Language(), "Deutsch");
    EXPECT_EQ(Translate("Msg_Locked"), "Noch nicht");
    // An unknown term comes back unchanged, so the result of Translate alone does not show whether
    // the term exists; Knows does.
    EXPECT_EQ(Translate("Unheard of"), "Unheard of");
    EXPECT_FALSE(Localization::Current().Knows("Unheard of"));
}

TEST(Localization, AFaultyTableIsReportedAndTheOthersStillCount) {
    Sandbox sandbox;
    sandbox.content.Write("Locale/A.yaml", "Shop: [Tienda, Laden]\nVault: [Tresor]");
    sandbox.content.Write("Locale/B.yaml", "Wheel: [Ruleta, Rad]");
    EXPECT_TRUE(Localization::Current().Knows("Wheel"));
    EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(HasSubstr("Locale/A.yaml:2")));
}

TEST(Localization, AMissingOrFaultyTextIsNamedOnceAndTheEnglishStandsInForIt) {
    Sandbox sandbox;
    sandbox.content.Write("Locale/A.yaml",
                          "Investor: [Inversor]\n\"Level {0}\": [\"Nivel {1}\", \"Stufe {0\"]\n"
                          "Ward: [\"Plan\xfft\", Station]\nShop: Tienda\nPharmacy: [Farmacia, Apotheke]");
    // A folder with the name of a table makes reading fail at the file itself, not at one of its
    // rows.
    std::filesystem::create_directories(sandbox.content.Path() / "Locale/B.yaml");
    Localization::Current().SetLanguage("Español");
    EXPECT_EQ(Translate("Investor"), "Inversor");
    EXPECT_EQ(Translate("Level {0}"), "Level {0}");
    EXPECT_EQ(Translate("Ward"), "Ward");
    EXPECT_EQ(Translate("Pharmacy"), "Farmacia");
    EXPECT_EQ(Translate("Shop"), "Tienda");
    Localization::Current().SetLanguage("Deutsch");
    EXPECT_EQ(Translate("Investor"), "Investor");
    EXPECT_EQ(Translate("Level {0}"), "Level {0}");
    EXPECT_EQ(Translate("Ward"), "Station");
    // The list is exact and runs by file and line, not in the order of the lookups. Level {0}
    // appears twice because its two texts have different faults, while Pharmacy, which follows a
    // faulty row, is intact and absent.
    EXPECT_THAT(
        sandbox.log.TakeErrors(),
        ElementsAre("Locale/A.yaml:1: Investor has no text in Deutsch, so it shows in English there",
                    "Locale/A.yaml:2: the Español text of Level {0} has {1}, which the English lacks, so it shows in "
                    "English",
                    "Locale/A.yaml:2: the Deutsch text of Level {0} leaves a brace open, so it shows in English",
                    "Locale/A.yaml:3: the Español text of Ward is not UTF-8 text, so it shows in English",
                    "Locale/A.yaml:4: Shop has no text in Deutsch, so it shows in English there",
                    "Locale/B.yaml cannot be read: it is a folder; its terms show in English"));
}

TEST(Localization, ATermTranslatedTwoWaysIsReportedAndTheFirstWordsStay) {
    Sandbox sandbox;
    sandbox.content.Write("Locale/A.yaml", "Accept: [Aceptar, Annehmen]\nShop: [Tienda, Laden]");
    sandbox.content.Write("Locale/B.yaml", "Shop: [Tienda, Laden]\nAccept: [Aceptar, Zustimmen]\nWheel: [Ruleta, Rad]");
    Localization::Current().SetLanguage("Deutsch");
    EXPECT_EQ(Translate("Accept"), "Annehmen");
    EXPECT_EQ(Translate("Wheel"), "Rad");
    EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(HasSubstr("Locale/B.yaml:2")));
}

}  // namespace
