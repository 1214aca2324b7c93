/*
 * Checks how tab-separated text becomes rows, and how rows become typed records in the map that a
 * record's cacheMap gives. Some tests work on the lower layer alone, splitting text with
 * D2TableMgr or reading single cells through RefRow. Others write a file into the sandbox, let
 * BaseRefDataMgr load it, and then look records up with Find, GetRef or the map itself. Both the
 * result and the log are compared, because a bad cell or row is expected to cost a default or a
 * dropped row and leave a message with its line, while the load goes on. TakeErrors hands over the
 * errors logged since it was last called, so a test with several steps takes them after each step
 * and before the next one adds its own.
 */
#include "data/BaseRefDataMgr.h"
#include "data/ProjectFolder.h"
#include "data/Records.h"
#include "framework/CoDelegator.h"
#include "support/Sandbox.h"

using namespace K417Hospital;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Fixture whose sandbox supplies both the content folder that tables are read from and the log
// that the tests compare.
struct Tables : testing::Test {
    /// Loads a table from its default path. The lines start at the column names, and '|' stands for a tab.
    template <class Record>
    void Load(std::string lines) {
        // Cells in these tests can therefore not hold a '|' of their own. Text that needs other
        // line ends or no title is written to the sandbox directly instead.
        std::ranges::replace(lines, '|', '\t');
        // The file name is the type's name without its first three letters, in lower case, so
        // RefTask is written to refdata/task.tsv. It has to match the path that Co_LoadGeneric
        // works out by itself when it is given none.
        const std::string label = engine::ToLower(engine::TypeName<Record>().substr(3));
        box.content.Write("refdata/" + label + ".tsv", "Title\n" + lines);
        // The load is a coroutine. That it no longer runs once RunRoutine returns means the
        // records are complete, so a test may read them on its next line.
        EXPECT_FALSE(CoDelegator::RunRoutine(BaseRefDataMgr::Co_LoadGeneric(Record::cacheMap())).Running());
    }

    Sandbox box;
};

/// "[key@line]column=cell;" for each row.
std::string Describe(const D2TableMgr::Table& table) {
    // The key is written as the table holds it, before any trimming, while the cells come from the
    // row. That lets a case show where the two differ, as "[ 7@5]a=7" does.
    std::string text;
    for (const auto& [key, row, line] : table) {
        text += fmt::format("[{}@{}]", key, line);
        for (const auto& [column, cell] : row) text += column + "=" + cell + ";";
    }
    return text;
}

// Column names and cells lose the spaces around them, a cell beyond the last column name is
// dropped, and a column the row does not reach reads as empty. Of two columns with one name the
// later cell stays. A row of a single cell is left out only where there is more than one column:
// "5" is kept under "a" but not under "a, b", while "2" followed by a tab is kept, since its
// second cell is there, though empty.
TEST_F(Tables, TextIsSplitIntoRows) {
    const struct {
        const char *text, *rows, *errors;
    } cases[] = {
        {"t\n a \tb\n9\t x \textra\n2\t\n", "[9@3]a=9;b=x;[2@4]a=2;b=;", ""},
        {"t\na\tb\tc\n1\t2", "[1@3]a=1;b=2;c=;", ""},
        {"t\na\ta\n1\t2", "[1@3]a=2;", ""},
        {"t\na\n5", "[5@3]a=5;", ""},
        // Every line counts, blank or not.
        {"\nid\na\n1", "[a@3]id=a;[1@4]id=1;", ""},
        {"t\na\n\n\n5", "[5@5]a=5;", ""},
        {"\r\na\tb\r\n1\t2\r\n", "[1@3]a=1;b=2;", ""},
        {"t\na\tb\n\n5\n", "",
         "这是一个空行,表:Beds , 行:4\nBeds:4: the row holds nothing but its key, so it is left out"},
        {"t\r\na\tb\r\n\r\n5\r\n", "",
         "这是一个空行,表:Beds , 行:4\nBeds:4: the row holds nothing but its key, so it is left out"},
        {"t\n \n1\t2\n3\t4", "",
         "ParseTable fieldCnt null(fieldLine: 2), name: Beds\nBeds:2: there are no column names, so no row is read"},
        // The records keep the later of two rows with one key.
        {"t\na\tb\n7\tx\n7\ty\n 7\tz", "[7@3]a=7;b=x;[7@4]a=7;b=y;[ 7@5]a=7;b=z;",
         "An earlier row has the same key. Beds : 键:7 , 行:4"},
        {"", "", "Beds:1: the file is empty, so the table has no rows"},
        {"t\na\tb\n", "", "Beds:2: there is no row under the column names, so the table is empty"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(Describe(D2TableMgr::LoadTableByText("Beds", each.text)), each.rows);
        // Joined with line breaks, so that one string states both the messages and their order,
        // and an empty string means that nothing was logged.
        EXPECT_EQ(fmt::to_string(fmt::join(box.log.TakeErrors(), "\n")), each.errors);
    }
}

// The getters of RefRow give a value for whatever a cell holds. The first half of the test reads
// cells without any message, even "abc" as the number 0; the second half holds the reads that do
// log.
TEST_F(Tables, CellsAreReadLeniently) {
    const auto table =
        D2TableMgr::LoadTableByText("Beds", "t\na\tb\tc\td\te\tf\tg\n1.5K\tabc\t\t0.25\t5aa\tTRUE\t1; x;3");
    // The name and the 3 are what the messages below repeat as the table and the line.
    const RefRow row("RefBeds", table.begin()->cells, 3);
    EXPECT_EQ(row.GetInt("a"), 1500);
    EXPECT_EQ(row.GetInt("b"), 0);
    EXPECT_EQ(row.GetEnum<CostType>("c"), CostType::None);
    EXPECT_FALSE(row.GetBool("c"));
    EXPECT_EQ(row.GetFloat("d"), 0.25f);
    // The suffix aa multiplies by 1e15, so 5aa is 5e15. That is far beyond an int, and GetInt on
    // the same cell stops at the largest int instead of wrapping round.
    EXPECT_EQ(row.GetDouble("e"), 5e15);
    EXPECT_EQ(row.GetInt("e"), 2147483647);
    EXPECT_TRUE(row.GetBool("f"));
    // Taken here to show that the reads above were silent, and so that the list further down holds
    // just the messages of the four reads between.
    EXPECT_THAT(box.log.TakeErrors(), ElementsAre());

    EXPECT_FALSE(row.GetBool("b"));
    EXPECT_EQ(row.GetDouble("z"), 0);
    // The list is split at semicolons and its parts are trimmed. The part that is no number
    // becomes 0 and keeps its place, so the positions of the others do not shift.
    EXPECT_THAT(row.GetList<int>("g"), ElementsAre(1, 0, 3));
    // This overload gets bare text and no row, so its message can quote only the text and names no
    // line or column.
    EXPECT_THAT(RefRow::GetList<float>("0.5/x", '/'), ElementsAre(0.5f, 0));
    EXPECT_THAT(box.log.TakeErrors(),
                ElementsAre("表\"RefBeds\"：第3行第b列数据填写错误: abc",
                            "RefBeds line 3: b is abc, but it must be true or false; false is used",
                            "表\"RefBeds\"：第3行第z列数据填写错误: ",
                            "RefBeds line 3: there is no column z, so the row takes the column's default",
                            HasSubstr("ParseValue type:int, value: x, failed: "),
                            "表\"RefBeds\"：第3行第g列数据填写错误: 1; x;3",
                            "RefBeds line 3: g is 1; x;3, a part of which is no int; that part reads as empty",
                            HasSubstr("ParseValue type:float"), "字符串转换失败,原字符串为0.5/x"));
}

// The keys 7 and 07 differ as text, so splitting the file finds no repeated key. They meet only
// once both are read as the number 7: the later row then replaces the record but keeps the earlier
// one's place in the order, ahead of 2 and 3.
TEST_F(Tables, RecordsKeepRowOrderAndALaterEqualKeyWins) {
    Load<RefSpin>("Index|RewardType|Value|Probability\n7|coin|1|1\n2|10|2|1\n3|Gold|3|1\n07|Boost|4|1");
    std::string rows;
    for (const auto& [id, row] : RefSpin::cacheMap()) rows += fmt::format("{} {} {}; ", id, row.RewardType, row.Value);
    // An enum cell may hold a name or a number, so 10 gives Diamond. Gold is neither, and falls
    // back to the value 0, which is TimeWarp.
    EXPECT_EQ(rows, "7 Boost 4; 2 Diamond 2; 3 TimeWarp 3; ");
    EXPECT_THAT(box.log.TakeErrors(),
                ElementsAre("字段名RewardType:填写错误 RewardType枚举不存在Gold这个值, 将返回一个默认值",
                            "refdata/spin.tsv:3: the row is left out, since the key of line 6 reads the same"));
    // This line is not among the errors taken above, so it is looked for in the log by itself. The
    // other tests use Count for the same kind of message.
    EXPECT_EQ(box.log.Count("refdata/spin.tsv:5: RewardType is Gold, which is no RewardType; 0 is used"), 1);
}

TEST_F(Tables, MessagesGiveTheLinesOfTheFileAndALaterRowOfTheSameKeyTakesItsPlace) {
    Load<RefTask>(
        "Index|FacID|TaskType|Title|Desc|Val|Cost\n101|1|UpPriceA|||2|10\n\n102|1|AddCashier|||1|abc\n105\n"
        "103|1|UpSpeedA|||1|35\n0103|1|UpSpeedA|||1|36\n101|1|UpPriceA|||2|11\n");
    std::string rows;
    for (const auto& [id, row] : RefTask::cacheMap()) rows += fmt::format("{} {}; ", id, row.Cost);
    EXPECT_EQ(rows, "101 11; 102 0; 103 36; ");
    EXPECT_THAT(box.log.TakeErrors(),
                ElementsAre("这是一个空行,表:task , 行:6",
                            "refdata/task.tsv:6: the row holds nothing but its key, so it is left out",
                            "An earlier row has the same key. task : 键:101 , 行:9",
                            "表\"K417Hospital::RefTask\"：第5行第Cost列数据填写错误: abc",
                            "refdata/task.tsv:7: the row is left out, since the key of line 8 reads the same",
                            "refdata/task.tsv:3: the row is left out, since the key of line 9 reads the same"));
    EXPECT_EQ(box.log.Count("refdata/task.tsv:5: Cost is abc, but it must be at least 0; 0 is used"), 1);
}

// A column that is absent is a fault of the table and not of a row: two rows lack Cost here, yet
// one pair of messages is expected.
TEST_F(Tables, AMissingColumnOrLineOfColumnNamesIsToldOnce) {
    Load<RefTask>("Index|FacID|TaskType|Title|Desc|Val|Price\n1|1|UpPriceA|||2|10\n2|1|UpPriceA|||2|10");
    EXPECT_EQ(RefTask::cacheMap().size(), 2);
    EXPECT_EQ(RefTask::Find(2)->Cost, 0);
    EXPECT_THAT(
        box.log.TakeErrors(),
        ElementsAre("表\"K417Hospital::RefTask\"：第3行第Cost列数据填写错误: ",
                    "refdata/task.tsv:2: the table has no column Cost, so each row takes the column's default"));

    // Without its line of names, the first row is taken for them.
    Load<RefVault>("1|30|TipMulti\n2|40|TipMulti\n3|50|TipMulti");
    EXPECT_TRUE(RefVault::cacheMap().empty());
    EXPECT_THAT(box.log.TakeErrors(),
                ElementsAre("refdata/vault.tsv:2: the table has no column Index, so no row is read",
                            HasSubstr("vault表第3行解析错误")));
}

// Whole columns accept 1.0, +2 and 1e1, as their values have no fraction. For 2.5 the column's
// default of 1 is used, and it is not rounded. A key has no such default, so 4.5 becomes 0.
TEST_F(Tables, AWholeNumberIsWholeHoweverItIsWritten) {
    Load<RefTask>(
        "Index|FacID|TaskType|Title|Desc|Val|Cost\n1.0|1.0|UpPriceA|||16.0|1\n+2|+1|UpPriceA|||+3|1\n"
        "3|1|UpPriceA|||1e1|1\n4|1|UpPriceA|||2.5|1\n4.5|1|UpPriceA|||2|1");
    std::string rows;
    // A record's own index is its key, so that it finds its row again.
    for (const auto& [id, row] : RefTask::cacheMap()) {
        // The map's key and the record's Index are printed side by side, so that a difference
        // between them would show, above all for the row whose key was replaced by 0.
        rows += fmt::format("{} {} {} {}; ", id, row.Index, row.FacID, row.Val);
    }
    EXPECT_EQ(rows, "1 1 1 16; 2 2 1 3; 3 3 1 10; 4 4 1 1; 0 0 1 2; ");
    EXPECT_EQ(box.log.Count("refdata/task.tsv:6: Val is 2.5, but it must be a whole number, 1 to 1000; 1 is used"), 1);
    EXPECT_THAT(box.log.TakeErrors(),
                ElementsAre("表\"K417Hospital::RefTask\"：第6行第Val列数据填写错误: 2.5",
                            "refdata/task.tsv:7: the key 4.5 is no whole number, so the row is read as 0"));
}

// Loads one row keyed 4 into each of eleven tables with their real column names. A record that
// asked for a column under another name would log an error and fail the test.
TEST_F(Tables, EachRecordFindsItsColumnsAndItsKey) {
    Load<RefTask>("Index|FacID|TaskType|Title|Desc|Val|Cost\n4|1|AddWorker|||2|1k");
    Load<RefSkin>("Index|Name|SkinType|SkinGrade|Template|Profit|Speed|BGStr|IconStr\n4||Cloth|Epic||0|0");
    // ItemId stands second here, so a record that took the first cell for its key would not be
    // found under 4.
    Load<RefShop>("CostType|ItemId|RewardType|Cost|CostParam|Value|ValueParam|IconStr|Desc\nFree|4|BigBox|0||0");
    Load<RefVault>("Index|Cost|VaultType|IconStr|Title|Desc|EffectDesc\n4|30|TipMulti");
    Load<RefUpgrade>(
        "Index|FactoryID|UpgradeType|Name|IconStr|Desc|BaseCost|Profit|ProfitType|Max|GrindRate\n4|1|Epic|||"
        "|0|0||0|0");
    Load<RefTipGift>("Index|TipGiftType|IconStr|Desc\n4|Cash");
    Load<RefTipGuide>("Index|TipGuideType|IconStr|TitleIconStr|Desc|Time\n4|Spin||||1.5");
    Load<RefTipNew>("Index|Title|IconStr|Desc\n4|Flu");
    Load<RefMission>("MissionId|IsActive|MissionType|Condition|Desc|RewardType|RewardValue\n4|1|109|0||Coin|0");
    Load<RefAchievement>("Index|FactoryID|Desc|FloorID|Condition|Difficulty|Profit\n4|1||2|3|0.5|0.25");
    Load<RefGuide>("Index|ActType|Desc\n4|Tap");
    // An assertion that ends the test, because the lookups below use their results without
    // checking for null.
    ASSERT_THAT(box.log.TakeErrors(), ElementsAre());

    EXPECT_EQ(RefShop::GetRef(4)->RewardType, RewardType::BigBox);
    // The cell holds the number 109, and this shows which name that number stands for.
    EXPECT_EQ(RefMission::GetRef(4)->MissionType, MissionType::C_AdClickMulti);
    EXPECT_EQ(RefVault::GetRefByVaultType(VaultType::TipMulti)->Cost, 30);
    EXPECT_EQ(RefGuide::GetByActType("Tap")->Index, 4);
}

// Each bound is tried on the value that just passes and on values beyond it: MaxBlockLV accepts
// 10000 and refuses 0 and 2147483647. What replaces a refused value belongs to the column: 25 for
// MaxBlockLV, 1 for Val, 0 for the costs.
TEST_F(Tables, ANumberBeyondWhatItsColumnAllowsIsNamedAndTheDefaultIsUsed) {
    Load<RefFactory>(
        "Index|Name|TemplateName|ProducerTypes|FactoryType|MaxBlockLV|UnlockCost|Thumbnail\n"
        "1|A|World-A|A,B|A|10000|1e39\n2|B|World-B|A|A|0|-1\n3|C|World-C|A|A|2147483647|1");
    Load<RefTask>("Index|FacID|TaskType|Title|Desc|Val|Cost\n4|1|AddCustomer|||1000|0\n5|1|UpPriceA|||0|-5");
    Load<RefShop>(
        "ItemId|CostType|RewardType|Cost|CostParam|Value|ValueParam|IconStr|Desc\n"
        "4|Diamond|Diamond|-2147483648||5\n5|AD|Boost|1||-1");
    Load<RefSpin>("Index|RewardType|Value|Probability\n1|Diamond|1|2000000000");

    EXPECT_EQ(RefFactory::Find(1)->MaxBlockLV, 10000);
    // 1e39 is more than a float can hold, about 3.4e38. UnlockCost has no upper bound, so it is
    // read as infinity and no error is expected.
    EXPECT_EQ(RefFactory::Find(1)->UnlockCost, std::numeric_limits<float>::infinity());
    EXPECT_EQ(RefFactory::Find(2)->MaxBlockLV, 25);
    EXPECT_EQ(RefFactory::Find(2)->UnlockCost, 0);
    EXPECT_EQ(RefFactory::Find(3)->MaxBlockLV, 25);
    EXPECT_EQ(RefTask::Find(4)->Val, 1000);
    EXPECT_EQ(RefTask::Find(5)->Val, 1);
    EXPECT_EQ(RefTask::Find(5)->Cost, 0);
    EXPECT_EQ(RefShop::Find(4)->Cost, 0);
    EXPECT_EQ(RefShop::Find(5)->Value, 0);
    EXPECT_EQ(RefSpin::Find(1)->Probability, 0);
    EXPECT_THAT(box.log.TakeErrors(),
                ElementsAre("表\"K417Hospital::RefFactory\"：第4行第MaxBlockLV列数据填写错误: 0",
                            "表\"K417Hospital::RefFactory\"：第4行第UnlockCost列数据填写错误: -1",
                            "表\"K417Hospital::RefFactory\"：第5行第MaxBlockLV列数据填写错误: 2147483647",
                            "表\"K417Hospital::RefTask\"：第4行第Val列数据填写错误: 0",
                            "表\"K417Hospital::RefTask\"：第4行第Cost列数据填写错误: -5",
                            "表\"RefShop\"：第3行第Cost列数据填写错误: -2147483648",
                            "表\"RefShop\"：第4行第Value列数据填写错误: -1",
                            "表\"RefSpin\"：第3行第Probability列数据填写错误: 2000000000"));
    EXPECT_EQ(box.log.Count("refdata/factory.tsv:4: MaxBlockLV is 0, but it must be a whole number, 1 to 10000; 25 "
                            "is used"),
              1);
    EXPECT_EQ(box.log.Count("refdata/shop.tsv:3: Cost is -2147483648, but it must be a whole number, 0 to 1000000000; "
                            "0 is used"),
              1);
}

// A number may carry thousands separators, as in 1,000, or a suffix written right after it, as in
// 3aa. With a space before the suffix, 25 K is refused. Too large a number is infinity for Cost,
// whether it exceeds a float (1e40) or also a double (1e400), but Val must be at most 1000 and
// falls back to 1.
TEST_F(Tables, ACellThatIsNoNumberWithinItsColumnIsNamedWhereItStandsAndTheFallbackIsUsed) {
    Load<RefTask>(
        "Index|FacID|TaskType|Title|Desc|Val|Cost\n"
        "1|1|AddCustomer|||2|25K\n1|1|AddCustomer|||2|0\n2|1|AddCustomer|||1,000|3aa\n3|1|AddCustomer|||2|1e40\n"
        "4|1|AddCustomer|||2|1e400\n5|1|AddCustomer|||1.5|abc\n6|1|AddCustomer|||25 K|\n7|1|AddCustomer|||2|-1e400\n"
        "8|1|AddCustomer|||1e400|25 K");
    // Uses what Find returns at once, so it may be called only for an index that the table above
    // holds.
    const auto upgrade = [](int index) { return std::pair(RefTask::Find(index)->Val, RefTask::Find(index)->Cost); };
    constexpr float kMost = std::numeric_limits<float>::infinity();
    EXPECT_EQ(upgrade(1), std::pair(2, 0.0f));
    EXPECT_EQ(upgrade(2), std::pair(1000, 3e15f));
    EXPECT_EQ(upgrade(3), std::pair(2, kMost));
    EXPECT_EQ(upgrade(4), std::pair(2, kMost));
    EXPECT_EQ(upgrade(5), std::pair(1, 0.0f));
    EXPECT_EQ(upgrade(6), std::pair(1, 0.0f));
    EXPECT_EQ(upgrade(7), std::pair(2, 0.0f));
    EXPECT_EQ(upgrade(8), std::pair(1, 0.0f));
    EXPECT_THAT(box.log.TakeErrors(),
                ElementsAre("An earlier row has the same key. task : 键:1 , 行:4",
                            "refdata/task.tsv:3: the row is left out, since the key of line 4 reads the same",
                            "表\"K417Hospital::RefTask\"：第8行第Val列数据填写错误: 1.5",
                            "表\"K417Hospital::RefTask\"：第8行第Cost列数据填写错误: abc",
                            "表\"K417Hospital::RefTask\"：第9行第Val列数据填写错误: 25 K",
                            "表\"K417Hospital::RefTask\"：第9行第Cost列数据填写错误: ",
                            "表\"K417Hospital::RefTask\"：第10行第Cost列数据填写错误: -1e400",
                            "表\"K417Hospital::RefTask\"：第11行第Val列数据填写错误: 1e400",
                            "表\"K417Hospital::RefTask\"：第11行第Cost列数据填写错误: 25 K"));
    for (const char* line : {
             "refdata/task.tsv:8: Val is 1.5, but it must be a whole number, 1 to 1000; 1 is used",
             "refdata/task.tsv:8: Cost is abc, but it must be at least 0; 0 is used",
             "refdata/task.tsv:9: Val is 25 K, but it must be a whole number, 1 to 1000; 1 is used",
             "refdata/task.tsv:9: Cost is empty, but it must be at least 0; 0 is used",
             "refdata/task.tsv:10: Cost is -1e400, but it must be at least 0; 0 is used",
             "refdata/task.tsv:11: Val is 1e400, but it must be a whole number, 1 to 1000; 1 is used",
             "refdata/task.tsv:11: Cost is 25 K, but it must be at least 0; 0 is used",
         }) {
        EXPECT_EQ(box.log.Count(line), 1) << line;
    }
}

// Some cells have no usable default. Without a valid key type or a FacID of at least 1 the row
// itself is dropped, with one message for the cell and one for the row, and the rows after it are
// still read.
TEST_F(Tables, AFaultyRowCostsOnlyItself) {
    Load<RefProducer>("ProducerType|Name|ProducerTemplate|ProductTemplate\nZ|Nowhere\nb|Surgery");
    EXPECT_EQ(RefProducer::cacheMap().size(), 1);
    // The cell holds a small b, so a key of this type is matched without regard to case.
    EXPECT_EQ(RefProducer::GetRef(ProducerType::B)->Name, "Surgery");
    EXPECT_THAT(box.log.TakeErrors(),
                ElementsAre("refdata/producer.tsv:3: \"Z\" is no ProducerType; the row is left out",
                            HasSubstr("producer表第3行解析错误")));

    Load<RefIcon>("Index|IconStr\n1|coin");
    // The type column is not there, so the one row has no usable type and is dropped too.
    EXPECT_TRUE(RefIcon::cacheMap().empty());
    EXPECT_THAT(box.log.TakeErrors(), ElementsAre(HasSubstr("第RefIconType列"), HasSubstr("no column RefIconType"),
                                                  HasSubstr("icon表第3行解析错误")));

    // An upgrade for no world would never be offered; a key that is no number reads as 0.
    Load<RefTask>(
        "Index|FacID|TaskType|Title|Desc|Val|Cost\n1|-2147483648|AddCustomer|||1|1\n2||AddCustomer|||1|1\n"
        "x3|1|AddCustomer|||1|1\n4|1|AddCustomer|||1|1\n|1|AddCustomer|||1|1");
    EXPECT_EQ(RefTask::cacheMap().size(), 2);
    EXPECT_EQ(RefTask::Find(0)->FacID, 1);
    EXPECT_THAT(
        box.log.TakeErrors(),
        ElementsAre(
            "refdata/task.tsv:3: FacID is -2147483648, but it must be a whole number, at least 1; the row is left out",
            HasSubstr("task表第3行解析错误"),
            "refdata/task.tsv:4: FacID is empty, but it must be a whole number, at least 1; the row is left out",
            HasSubstr("task表第4行解析错误"),
            "refdata/task.tsv:5: the key x3 is no whole number, so the row is read as 0",
            "refdata/task.tsv:7: the key is empty, so the row is read as 0",
            "refdata/task.tsv:5: the row is left out, since the key of line 7 reads the same"));
}

// Covers a path that is a folder, a path given by the caller, and lookups in tables without rows.
// In each case the load still ends and the lookup gives null.
TEST_F(Tables, AMissingFileOrRowIsReported) {
    // A folder under the table's own name makes the path exist without being readable as a file,
    // which has a message different from that for no file at all.
    std::filesystem::create_directories(box.content.Path() / "refdata/icon.tsv");
    EXPECT_FALSE(CoDelegator::RunRoutine(BaseRefDataMgr::Co_LoadGeneric(RefIcon::cacheMap())).Running());
    EXPECT_THAT(box.log.TakeErrors(),
                ElementsAre("Failed Load_RefData from refdata/icon",
                            "refdata/icon.tsv cannot be read: it is a folder; the table is empty"));

    EXPECT_FALSE(CoDelegator::RunRoutine(BaseRefDataMgr::Co_LoadGeneric(RefShop::cacheMap(), "Clinic/Shop")).Running());
    // Called without a path, this one looks for guide.tsv at the root of the content, while
    // Co_LoadGeneric looks in refdata.
    BaseRefDataMgr::LoadGeneric(RefGuide::cacheMap());
    EXPECT_EQ(RefShop::GetRef(4), nullptr);
    // Null without a message: the list below has no entry for RefSkin, unlike for RefShop and
    // RefFactory.
    EXPECT_EQ(RefSkin::GetRef(4), nullptr);
    // No file was loaded for this table here, so the message names the record type where the one
    // for RefShop names its file.
    EXPECT_EQ(RefFactory::GetRef(1), nullptr);
    EXPECT_THAT(
        box.log.TakeErrors(),
        ElementsAre("Failed Load_RefData from Clinic/Shop",
                    "Clinic/Shop.tsv: there is no such file, so the table is empty", "Failed Load_RefData from guide",
                    "guide.tsv: there is no such file, so the table is empty", "error RefShop key:4",
                    "Clinic/Shop.tsv has no row 4", "error RefMap key:1", "the RefFactory table has no row 1"));
}

/// Emptied, any table would take away what it holds without a word: every upgrade, every perk, every shop item.
TEST_F(Tables, ATableWithoutRowsOrARowKeyedBelowOneIsToldWhereItStands) {
    // Whole files, written without Load, since its title line would already make them something
    // other than empty. Lines that hold nothing but spaces count as empty too.
    const std::pair<std::string, std::string> emptied[] = {
        {"", "refdata/task.tsv:1: the file is empty, so the table has no rows"},
        {"\r\n \r\n", "refdata/task.tsv:1: the file is empty, so the table has no rows"},
        {"Upgrades\n", "refdata/task.tsv:2: there are no column names and no rows, so the table is empty"},
        {"Upgrades\nIndex\tFacID\tTaskType\n\n \n",
         "refdata/task.tsv:2: there is no row under the column names, so the table is empty"},
    };
    for (const auto& [text, told] : emptied) {
        box.content.Write("refdata/task.tsv", text);
        EXPECT_FALSE(CoDelegator::RunRoutine(BaseRefDataMgr::Co_LoadGeneric(RefTask::cacheMap())).Running());
        // Exactly one error is expected for each text, so the message about the table must not
        // come with others about its rows.
        EXPECT_THAT(box.log.TakeErrors(), ElementsAre(told)) << text;
    }

    // The row still counts, as others may refer to it.
    Load<RefShop>(
        "ItemId|CostType|RewardType|Cost|CostParam|Value|ValueParam|IconStr|Desc\n0|Free|Coin|1||1\n-3|Free|Coin|1||1\n"
        "2|Free|Coin|1||1");
    EXPECT_EQ(RefShop::cacheMap().size(), 3);
    EXPECT_THAT(box.log.TakeErrors(), ElementsAre("refdata/shop.tsv:3: the key is 0, but keys count from 1",
                                                  "refdata/shop.tsv:4: the key is -3, but keys count from 1"));
}

// Two of the four rows are dropped, one for the small b in its list and one for an empty list,
// which leaves worlds 1 and 2. Higher numbers start again from the first: 6 gives (6 - 1) % 2 + 1
// = 2, and 3 gives world 1.
TEST_F(Tables, WorldsGoRoundTheirTable) {
    Load<RefFactory>(R"(Index|TemplateName|ProducerTypes|FactoryType|MaxBlockLV|UnlockCost|Thumbnail|Name
1|World-A|A|A|25|0||Clinic
2|World-B|A, C,5|B|50|1.5M||Ward
3|World-C|A,b|C|75|0||Lower case
4|World-D||C|75|0||No departments)");
    EXPECT_EQ(box.log.TakeErrors().size(), 4);
    EXPECT_EQ(RefFactory::cacheMap().size(), 2);

    const RefFactory& looped = *RefFactory::GetRef(6);
    // The record carries the number that was asked for, not that of the row it was taken from.
    EXPECT_EQ(looped.Index, 6);
    EXPECT_EQ(looped.UnlockCost, 1.5e6f);
    EXPECT_THAT(looped.ProducerTypes, ElementsAre(ProducerType::A, ProducerType::C, ProducerType::F));
    // Asked for after world 6, to show that numbering the looped world did not change the row it
    // came from.
    EXPECT_EQ(RefFactory::GetRef(2)->Index, 2);
    EXPECT_EQ(RefFactory::GetRef(3)->Name, "Clinic");
    // Worlds count from 1, so 0 is not wrapped round but reported and answered with null.
    EXPECT_EQ(RefFactory::GetRef(0), nullptr);
    EXPECT_THAT(box.log.TakeErrors(), ElementsAre("error RefMap key:0", "refdata/factory.tsv has no row 0"));
}

/// A picture that is not there is told at its row as the table is read, not each time that a list shows it.
TEST_F(Tables, TheFirstIconOfATypeNamesASpriteOfTheProject) {
    // The folder and the picture must be there before the table is loaded, because the pictures
    // are looked for while its rows are read.
    ProjectFolder::Set("Clinic");
    box.content.Write("Clinic/RefTextures/gem.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    Load<RefIcon>("Index|RefIconType|IconStr\n9|Icon_Diamond|gem\n1|Icon_Diamond|other\n2|Icon_Coin|missing");
    // Index 9 stands above index 1 in the file, so the first is meant by row order and not by key.
    // The row passed over is still checked, and its picture is reported.
    EXPECT_EQ(RefIcon::GetRefByType(RefIconType::Icon_Diamond)->ProjectIcon()->path, "Clinic/RefTextures/gem");
    // The row is found and only its picture is null, whereas the next line asks for a type that
    // has no row at all.
    EXPECT_EQ(RefIcon::GetRefByType(RefIconType::Icon_Coin)->ProjectIcon(), nullptr);
    EXPECT_EQ(RefIcon::GetRefByType(RefIconType::Icon_AD), nullptr);
    std::vector<std::string> errors = box.log.TakeErrors();
    // Drops the table reader's own lines, which start with this character, and leaves those that
    // name a file and line.
    std::erase_if(errors, [](const std::string& error) { return error.starts_with("表"); });
    EXPECT_THAT(errors,
                ElementsAre("refdata/icon.tsv:4: IconStr is other, but there is no file Clinic/RefTextures/other.svg; "
                            "the picture is blank",
                            "refdata/icon.tsv:5: IconStr is missing, but there is no file "
                            "Clinic/RefTextures/missing.svg; the picture is blank"));
}

}  // namespace
