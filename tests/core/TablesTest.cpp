/*
 * Checks the loading of the text tables, whose cells are separated by '|', and the choice of
 * language for the texts. Tests overlay a table with short made-up rows to see how bad input is
 * met, or load the shipped tables to check their contents. The rows land in the lists of the one
 * TableDataManager, which LocalText then reads. Some tables refuse a bad row with a DataError,
 * while the gateway table logs it and keeps what came before.
 */
#include <set>

#include "CoreTest.h"
#include "core/DataError.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "core/tables/TableLoadManager.h"
#include "core/util/Strings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/LineBreaker.h"
#include "platform/Fonts.h"
#include "platform/Utf8.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Tables : public CoreTest {
protected:
    static TableDataManager& All() { return TableDataManager::Instance(); }
};

// Each entry runs from '{' up to but not including '}', so "{0} of {1}" gives "{0" and "{1". A
// multiset ignores order, which a translation may change, but still notices a placeholder that is
// lost or doubled.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, text.find('}', at) - at));
    return found;
}

TEST_F(Tables, EndAtABlankRow) {
    // The byte order mark needs a string literal of its own: written together, \xBF and the digit
    // 1 would be read as one longer hex escape. The second text has a good row after the blank
    // one, and it must not be counted.
    const struct {
        std::string text;
        std::size_t rows;
    } kCases[] = {
        {"\xEF\xBB\xBF"
         "1| 5 |100\r\n2|9|150\r\n",
         2},
        {"1|5|100\n\n2|9|150\n", 1},
    };
    for (const auto& [text, rows] : kCases) {
        devices.resources->Overlay("Table/2_goldbox", text);
        // Leaves the count below to the rows of this case alone.
        All().m_GoldBoxStage.clear();
        All().Load_GoldBox();
        EXPECT_EQ(All().m_GoldBoxStage.size(), rows) << text;
    }
}

// The route, the shop and the rewards all depend on them, so a damaged table stops the launch.
TEST_F(Tables, ABadRowStopsTheLaunchWithItsFileAndLine) {
    // Lines and cells in the messages count from 1. The first case has a good third row, which
    // doesn't save the table, and the case with 2 rows of 14 shows that well-formed but short is
    // refused too.
    const struct {
        const char* table;
        void (TableDataManager::*load)();
        std::optional<std::string> text;
        const char* label;  ///< The loader's own name for the failure, which begins the line.
        const char* problem;
    } kCases[] = {
        {"2_goldbox", &TableDataManager::Load_GoldBox, "1|5|100\n2|9\n3|12|150",
         "Load_GoldBox: ", "2_goldbox.txt: line 2: it has 2 cells, and needs more"},
        {"2_goldbox", &TableDataManager::Load_GoldBox, "1|5|100\n2|9x|150",
         "Load_GoldBox: ", "2_goldbox.txt: line 2: cell 2 is not a whole number: \"9x\""},
        {"2_goldbox", &TableDataManager::Load_GoldBox, std::nullopt,
         "Load_GoldBox: ", "2_goldbox.txt: the file is missing or can't be read"},
        {"8_buyprice", &TableDataManager::Load_BuyGold, "0|continue|0|0\n1|continue|1|nine\n",
         "Load_BuyGold error: ", "8_buyprice.txt: line 2: cell 4 is not a whole number"},
        {"8_buyprice", &TableDataManager::Load_BuyGold, "0|continue|0|0\n1|continue|1|300\n",
         "Load_BuyGold error: ", "8_buyprice.txt: the game needs 14 rows, and it has only 2"},
        {"Text", &TableDataManager::Load_LocalizingTable, "1||One||||||||;\n2||Two;\n",
         "Error :1  Load_LocalizingTable: ", "Text.txt: line 2: it has 3 cells, and needs more"},
    };
    for (const auto& [table, load, text, label, problem] : kCases) {
        devices.resources->Overlay(fmt::format("Table/{}", table), text);
        try {
            (All().*load)();
            ADD_FAILURE() << table << " was taken";
        } catch (const DataError& refusal) {
            EXPECT_THAT(refusal.what(), testing::StartsWith(label));
            EXPECT_THAT(refusal.what(), HasSubstr(problem));
        }
    }
}

TEST_F(Tables, ATableThatNothingNeedsKeepsTheRowsBeforeABadOne) {
    log.ExpectError("Load_GateWay: ");
    log.ExpectError("1_gateway.txt: line 2: cell 3 is not a whole number");
    devices.resources->Overlay("Table/1_gateway", "1|20|30|1\n2|40|x|2\n");
    All().Load_GateWay();
    EXPECT_EQ(All().m_GateWay.size(), 1u);
}

TEST_F(Tables, TextsFollowTheLanguageAndFallBackToEnglish) {
    // Two rows have the index 1 and the first one wins. A ':' in the table becomes a line break,
    // so "One:{0}" with 7 reads "One\n7".
    devices.resources->Overlay("Table/Text",
                               "1|k|One:{0}|j|t|c|Eins:{0}|f|r|h|p;\n1|k|Again|j|t|c|d|f|r|h|p;\n \n");
    Launch();
    EXPECT_EQ(LocalText(1, 7), "One\n7");
    // The order matters. ko and ru switch to English, but an unknown code changes nothing, so the
    // last entry still shows the German that de chose just before it.
    for (const auto& [code, text] : {std::pair{"ja", "j"},
                                     {"zh_TW", "t"},
                                     {"zh_CN", "c"},
                                     {"fr", "f"},
                                     {"ko", "One\n{0}"},
                                     {"ru", "One\n{0}"},
                                     {"de", "Eins\n{0}"},
                                     {"no such code", "Eins\n{0}"}}) {
        All().LocalTextSetting(code);
        EXPECT_EQ(LocalText(1), text) << code;
    }
    // The language chosen last has to survive a second launch.
    Launch();
    EXPECT_EQ(LocalText(1, "x"), "Eins\nx");
    EXPECT_THAT(log.Errors(), IsEmpty());

    EXPECT_EQ(LocalText(2), "NULL Data");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("2 : Localizing Data NULL"));
    EXPECT_THAT(log.TakeMissing(), testing::SizeIs(1));
}

TEST_F(Tables, TheLanguageOfALocale) {
    using enum TableDataManager::Language;
    // A zh locale gives ZH_TW for the regions TW and HK, and ZH_CN for CN or no region. A language
    // without texts gives English.
    for (const auto& [locale, language] : {std::pair{"ja_JP.UTF-8", JA},
                                           {"zh_TW.UTF-8", ZH_TW},
                                           {"zh_HK", ZH_TW},
                                           {"zh_CN.UTF-8", ZH_CN},
                                           {"zh", ZH_CN},
                                           {"de_CH.UTF-8", DE},
                                           {"fr", FR},
                                           {"ko_KR.UTF-8", EN},
                                           {"C", EN},
                                           {"", EN}})
        EXPECT_EQ(TableDataManager::LanguageOfLocale(locale), language) << locale;
}

TEST_F(Tables, ATextCanBeReadWithoutAGame) {
    const Resources resources{devices.resources->Folder()};
    EXPECT_EQ(TableDataManager::ReadText(resources, 1226, TableDataManager::Language::DE), "Kaufen");
    EXPECT_EQ(TableDataManager::ReadText(resources, 99999, TableDataManager::Language::EN), std::nullopt);
}

TEST_F(Tables, EveryShippedTextIsWholeInEveryLanguage) {
    const std::string file = devices.resources->Load("Table/Text").value();
    std::size_t lines = 0;
    for (const std::string_view line : Strings::Split(file, '\n')) {
        // Loading stops at a blank row, but this count passes over it. A blank line in the middle
        // of the file therefore makes the two sizes below differ.
        if (line.empty()) continue;
        ++lines;
        // Ten bars make eleven cells, and the first ';' has to be the last character, so no text
        // can contain one.
        EXPECT_TRUE(std::ranges::count(line, '|') == 10 && line.find(';') == line.size() - 1) << line;
    }
    All().Load_LocalizingTable();
    EXPECT_EQ(All().m_LocalizingData.size(), lines);

    std::set<int> indices;
    for (const LocalizingT& row : All().m_LocalizingData) {
        EXPECT_TRUE(indices.insert(row.index).second) << "two rows are numbered " << row.index;
        for (const std::string& text : {row.eng, row.ja, row.zh_TW, row.zh_CN, row.de, row.fr}) {
            EXPECT_NE(text, "") << "row " << row.index;
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(row.eng)) << "row " << row.index;
            for (const char32_t letter : Utf8::Decode(text)) {
                EXPECT_TRUE(IsBlank(letter) || Fonts::Shared().Has(letter))
                    << "row " << row.index << " has U+" << std::hex << static_cast<std::uint32_t>(letter);
            }
        }
    }
}

TEST_F(Tables, ShippedNumbersHaveTheRowsThatTheScreensTakeByPosition) {
    Launch();
    All().Load_Cp();
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_EQ(All().m_ShopList.size(), 9u);
    EXPECT_EQ(All().m_DailyReward.size(), 11u);
    EXPECT_EQ(All().m_packageitem.size(), GameData::kPackageFlags.size());
    EXPECT_EQ(All().m_missiongold.size(), GameData::kPartSizes.size());
    for (const MissionGold& reward : All().m_missiongold)
        EXPECT_EQ(std::ranges::count(reward.item, 0), 1);
    EXPECT_THAT(All().m_Foodtruck, testing::Not(IsEmpty()));
    EXPECT_GT(All().Price(BuyPrice::kGateway), 0);

    // Ties two prices together: if the first two stars paid 20 and 30 gold, the first continue
    // could cost 250 at most.
    const int goldForTwoStars = All().Price(BuyPrice::kFirstStar) + All().Price(BuyPrice::kFirstStar + 1);
    EXPECT_LE(All().Price(BuyPrice::kFirstContinue), 5 * goldForTwoStars) << "a continue every few stages";
}

TEST_F(Tables, LoadWithoutAGameManager) {
    TableLoadManager& loader = Root().Add<TableLoadManager>();
    loader.Progress_bar = &Root().Add<SpriteRenderer>();
    loader.Init();
    // Without a game manager Init leaves the bar at 0.4, but the tables are loaded all the same.
    EXPECT_FLOAT_EQ(loader.Progress_bar->fillAmount, 0.4f);
    EXPECT_THAT(All().m_achivement, testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace snackvolt
