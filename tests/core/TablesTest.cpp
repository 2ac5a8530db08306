#include <set>

#include "CoreTest.h"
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
using testing::IsEmpty;

class Tables : public CoreTest {
protected:
    static TableDataManager& All() { return TableDataManager::Instance(); }
};

std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, text.find('}', at) - at));
    return found;
}

TEST_F(Tables, EndAtABlankRowOrABadOne) {
    const struct {
        std::optional<std::string> text;
        std::size_t rows, errors;
    } kCases[] = {
        {"\xEF\xBB\xBF"
         "1| 5 |100\r\n2|9|150\r\n",
         2, 0},
        {"1|5|100\n\n2|9|150\n", 1, 0},
        {"1|5|100\n2|9\n3|12|150", 1, 1},
        {"1|5|100\n2|9x|150", 1, 1},
        {std::nullopt, 0, 1},
    };
    for (const auto& [text, rows, errors] : kCases) {
        const LogWatch watch;
        devices.resources->Overlay("Table/2_goldbox", text);
        All().m_GoldBoxStage.clear();
        All().Load_GoldBox();
        EXPECT_EQ(All().m_GoldBoxStage.size(), rows) << text.value_or("");
        EXPECT_EQ(watch.Errors(), std::vector<std::string>(errors, "Load_GoldBox"));
    }
}

TEST_F(Tables, TextsFollowTheLanguageAndFallBackToEnglish) {
    devices.resources->Overlay("Table/Text",
                               "1|k|One:{0}|j|t|c|Eins:{0}|f|r|h|p;\n1|k|Again|j|t|c|d|f|r|h|p;\n \n");
    Launch();
    EXPECT_EQ(LocalText(1, 7), "One\n7");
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
    Launch();
    EXPECT_EQ(LocalText(1, "x"), "Eins\nx");
    EXPECT_THAT(log.Errors(), IsEmpty());

    EXPECT_EQ(LocalText(2), "NULL Data");
    EXPECT_THAT(log.TakeMissing(), testing::SizeIs(1));
}

TEST_F(Tables, ABadTextRowIsReportedByItsNumber) {
    devices.resources->Overlay("Table/Text", "1||One||||||||;2||Two;3||Three||||||||;");
    EXPECT_EQ(LocalText(1), "One");
    EXPECT_THAT(log.Errors(), ElementsAre("Error :1  Load_LocalizingTable"));
}

TEST_F(Tables, EveryShippedTextIsWholeInEveryLanguage) {
    const std::string file = devices.resources->Load("Table/Text").value();
    std::size_t lines = 0;
    for (const std::string_view line : Strings::Split(file, '\n')) {
        if (line.empty()) continue;
        ++lines;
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

    const int goldForTwoStars = All().Price(BuyPrice::kFirstStar) + All().Price(BuyPrice::kFirstStar + 1);
    EXPECT_LE(All().Price(BuyPrice::kFirstContinue), 5 * goldForTwoStars) << "a continue every few stages";
}

TEST_F(Tables, LoadWithoutAGameManager) {
    TableLoadManager& loader = Root().Add<TableLoadManager>();
    loader.Progress_bar = &Root().Add<SpriteRenderer>();
    loader.Init();
    EXPECT_FLOAT_EQ(loader.Progress_bar->fillAmount, 0.4f);
    EXPECT_THAT(All().m_achivement, testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace snackvolt
