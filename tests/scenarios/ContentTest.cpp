/*
 * Loads the templates, clips, sprites and tables of the content and then walks and draws the five
 * worlds fully built. The first half gathers faults from two places, exceptions thrown by a strict
 * load and errors logged by the game, and checks with planted slips that neither kind goes
 * unnoticed. The second half rests on the BuiltWorld fixture, which plays its way to one world and
 * opens everything in it before each test. Those tests then measure that world: paths over its
 * floor, places for its people, the cost of drawing it and the ground beneath the camera.
 */
#include <set>

#include "data/D2TableMgr.h"
#include "data/ProjectFolder.h"
#include "desktop/Image.h"
#include "desktop/Screenshot.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/Params.h"
#include "engine/core/TempFolder.h"
#include "engine/locale/Localization.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "framework/engine/CameraMgr.h"
#include "world/Hospital.h"
#include "world/agents/Counter.h"
#include "world/view/Factory.h"
#include "world/view/GameViewMgr.h"
#include "world/view/Producer.h"

using namespace engine;
using namespace hospital;

namespace {

// Goes through lists and maps to any depth, because an include may sit in a nested object. A plain
// value is neither, which ends the descent.
void CollectIncludes(const Node& node, std::set<std::string>& included) {
    if (node.IsList()) {
        for (const Node& item : node.Items()) CollectIncludes(item, included);
    } else if (node.IsMap()) {
        if (const auto path = node.Find("include")) included.emplace(path->Text());
        for (const auto& [key, value] : node.Entries()) CollectIncludes(value, included);
    }
}

/// A template that others include may leave its fields to them, and is checked as a part of theirs.
std::vector<std::string> WholeTemplates() {
    std::vector<std::string> paths = Resources::List("", Template::kExtension);
    // These names are documents of other kinds that share the extension of templates, so they are
    // left out from the start.
    std::set<std::string> leftOut{"Constants", "ResUsed", "SDKBundle/Settings"};
    for (const std::string& path : paths) {
        try {
            CollectIncludes(Resources::Load<Document>(path)->root, leftOut);
        } catch (const ContentError&) {
            // A file that cannot be read is told as the template that it is.
        }
    }
    // Removal waits until all files are read, since a template may be included by one that comes
    // later in the list. An unreadable file stays in, and LoadAll then reports it.
    std::erase_if(paths,
                  [&](const std::string& path) { return leftOut.contains(path) || path.starts_with("Locale/"); });
    return paths;
}

/// Every whole template and clip of the content, loaded; each is left out of the result where it cannot be. Play
/// passes over a slip and says so in the log, which fails the test that loads them, so shipped content stays strict.
std::map<std::string, Asset<Template>> LoadAll(std::vector<std::string>& faults) {
    std::map<std::string, Asset<Template>> loaded;
    for (const std::string& path : WholeTemplates()) {
        try {
            // The right side of an assignment is evaluated first, so a load that throws leaves no
            // empty entry in the map for later loops to trip over.
            loaded[path] = Resources::Load<Template>(path);
        } catch (const ContentError& error) {
            faults.emplace_back(error.what());
        }
    }
    for (const std::string& path : Resources::List("", AnimationClip::kExtension)) {
        try {
            // Clips are loaded only for the errors they may throw and are not part of the result.
            Resources::Load<AnimationClip>(path);
        } catch (const ContentError& error) {
            faults.emplace_back(error.what());
        }
    }
    return loaded;
}

template <class T>
void ExpectAllLoad() {
    const std::vector<std::string> paths = Resources::List("", T::kExtension);
    // Without this, a wrong extension would find no files and the loop would pass with nothing
    // checked.
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_NO_THROW(Resources::Load<T>(path));
}

bool IsTerm(const std::string& text) {
    return Localization::Current().Knows(text);
}

// The three checks below look names up in the content, so they need a running Game, as IsTerm
// needs its current language.
bool IsSprite(const std::string& name) {
    return ProjectFolder::RefTexture(name) != nullptr;
}

bool IsWorld(const std::string& name) {
    return Resources::Load<Template>(ProjectFolder::ResPath("Factory/" + name)) != nullptr;
}

bool IsStation(const std::string& name) {
    return Resources::Load<Template>(ProjectFolder::ResPath("Producer/" + name)) != nullptr;
}

TEST(Content, EveryTemplateLoadsAndItsTermsAreTranslated) {
    Game game;
    // Guards the listing itself: if the search for templates or the filter went wrong, the loop
    // below could pass over too little without a failure.
    EXPECT_THAT(WholeTemplates(),
                testing::IsSupersetOf({"Scene", "Hospital/Factory/World-E", "Hospital/UI/Win_MainWindow"}));

    std::vector<std::string> faults;
    for (const auto& [path, loaded] : LoadAll(faults)) {
        // Hidden objects are included, because much of a window may be switched off until it is
        // needed. A label without a term shows text that is not translated, and that is allowed.
        for (const Label* label : loaded->Root().GetAllInChildren<Label>(Inactive::Include))
            EXPECT_TRUE(label->Term().empty() || IsTerm(label->Term())) << path << ": " << label->Term();
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

/// Each kind of slip that play passes over, in a small file beside the shipped content, fails the check above.
TEST(Content, ASlipThatPlayPassesOverFailsTheCheckOfShippedContent) {
    // Each entry holds the file to plant, its text and the start of the one message expected. The
    // number after the file name is the line of the slip: a required field missing from the second
    // line gives "Kit/Slip.yaml:2". An emptied file has no line to name.
    const std::tuple<const char*, const char*, const char*> slips[] = {
        {"Kit/Slip.yaml", "Image: {colr: FFFFFF}", "Kit/Slip.yaml:1: no field colr"},
        {"Kit/Slip.yaml", "Imae: {}", "Kit/Slip.yaml:1: Imae is neither a component class"},
        {"Kit/Slip.yaml", "Image: {color: $nothing}", "Kit/Slip.yaml:1: there is no param nothing"},
        {"Kit/Slip.yaml", "position: [0, 0, 1e999]", "Kit/Slip.yaml:1: position is 1e999"},
        {"Kit/Slip.yaml", "Button: {face: Nowhere}", "Kit/Slip.yaml:1: there is no object Nowhere"},
        {"Kit/Slip.yaml", "Image: {}\nWindowOpener: {}", "Kit/Slip.yaml:2: the field window is required"},
        {"Kit/Slip.yaml", "Image: {}\n---\nLabel: {}", "Kit/Slip.yaml:2: this lies after the end of the document"},
        {"Kit/Slip.yaml", "Image: {color: FFFFFF\nLabel: {}", "Kit/Slip.yaml:1: the { here is not closed"},
        {"Kit/Slip.yaml", "# emptied", "Kit/Slip.yaml: the template is empty"},
        {"Hospital/Figure/Clips/Slip.clip", "{length: 1, tracks: {.: {rll: 1}}}",
         "Hospital/Figure/Clips/Slip.clip:1: a clip cannot key rll"},
    };
    for (const auto& [file, text, fault] : slips) {
        // A new game for each slip, so that the planted file and its messages do not reach the
        // next one.
        Game game({.files = {{file, text}}});
        std::vector<std::string> faults;
        LoadAll(faults);
        // Some slips throw and others are only logged, so both lists are joined. Taking the errors
        // out of the log also keeps them from failing this test on their own.
        const std::vector<std::string> logged = game.log.TakeErrors();
        faults.insert(faults.end(), logged.begin(), logged.end());
        // ElementsAre with one matcher asks for exactly one fault: a slip reported twice fails as
        // surely as one that is missed.
        EXPECT_THAT(faults, testing::ElementsAre(testing::StartsWith(fault))) << text;
    }
}

TEST(Content, EveryClipAndSpriteLoads) {
    Game game;
    ExpectAllLoad<AnimationClip>();
    ExpectAllLoad<Sprite>();
}

TEST(Content, EveryTableLoadsAndWhatItsCellsNameExists) {
    // Columns are matched by name in whichever table has them. A new column that names a term, a
    // picture or a template is checked only once it is entered here.
    const std::map<std::string, bool (*)(const std::string&)> checks{
        {"Name", IsTerm},          {"Title", IsTerm},
        {"Desc", IsTerm},          {"EffectDesc", IsTerm},
        {"IconStr", IsSprite},     {"TitleIconStr", IsSprite},
        {"BGStr", IsSprite},       {"Thumbnail", IsSprite},
        {"TemplateName", IsWorld}, {"ProducerTemplate", IsStation},
    };
    // The modules bring in their own tables, and a cell that cannot be read is logged, which fails the test.
    using enum app::Module;
    Game game({.modules = {Missions, Research, Achievements, Tips}});

    for (const std::string& path : Resources::List("", D2TableMgr::kExtension)) {
        const D2TableMgr::Table table = D2TableMgr::LoadTable(Resources::Read(path, D2TableMgr::kExtension));
        // A table that has lost its rows would otherwise pass, as the loop below would have
        // nothing to look at.
        EXPECT_NE(table.begin(), table.end()) << path;
        for (const auto& [key, row, line] : table) {
            for (const auto& [column, exists] : checks) {
                const std::string* cell = row.Find(column);
                const bool isNeverShown = path == "Hospital/Refdata/Factory" && column == "Name";
                // The null test must come first, since Find gives no cell where the table lacks
                // the column. An empty cell names nothing and is passed over.
                if (!cell || cell->empty() || isNeverShown) continue;
                EXPECT_TRUE(exists(*cell)) << path << ":" << line << ", " << column << ": " << *cell;
            }
        }
    }
}

/// A world with every department and station open and every upgrade bought.
class BuiltWorld : public testing::TestWithParam<int> {
protected:
    // The game member is already running when this body starts, although it is declared last,
    // because members are built before the constructor body.
    BuiltWorld() {
        // A new game starts in world 1, so world 3 takes two moves.
        for (int id = 1; id < GetParam(); ++id) MoveOn();
        for (const auto& [type, department] : World().mProducerBlocks()) {
            // A department is unlocked before it is raised, and the loop ends because each
            // OnUpMainLV brings it nearer to the highest level.
            department->OnUnlock();
            while (department->mLevel() < World().mMaxBlockLV()) department->OnUpMainLV();
        }
        for (const auto& station : World().mProducers()) station->Unlock();
        for (MainTaskInfo* upgrade : MainTaskMgr::Instance().TasksOfFacID(GetParam())) upgrade->OnSuccessAction();
        // Gives the view some frames to show what was just opened; the tests look at the scene and
        // not at the model.
        game.Wait(0.1s);
    }

    static Factory& View() { return *GameViewMgr::Instance().mCurFacView; }

    /// The walk from the gate to a spot, which must end on it rather than at the nearest bit of floor.
    static std::vector<Vec3> WalkTo(Vec3 spot, const std::string& name) {
        constexpr float kCloseEnough = 0.15f;
        std::vector<Vec3> corners;
        // A path may be found even to a spot inside furniture, ending at the closest floor. That
        // is why the last corner is compared with the spot, with 0.15 allowed for rounding at the
        // edges.
        if (Navigation::FindPath(View().mGatePos->Position(), spot, corners)) {
            EXPECT_LT(glm::distance(corners.back(), spot), kCloseEnough) << name << " is inside something";
        } else {
            ADD_FAILURE() << "there is no way to " << name;
        }
        // Empty when no way was found, so a caller that counts the corners fails too.
        return corners;
    }

    static std::vector<Vec3> WalkTo(const SceneObject& spot) {
        const Vec3 at = spot.Position();
        return WalkTo(at, fmt::format("{} at x {:.2f}, z {:.2f}", spot.Name(), at.x, at.z));
    }

    Game game;
};

TEST_P(BuiltWorld, EverySpotCanBeReached) {
    const Factory& view = View();
    for (const auto& spot :
         {view.mCustomerBornPos, view.mCustomerLeavePos, view.mCashierBornPos, view.mInvestorMoveTarget})
        WalkTo(*spot);
    for (const auto& standing : view.mCashierWaitPoint->Children()) WalkTo(*standing);
    // Patients walk to the second child of a chair and not to the chair itself, which takes up
    // floor of its own.
    for (const auto& chair : view.mChairPoint->Children()) WalkTo(chair->Child(1));

    for (const Counter* counter : view.Object().GetAllInChildren<Counter>()) {
        WalkTo(*counter->mCashierPos);
        for (int place = 0; place < counter->mMaxQueueNum; ++place) {
            // Queue places lie in a row from the counter outwards: place 0 is at mCustomerPos, and
            // place 3 is three times mSpace further on.
            const Vec3 spot = counter->mCustomerPos->Position() + counter->mSpace * static_cast<float>(place);
            const std::string name = fmt::format("the queue place at x {:.2f}, z {:.2f}", spot.x, spot.z);
            // Two corners are the start and the end alone; a third would mean that the path bends
            // around something.
            EXPECT_EQ(WalkTo(spot, name).size(), 2u) << "something stands in the straight line to " << name;
        }
    }

    const std::vector<Producer*> stations = view.Object().GetAllInChildren<Producer>();
    // The number of stations grows by two with each world, from 4 in world 1 to 12 in world 5. It
    // shows that the search has found them before their spots are walked to.
    EXPECT_EQ(std::ssize(stations), 2 * (GetParam() + 1));
    for (const Producer* station : stations) {
        ASSERT_TRUE(station->mCustomerWalkPos) << "a station is still closed";
        for (const auto& spot : {station->mCustomerWalkPos, station->mCashierWalkPos, station->mCashierServePos,
                                 station->mCashierSubmitPos}) {
            // Spots other than mCustomerWalkPos are optional, so a station without one of them is
            // no failure.
            if (spot) WalkTo(*spot);
        }
    }
}

TEST_P(BuiltWorld, HasAnIdleSpotForAllStaffAndAQueuePlaceForAllPatients) {
    const Factory& view = View();
    // Waiting points and chairs together must be enough for the staff, since either can serve an
    // idle one.
    EXPECT_GE(view.mCashierWaitPoint->ChildCount() + view.mChairPoint->ChildCount(), CountSlots(RobotType::Cashier));

    int places = 0;
    for (const Counter* counter : view.Object().GetAllInChildren<Counter>()) places += counter->mMaxQueueNum;
    EXPECT_GE(places, CountSlots(RobotType::Customer));
}

/// The frame with the most to draw is the first view of the world, once it is full of patients.
TEST_P(BuiltWorld, DrawsWithinTheBudgetInEveryShape) {
    constexpr int kMostDrawCalls = 150;
    constexpr int kMostTriangles = 60'000;
    // A minute of play fills the world with patients, who add to what is drawn.
    game.Wait(1min);
    const TempFolder pictures;
    for (const IVec2 shape : {IVec2{450, 1050}, IVec2{540, 960}, IVec2{720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        game.Resize(shape);
        game.Wait(0.5s);
        // The statistics read next are those of the last shot, so the picture has to be taken
        // first, although the file itself is never looked at.
        game.Shot(pictures.Path() / "built.png");
        const desktop::DrawStats drawn = game.Statistics().lastShot;
        EXPECT_LE(drawn.drawCalls, kMostDrawCalls);
        EXPECT_LE(drawn.triangles, kMostTriangles);
        // The lower bound of 6,000 triangles catches an empty picture, which would meet both
        // budgets with ease.
        EXPECT_GT(drawn.triangles, kMostTriangles / 10) << "the world was not drawn";
    }
}

TEST_P(BuiltWorld, FillsTheScreenWithGroundWhereverTheCameraPans) {
    // Magenta is the background here, so a pixel of exactly that colour is one where nothing was
    // drawn. It works only as long as nothing in the world has the same colour.
    constexpr Color kNowhere{1, 0, 1};
    const PackedColor nowhere = Pack(kNowhere);
    auto& camera = Veltrix::CameraMgr::Instance();
    camera.SetBackGroundColor(kNowhere);
    const Vec3 lowest = camera.CameraLowest, highest = camera.CameraHighest;
    desktop::Screenshot screen;
    for (const IVec2 shape : {IVec2{450, 1050}, IVec2{540, 960}, IVec2{720, 960}}) {
        game.Resize(shape);
        // Three places along each axis give nine positions, corners, edges and middle, for each of
        // the three shapes: 27 pictures for a world.
        for (const float x : {0.f, 0.5f, 1.f}) {
            for (const float z : {0.f, 0.5f, 1.f}) {
                // The zero in the middle keeps the height at that of CameraLowest. With x at 0.5
                // and z at 1 the camera stands halfway across and at the far end.
                camera.CameraBornPos = lowest + (highest - lowest) * Vec3(x, 0, z);
                camera.ResetPos();
                game.Wait(1s);  // The camera looks at the shape of the screen once a second.
                const desktop::Image picture = screen.Take();
                EXPECT_EQ(std::ranges::count(picture.pixels, nowhere), 0)
                    << "pixels without ground at " << shape.x << "x" << shape.y << ", with the camera at "
                    << camera.CameraBornPos.x << ", " << camera.CameraBornPos.z;
            }
        }
    }
}

// Range leaves out its end, so the worlds are 1 to 5. Their names run from A to E: world 3 gives
// 'A' + 3 - 1, which is C.
INSTANTIATE_TEST_SUITE_P(Content, BuiltWorld, testing::Range(1, 6), [](const testing::TestParamInfo<int>& world) {
    return std::string(1, static_cast<char>('A' + world.param - 1));
});

}  // namespace
