/*
 * Drives the wardrobe and the boxes through a running game and checks what the player would see:
 * unit prices, texts, pictures and the models on the cashier. A test starts a Game or Practice,
 * often with a prepared save or a replaced table, then adds items through Give and wears them in
 * code or by pressing buttons. SkinLogic is one shared instance that is read and changed directly,
 * so a game must be alive before the helpers are called. PreviewLook and WorldLook reduce the two
 * shown characters to comparable strings.
 */
#include <limits>
#include <map>
#include <set>

#include "economy/Practice.h"
#include "economy/skins/SkinDetailWindow.h"
#include "economy/skins/SkinLogic.h"
#include "economy/skins/SkinWindow.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/launch/GameLaunch.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "world/agents/Cashier.h"
#include "world/view/Factory.h"
#include "world/view/GameViewMgr.h"

using namespace engine;
using namespace K417Hospital;
using testing::DoubleNear, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

// The values are keys of rows in the skin table. Names without a number continue from the one
// before, so kScrubCap is 2 and kHero is 15; inserting a name before one of these shifts it to
// another row.
enum Skin {
    kNurseCap = 1,
    kScrubCap,
    kSiren = 4,
    kViking = 6,
    kCrown = 8,
    kScrubs = 10,
    kSailor = 14,
    kHero,
    kRobe = 17
};

// The key is set after the caller's values are taken in, so it holds even if the save already
// names it. Tests that press btnEquip in the main window start from this save.
GameSetup WithWardrobe(PrefMap save = {}) {
    save["mKeyIsUnlockSkin"] = 1;
    return {.save = save};
}

// The skin must have a row, since the result of GetRef is dereferenced unchecked. The buff is set
// after the item is added, which makes the personal buff predictable. The result refers to the
// stored item itself, so wearing it changes the wardrobe.
SkinInfo& Give(int skin, SkinBuffType buff = SkinBuffType::MoveFaster) {
    SkinInfo& item = SkinLogic::Instance().AddItem(*RefSkin::GetRef(skin));
    item.mSkinBuffType = buff;
    return item;
}

// Keeps the order of SkinInfoOfType, so callers can check sorting as well as content.
std::vector<int> Owned(SkinType type) {
    std::vector<int> skins;
    for (const SkinInfo* item : SkinLogic::Instance().SkinInfoOfType(type)) skins.push_back(item->mSkinID());
    return skins;
}

/// The names of the hat and cloth models that show.
std::string LookOf(const SceneObject& holder) {
    // Hats are read before clothes, so the string is the hat model and then the cloth model. With
    // nothing worn it is "QuiffDoctor"; with only the hero suit it becomes "QuiffHero".
    const Cashier& character = *Handle(holder.GetInChildren<Cashier>());
    std::string look;
    for (const auto& models : {character.mHats, character.mClothes}) {
        for (const auto& model : models->Children()) look += model->ActiveSelf() ? model->Name() : "";
    }
    return look;
}

std::string PreviewLook() {
    return LookOf(SkinWindow::Instance().Object());
}

std::string WorldLook() {
    return LookOf(GameViewMgr::Instance().mCurFacView->Object());
}

std::string SpriteOf(std::string_view target) {
    return playtest::FindTarget(target)->Require<Image>().GetSprite()->path;
}

/// The grid's cells in scene order come after the two worn slots.
std::string Cell(int index, std::string_view field) {
    // Cell(0, ...) therefore names view 2. This holds only while the wardrobe's two worn slots are
    // in the scene.
    return fmt::format("ZumSkinGridItemArtView[{}].{}", index + 2, field);
}

// The percentages of hat and cloth are added and applied once to the base price of 10. The cap and
// scrubs add 3 each, the siren 9, the hero suit 27, and the crown and robe 81 each: siren and hero
// give 36%, so 10 becomes 13.6, and crown and robe give 162%, so it becomes 26.2. Worn items of an
// earlier round must leave nothing behind.
TEST(Outfits, WornItemsRaisePricesOnTheSameBase) {
    Practice game;
    const struct {
        int hat, cloth;
        double price;
        std::string_view summary;
    } cases[] = {
        {kNurseCap, kScrubs, 10.6, "Profit+6%"},
        {kSiren, kHero, 13.6, "Profit+36%"},
        {kCrown, kScrubs, 18.4, "Profit+84%"},
        {kCrown, kRobe, 26.2, "Profit+162%"},
    };
    // Owned but not worn, so the price stays at 10 and the summary is empty. The reference is used
    // again after further items are added, so adding must not move it.
    SkinInfo& spare = Give(kViking);
    EXPECT_EQ(game.Pharmacy().UnitPrice(), 10);
    EXPECT_EQ(SkinLogic::Instance().mEffectDesc(), "");
    for (const auto& [hat, cloth, price, summary] : cases) {
        Give(hat).Wear();
        Give(cloth).Wear();
        // Taking off an item that is not worn must leave the worn hat alone, though both are hats.
        spare.Unwear();
        EXPECT_NEAR(game.Pharmacy().UnitPrice(), price, 1e-4);
        EXPECT_EQ(SkinLogic::Instance().mEffectDesc(), summary);
    }
}

TEST(Outfits, PersonalBuffsAreWordedByKindAndGrade) {
    using enum SkinBuffType;
    Game game;
    // The nurse cap has no personal buff to word, even when a kind is set on it.
    EXPECT_EQ(Give(kNurseCap, Goldfinger).mSkinBuffDesc(), "");
    EXPECT_EQ(Give(kViking, ProducerFaster).mSkinBuffDesc(), "Improve work efficiency by 33%");
    EXPECT_EQ(Give(kCrown, Goldfinger).mSkinBuffDesc(), "+30% chance of completing the task instantly");
    EXPECT_EQ(Give(kRobe, PerfectProduct).mSkinBuffDesc(), "+15% chance of getting a perfect product");
    EXPECT_EQ(Give(kSailor, MoveFaster).mSkinBuffDesc(), "Increase movement speed by 30%");

    std::set<SkinBuffType> drawn;
    // Only the second weight is above zero, so each drawn item is Rare. If the three kinds are
    // equally likely, sixty draws miss one of them with a chance far below one in a billion. The
    // set sorts by enum value, so the expected order is that of the enum and not of the draw.
    for (const SkinInfo* item : SkinLogic::Instance().RandomBox(60, 0, 1, 0, 0)) drawn.insert(item->mSkinBuffType);
    EXPECT_THAT(drawn, ElementsAre(ProducerFaster, Goldfinger, MoveFaster));
}

TEST(Outfits, AreKeptAndStillWornAfterARestart) {
    Game game;
    for (const int skin : {kScrubCap, kCrown, kNurseCap}) Give(skin);
    Give(kHero).Wear();
    game.Reopen();
    // Given as 2, 8, 1, the hats are listed from the highest number down: 8, 2, 1.
    EXPECT_THAT(Owned(SkinType::Hat), ElementsAre(kCrown, kScrubCap, kNurseCap));
    EXPECT_EQ(WorldLook(), "QuiffHero");
}

TEST(Outfits, AClothNumberedBelowTheClothesShowsNoClothModel) {
    // Subtracting anything positive from the lowest int overflows, so a model index worked out
    // from this key would be meaningless.
    constexpr int kLowest = std::numeric_limits<int>::min();
    std::string table = ReadFile(ShippedContent() / "Hospital/Refdata/Skin.tsv");
    // The search includes the name so that it finds the right row, but only the line break and the
    // two digits are replaced. If the row were renamed, find would return npos and replace would
    // throw.
    table.replace(table.find("\n10\tScrubs"), 3, fmt::format("\n{}", kLowest));
    Game game({.files = {{"Hospital/Refdata/Skin.tsv", table}}});
    EXPECT_THAT(game.log.TakeErrors(),
                testing::ElementsAre("Hospital/Refdata/Skin.tsv:12: the key is -2147483648, but keys count from 1"));
    // The faulty key is reported, yet the row stays in the table and can be given. Wearing it
    // leaves the look of a character without a cloth item.
    Give(kLowest).Wear();
    EXPECT_EQ(WorldLook(), "QuiffDoctor");
}

TEST(Outfits, AnItemWhoseRowIsGoneIsKeptButNeitherShownNorWorn) {
    // Item 901 points to skin 77, which has no row, and is also the worn hat. Item 902 is a siren
    // and shows that its neighbour still loads.
    Practice game(WithWardrobe({{"Global_SkinItemIDs", "901,902"},
                                {"Skin_901_SkinID", 77},
                                {"Skin_902_SkinID", int{kSiren}},
                                {"Global_SkinCurHat", 901}}));
    // Adding an item changes the saved list of IDs, which is the moment at which 901 could be
    // lost.
    const int newID = Give(kScrubs).mItemID;
    game.Press("ZumMainArtWin.btnEquip");
    EXPECT_THAT(Owned(SkinType::Hat), ElementsAre(kSiren));
    EXPECT_EQ(PreviewLook(), "QuiffDoctor");
    EXPECT_EQ(game.Pharmacy().UnitPrice(), 10);
    // The unknown item stays in the save, in its old place and before the new one, so it can
    // return if its row does.
    EXPECT_EQ(game.Pref("Global_SkinItemIDs"), PrefValue(fmt::format("901,902,{}", newID)));
}

TEST(Boxes, DrawGradesByTheirWeights) {
    Game game;
    std::vector<double> percent(4);
    // One item in a thousand is 0.1 percent, so the counts add up to about 100. The spread for a
    // weight of 50 is about 1.6 points, which makes the tolerance of 5 more than three times as
    // wide. The last grade has no weight and must be exactly 0, since nothing is added to it.
    for (const SkinInfo* item : SkinLogic::Instance().RandomBox(1000, 50, 30, 20, 0))
        percent[static_cast<int>(item->mRefSkin().SkinGrade)] += 0.1;
    EXPECT_THAT(percent, ElementsAre(DoubleNear(50, 5), DoubleNear(30, 5), DoubleNear(20, 5), 0));
    for (const SkinInfo* item : SkinLogic::Instance().RandomBox(20, 0, 0, 0, 1))
        EXPECT_EQ(item->mRefSkin().SkinGrade, SkinGrade::Legendary);
    // With no weight at all the draw falls back to Common and still gives an item.
    EXPECT_EQ(SkinLogic::Instance().RandomBox(1, 0, 0, 0, 0).at(0)->mRefSkin().SkinGrade, SkinGrade::Common);
}

TEST(Boxes, AGradeWithNoRowGivesNoItem) {
    // The table holds a single Common hat, so a box that can only draw Rare finds no candidate. It
    // must log that and come back empty, without putting a substitute in the wardrobe.
    Game game({.files = {{"Hospital/Refdata/Skin.tsv",
                          "-\nIndex\tName\tSkinType\tSkinGrade\tTemplate\tProfit\tSpeed\tBGStr\tIconStr\n"
                          "1\tCap\tHat\tCommon\t-\t0\t0\tgrade-common\that-crown\n"}}});
    EXPECT_THAT(SkinLogic::Instance().RandomBox(1, 0, 1, 0, 0), IsEmpty());
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("no Rare item")));
    EXPECT_THAT(Owned(SkinType::Hat), IsEmpty());
}

TEST(Boxes, TheFixedOneHoldsTwoCommonHatsAndLeadsToTheWardrobe) {
    Practice game;
    GameLaunch::FixedSmallBox();
    game.Wait(0.6s);
    EXPECT_THAT(Owned(SkinType::Hat), ElementsAre(testing::Le(3), testing::Le(3)));
    // Index 1 is the second item of the box. Cell is not used, as its shift of two belongs to the
    // wardrobe's grid.
    EXPECT_EQ(game.Text("ZumSkinGridItemArtView[1].mTxtGrade"), "Common");
    EXPECT_FALSE(game.Shows("ZumPurchaseResultArtWin.mTxtDiamondNum"));

    game.Press("ZumPurchaseResultArtWin.mBtnEquip");
    EXPECT_FALSE(game.IsOpen("PurchaseResultWindow"));
    EXPECT_TRUE(game.IsOpen("SkinWindow"));
}

TEST(Wardrobe, StartsEmpty) {
    Practice game(WithWardrobe());
    game.Press("ZumMainArtWin.btnEquip");
    EXPECT_EQ(SpriteOf("ZumSkinArtWin.mEquipHat.mImgContent"), "Hospital/RefTextures/hat-none");
    EXPECT_EQ(SpriteOf("ZumSkinArtWin.mEquipCloth.mImgContent"), "Hospital/RefTextures/cloth-none");
    EXPECT_FALSE(game.Shows(Cell(0, "mBtnMain")));
    EXPECT_FALSE(game.Shows("ZumSkinArtWin.mBtnBuffDesc"));
    // An empty slot can still be pressed, but there is no item whose details could open.
    game.Press("ZumSkinArtWin.mEquipHat.mBtnMain");
    EXPECT_FALSE(game.IsOpen("SkinDetailWindow"));
}

TEST(Wardrobe, DressesTheCharacterInThePreviewAndInTheWorld) {
    Practice game(WithWardrobe());
    Give(kCrown);
    Give(kScrubs).Wear();
    Give(kHero);
    game.Press("ZumMainArtWin.btnEquip");
    // The tab that is open has its button switched off, so this says that the window starts with
    // the hats.
    EXPECT_EQ(game.Show("ZumSkinArtWin.mBtnHat").interactable, false);
    game.Press("ZumSkinArtWin.mBtnCloth");
    // The hero suit, 15, is listed before the scrubs, 10, which are worn at this point.
    EXPECT_EQ(game.Text(Cell(0, "mTxtGrade")), "Epic");
    EXPECT_TRUE(game.Shows(Cell(1, "mGOEquipedHint")));

    game.Press(Cell(0, "mBtnMain"));
    EXPECT_EQ(game.Text("ZumSkinDetailArtWin.mTxtName"), "Hero Suit");
    EXPECT_EQ(game.Text("ZumSkinDetailArtWin.mTxtProfit"), "Profit + 27%");
    EXPECT_EQ(game.Text("ZumSkinDetailArtWin.mTxtSpeed"), "Increase movement speed by 50%");
    game.Press("ZumSkinDetailArtWin.mBtnWear");
    EXPECT_FALSE(game.Shows("ZumSkinDetailArtWin.mBtnWear"));
    game.Press("ZumSkinDetailArtWin.mBtnClose");
    EXPECT_TRUE(game.Shows(Cell(0, "mGOEquipedHint")));
    EXPECT_FALSE(game.Shows(Cell(1, "mGOEquipedHint")));
    EXPECT_EQ(SpriteOf("ZumSkinArtWin.mEquipCloth.mImgContent"), "Hospital/RefTextures/cloth-hero");
    EXPECT_THAT((std::array{PreviewLook(), WorldLook()}), Each("QuiffHero"));

    // The slot of a worn item opens the same details as its cell, now with a button to take it
    // off.
    game.Press("ZumSkinArtWin.mEquipCloth.mBtnMain");
    game.Press("ZumSkinDetailArtWin.mBtnRemove");
    EXPECT_THAT((std::array{PreviewLook(), WorldLook()}), Each("QuiffDoctor"));

    game.Press("ZumSkinDetailArtWin.mBtnClose");
    game.Press("ZumSkinArtWin.mBtnClose");
    game.Press("ZumMainArtWin.btnEquip");
    // The window reopens on the tab it was closed on.
    EXPECT_EQ(game.Show("ZumSkinArtWin.mBtnCloth").interactable, false);
}

TEST(Wardrobe, NineHatsAndNineClothsOfEveryGradeHaveTheirOwnModelAndPicture) {
    Practice game(WithWardrobe());
    game.Press("ZumMainArtWin.btnEquip");
    std::set<std::string> pictures;
    std::map<SkinType, std::set<SkinGrade>> grades;
    for (const auto& [index, row] : RefSkin::cacheMap()) {
        // The models of the character are numbered so.
        EXPECT_EQ(row.SkinType, index <= 9 ? SkinType::Hat : SkinType::Cloth) << row.Name;
        EXPECT_THAT(index, testing::AllOf(testing::Ge(1), testing::Le(18)));
        grades[row.SkinType].insert(row.SkinGrade);
        Give(index).Wear();
        // Template starts with the name of the type, so three letters are cut for Hat and five for
        // Cloth; the rest is the model's name. Only a part of the look is compared, because the
        // other half shows whatever is worn there.
        const std::string model = row.Template.substr(EnumName(row.SkinType).size());
        EXPECT_THAT((std::array{PreviewLook(), WorldLook()}), Each(HasSubstr(model)));
        ASSERT_TRUE(row.IconSprite() && row.BGSprite()) << row.Name;
        pictures.insert(row.IconStr);
    }
    // Eighteen different pictures need at least eighteen rows, and the keys from 1 to 18 allow no
    // more, so no number is missing and no picture is used twice.
    EXPECT_EQ(pictures.size(), 18u);
    for (const auto& [type, found] : grades) EXPECT_EQ(found.size(), 4u) << EnumName(type);
    // Without this an empty map would pass the loop above unnoticed.
    EXPECT_EQ(grades.size(), 2u);
}

TEST(Wardrobe, TheSummaryFillsItsFirstLineFirst) {
    Practice game(WithWardrobe());
    constexpr std::string_view kHatBuff = "Improve work efficiency by 25%";
    constexpr std::string_view kClothBuff = "Increase movement speed by 30%";
    const struct {
        int hat, cloth;
        std::string_view profit, first, second;
    } cases[] = {
        {kSiren, kSailor, "Profit+18%", kHatBuff, kClothBuff},
        {kSiren, kScrubs, "Profit+12%", kHatBuff, ""},
        {kNurseCap, kSailor, "Profit+12%", kClothBuff, ""},
    };
    game.Press("ZumMainArtWin.btnEquip");
    // A cloth without a buff leaves the second line empty. When the hat has none, as the nurse
    // cap, the cloth's text moves up to the first line instead of leaving a gap.
    for (const auto& [hat, cloth, profit, first, second] : cases) {
        Give(hat, SkinBuffType::ProducerFaster).Wear();
        Give(cloth).Wear();
        game.Press("ZumSkinArtWin.mBtnBuffDesc");
        EXPECT_EQ(game.Text("ZumSkinBuffDescArtWin.mTxtGlobalBuffDesc"), profit);
        EXPECT_EQ(game.Text("ZumSkinBuffDescArtWin.mTxtBuffADesc"), first);
        EXPECT_EQ(game.Text("ZumSkinBuffDescArtWin.mTxtBuffBDesc"), second);
        game.Press("ZumSkinBuffDescArtWin.mBtnClose");
    }
}

TEST(Wardrobe, EveryItemsDetailsAreTranslatedAndFit) {
    Game game;
    SkinDetailWindow& window = SkinDetailWindow::Instance();
    for (const std::string_view language : Localization::Languages()) {
        Localization::Current().SetLanguage(language);
        for (const auto& [index, row] : RefSkin::cacheMap()) {
            window.OpenWin(Give(index, SkinBuffType::Goldfinger));
            // The labels get a frame to be laid out before they are measured.
            game.Frame();
            for (const Label* label : window.Object().GetAllInChildren<Label>()) {
                EXPECT_FALSE(label->Overflows()) << label->Text();
                // A label without a term shows text that was set directly, so there is nothing to
                // look up for it.
                EXPECT_TRUE(label->Term().empty() || Localization::Current().Knows(label->Term())) << label->Term();
            }
            window.CloseWindow();
        }
    }
}

}  // namespace
