#include "trials/InputFuzz.h"

#include <array>
#include <filesystem>
#include <memory>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/time/Sntp.h"
#include "engine/Random.h"
#include "harness/HeadlessGame.h"
#include "harness/StagePlayer.h"
#include "harness/bot/Bot.h"
#include "match/MatchManager.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"
#include "platform/UdpClient.h"
#include "rewards/online/Answers.h"
#include "rewards/online/NetWorkManager.h"
#include "screens/popups/Popup_Manager.h"
#include "services/Settings.h"
#include "services/rest/KelCrypt.h"
#include "services/rest/KelTolveRest.h"
#include "trials/BoardInvariants.h"
#include "trials/StageTrial.h"
#include "trials/Workers.h"

namespace snackvolt {
namespace {

namespace fs = std::filesystem;

/// Enough to reach the goals, the result and the screens after it, but not so many that a stage with a
/// mutated move limit plays for ever.
constexpr int kMovesPerInput = 12;
constexpr int kMostLoadingFrames = 600;
constexpr int kMostEdits = 4;
/// For the result popups and what they pay.
constexpr double kSecondsAfterPlay = 8;

constexpr std::array kExtremeTexts = {
    "-1",    "0",    "2147483647", "-2147483648", "99999999999999999999",
    "1e999", "-0.0", "NaN",        "null",        "true",
    "[]",    "{}",   "\"\"",       ",",           "|",
    ";",     "\n",   "\"",         "\\u0000",     "\xff\xfe",
    "\xc3",
};

/// A range of digits, for the edits that change a number.
std::pair<std::size_t, std::size_t> NumberAt(const std::string& text, std::size_t from) {
    const std::size_t start = text.find_first_of("0123456789", from);
    if (start == std::string::npos) return {std::string::npos, 0};
    const std::size_t end = text.find_first_not_of("0123456789.", start);
    return {start, (end == std::string::npos ? text.size() : end) - start};
}

/// A quoted word of the text, such as a panel's type, for one of its own words to take its place.
std::pair<std::size_t, std::size_t> WordAt(const std::string& text, std::size_t from) {
    const std::size_t start = text.find('"', from);
    if (start == std::string::npos) return {std::string::npos, 0};
    const std::size_t end = text.find('"', start + 1);
    if (end == std::string::npos) return {std::string::npos, 0};
    return {start, end + 1 - start};
}

void EditOnce(std::string& text, Random& random) {
    const auto anywhere = [&] {
        return static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()) + 1));
    };
    const auto span = [&](std::size_t at) {
        return std::min<std::size_t>(text.size() - at, static_cast<std::size_t>(random.Range(1, 64)));
    };
    // Most edits keep the form, so that the reader's checks of each value are reached as often as its parser.
    switch (random.Range(0, 10)) {
        case 0:
            if (!text.empty()) text[anywhere() % text.size()] = static_cast<char>(random.Range(0, 256));
            break;
        case 1: {
            const std::size_t at = anywhere();
            text.erase(at, span(at));
            break;
        }
        case 2: {
            const std::size_t at = anywhere();
            const std::string copy = text.substr(at, span(at));
            text.insert(anywhere(), copy);
            break;
        }
        case 3: text.insert(anywhere(), random.Pick(kExtremeTexts)); break;
        case 4: text.resize(anywhere()); break;
        case 5:
        case 6: {
            const auto [start, length] = WordAt(text, anywhere());
            const auto [other, otherLength] = WordAt(text, anywhere());
            if (start != std::string::npos && other != std::string::npos)
                text.replace(start, length, text.substr(other, otherLength));
            break;
        }
        default: {
            const auto [start, length] = NumberAt(text, anywhere());
            if (start == std::string::npos) break;
            constexpr int kSmallest = -2;
            constexpr int kLargest = 40;
            text.replace(start, length,
                         random.CoinFlip() ? std::string{random.Pick(kExtremeTexts)}
                                           : std::to_string(random.Range(kSmallest, kLargest)));
            break;
        }
    }
}

std::string Stem(const std::string& path) {
    return fs::path{path}.stem().string();
}

/// A refusal must say which file it is about.
void CheckNames(const std::exception& refusal, std::string_view file) {
    const std::string message = refusal.what();
    if (message.find(file) == std::string::npos)
        throw std::runtime_error{fmt::format("A refusal doesn't name {}: \"{}\"", file, message)};
}

/// Runs the game to the end of its loading, or throws if it never gets there.
void Load() {
    for (int frame = 0; frame < kMostLoadingFrames; ++frame) {
        const GameManager* manager = GameManager::FindInstance();
        if (manager != nullptr && manager->IsLoaded()) {
            Player::RunFrames(1);
            return;
        }
        Player::RunFrames(1);
    }
    throw std::runtime_error{"The game never finishes loading"};
}

/// Closes the notice in which the game tells of a save that it can't read, as a player would. It shows a
/// frame after the stage lets it.
void ReadNotice() {
    Player::RunFrames(2);
    if (!Popup_Manager::Instance().IsOpen(PopupType::Notice)) return;
    Player::TapWhenReady("NoticePop.ButtonClick");
    Player::Wait(1);
}

/// The bot plays a few moves of the running stage, and the result, if any, is let run its course.
void PlaySome(std::uint64_t seed) {
    const MatchManager& match = MatchManager::Instance();
    const BoardInvariants invariants;
    Bot bot{seed};
    for (int move = 0; move < kMovesPerInput && !Player::IsStageOver(); ++move) {
        ReadNotice();
        if (match.IsWaitingForMove()) {
            invariants.Check();
            bot.Move();
        }
        Player::RunTurnUntil([&] { return match.IsWaitingForMove() || Player::IsStageOver(); });
    }
    Player::Wait(kSecondsAfterPlay);
}

/// Launches the game on a folder, plants the input, and plays stage 1 and a stage further on.
/// True if the game logged an error about its input on the way.
bool PlayGame(const std::string& dataFolder, std::uint64_t seed, const std::function<void(Devices&)>& plant) {
    bool complained = false;
    const LogCapture log{[&](LogLevel level, std::string_view) {
        complained = complained || level == LogLevel::Error || level == LogLevel::Missing;
    }};
    Game game{{.devices = {.dataFolder = dataFolder}, .seed = seed, .skipIntro = true, .prepare = plant}};
    Load();
    for (const int stage : {1, 7}) {
        Player::OpenStage(stage);
        PlaySome(seed);
    }
    return complained;
}

std::vector<std::string> ResourceFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry :
         fs::recursive_directory_iterator{Files::ProgramResourceFolder() + "/" + folder}) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            names.push_back(
                fs::relative(entry.path(), Files::ProgramResourceFolder()).replace_extension().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string FuzzStageFile(std::uint64_t seed) {
    std::vector<std::string> stages;
    for (const std::string& name : ResourceFiles("Data/Stage"))
        if (name.find_first_not_of("0123456789", name.rfind('/') + 1) == std::string::npos)
            stages.push_back(name);
    Random random{seed};
    const std::string& stage = random.Pick(stages);

    const TemporaryFolder folder;
    const std::string path = folder / "stage.txt";
    Files::WriteWhole(path, Mutate(Resources{Files::ProgramResourceFolder()}.Load(stage).value(), seed));
    const HeadlessGame game;
    Stage record;
    try {
        record = DataManager::LoadStageFile(path);
    } catch (const DataError& refusal) {
        CheckNames(refusal, path);
        return "refused";
    }
    Random::SeedStreams(seed);
    Player::OpenStage(record);
    PlaySome(seed);
    return "accepted";
}

// Tables and the records of the world are read at launch, and what goes wrong in one is logged or refused.
std::string FuzzTable(std::uint64_t seed) {
    std::vector<std::string> tables = ResourceFiles("Table");
    for (const char* record :
         {"Data/Stage/World/WorldData", "Data/Stage/Item/S_TreeData", "Data/Stage/Item/MysteryData"})
        tables.emplace_back(record);
    Random random{seed};
    const std::string& table = random.Pick(tables);
    const std::string text = Mutate(Resources{Files::ProgramResourceFolder()}.Load(table).value(), seed);

    const TemporaryFolder data;
    try {
        return PlayGame(data.Path(), seed, [&](Devices& devices) { devices.resources->Overlay(table, text); })
                   ? "refused"
                   : "accepted";
    } catch (const DataError& refusal) {
        CheckNames(refusal, Stem(table));
        return "refused";
    }
}

// A refused settings file stops the launch, and the player's file is left as it was.
std::string FuzzSettings(std::uint64_t seed) {
    const TemporaryFolder data;
    const std::string path = data / "settings.json";
    const std::string text =
        Mutate(Files::Read(Files::ProgramResourceFolder() + "/settings.json").value(), seed);
    Files::WriteWhole(path, text);
    std::string outcome = "accepted";
    try {
        PlayGame(data.Path(), seed, {});
    } catch (const SettingsError& refusal) {
        CheckNames(refusal, path);
        outcome = "refused";
    }
    if (Files::Read(path) != text) throw std::runtime_error{"The player's settings.json was changed"};
    return outcome;
}

// The rows of a save are enciphered with a digest, so most edits of a row make it absent. Half the edits are
// made to the text inside, which the game then reads as its own.
void MutateRow(PreferenceStore& store, std::uint64_t seed, std::string& key) {
    const std::vector<std::string> keys = store.Keys();
    Random random{seed};
    key = random.Pick(keys);
    constexpr std::string_view kNoText = "\x01";
    const std::string stored = store.GetString(key, kNoText);
    if (stored == kNoText) {
        const int number = store.GetInt(key, 1);
        store.SetInt(key,
                     random.CoinFlip() ? -number - 1 : std::numeric_limits<int>::max() - random.Range(0, 2));
        return;
    }
    if (random.CoinFlip()) return store.SetString(key, Mutate(stored, seed));
    const std::optional<std::string> inside = SecurityPlayerPrefs::Decrypt(stored);
    constexpr std::size_t kDigest = 32;
    if (!inside || inside->size() < kDigest) return store.SetString(key, Mutate(stored, seed));
    const std::string value = Mutate(inside->substr(0, inside->size() - kDigest), seed);
    store.SetString(key, SecurityPlayerPrefs::Encrypt(value + SecurityPlayerPrefs::MakeHash(value)));
}

std::vector<std::string> KeysIn(const std::string& folder) {
    return PreferenceStore{folder}.Keys();
}

void CopyFolder(const std::string& from, const std::string& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string FuzzStoredValue(std::uint64_t seed, const FuzzSave& save) {
    const TemporaryFolder data;
    CopyFolder(save.Folder(), data.Path());
    const std::vector<std::string>& kept = save.KeptKeys();
    std::string mutated;
    const bool complained =
        PlayGame(data.Path(), seed, [&](Devices& devices) { MutateRow(*devices.prefs, seed, mutated); });

    const std::vector<std::string> after = KeysIn(data.Path());
    for (const std::string& key : kept) {
        if (key != mutated && !std::ranges::binary_search(after, key))
            throw std::runtime_error{fmt::format("Changing the row {} lost the row {}", mutated, key)};
    }
    for (const auto& entry : fs::directory_iterator{data.Path()}) {
        if (entry.path().string().find("damaged") != std::string::npos)
            throw std::runtime_error{fmt::format("Changing the row {} set the save aside", mutated)};
    }
    return complained ? "refused" : "accepted";
}

std::string FuzzTimeAnswer(std::uint64_t seed) {
    const SimulatedClock clock{DateTime::FromCivil(2025, 6, 2, 14, 0, 0)};
    SimulatedTimeServer server{clock};
    const std::string answer = Mutate(server.AnswerTo(Sntp::Request()).value(), seed);
    const std::optional<DateTime> time = Sntp::ReadAnswer(answer);
    if (!time) return "refused";
    constexpr int kFirstYear = 1900;
    constexpr int kLastYear = 2200;
    if (time->Year() < kFirstYear || time->Year() > kLastYear)
        throw std::runtime_error{fmt::format("A time answer was read as the year {}", time->Year())};
    return "accepted";
}

/// What the readers of the service's answers take from a changed one must still be a whole page of distinct,
/// paid-for mails, and a coupon either paid or refused with one of its reasons.
void CheckRestReaders(const std::string& answer) {
    if (const std::optional<Answers::MailPage> page =
            Answers::ReadMailPage(answer, NetWorkManager::kMailsPerPage)) {
        if (page->mails.size() > NetWorkManager::kMailsPerPage)
            throw std::runtime_error{"A mail list was read as longer than a page"};
        for (std::size_t index = 0; index < page->mails.size(); ++index) {
            const MailCollection::Mail& mail = page->mails[index];
            if (mail.gold < 0) throw std::runtime_error{"A mail was read as negative gold"};
            for (std::size_t other = 0; other < index; ++other) {
                if (page->mails[other].id == mail.id) throw std::runtime_error{"A mail was read twice"};
            }
        }
    }
    if (const std::optional<Answers::Coupon> coupon = Answers::ReadCoupon(answer)) {
        if (coupon->gold.has_value() == coupon->refusal.has_value() || coupon->gold.value_or(0) < 0)
            throw std::runtime_error{"A coupon was read as neither paid nor refused"};
    }
    Answers::ReadRestore(answer);
    Answers::Succeeded(answer);
}

std::string FuzzRestAnswer(std::uint64_t seed) {
    const Settings settings = Settings::Load(Resources{Files::ProgramResourceFolder()}, "");
    const std::string passPhrase =
        settings.rest.passPhrase.empty() ? "pass phrase" : settings.rest.passPhrase;
    const std::string message =
        R"({"success":true,"detail":0,"item":"250","result":[{"mailId":"7","item":"100"},)"
        R"({"mailId":"8","item":"5"},{"mailId":"7","item":"100"}]})";
    CheckRestReaders(Mutate(message, seed));

    const std::string answer =
        Mutate(KelUtil::KelCrypt::AESEncrypt256(message, passPhrase, KelTolveRest::ivSize), seed);
    const std::optional<std::string> text =
        KelUtil::KelCrypt::AESDecrypt256(answer, passPhrase, KelTolveRest::ivSize);
    // Only an answer whose check fails reads as empty.
    if (!text || text->empty()) return "refused";
    if (text->starts_with(message)) return "accepted";
    // The service's digest covers the cipher text and not the IV, so a changed IV alters the first block
    // unseen.
    constexpr std::size_t kBlock = 32;
    if (text->size() >= message.size() &&
        text->compare(kBlock, message.size() - kBlock, message, kBlock) == 0)
        return "accepted with another first block";
    throw std::runtime_error{"A changed answer passed its check"};
}

}  // namespace

std::string_view NameOf(InputKind kind) {
    constexpr std::array<std::string_view, static_cast<int>(InputKind::Count)> kNames = {
        "stage file", "table", "settings", "stored value", "time answer", "REST answer"};
    return kNames.at(static_cast<int>(kind));
}

std::string Mutate(std::string text, std::uint64_t seed) {
    Random random{seed * 0x9E3779B97F4A7C15ull + 1};
    const std::string before = text;
    for (int edit = random.CoinFlip() ? 1 : random.Range(1, kMostEdits + 1); edit > 0 || text == before;
         --edit)
        EditOnce(text, random);
    return text;
}

FuzzSave::FuzzSave() : m_Root(std::make_unique<TemporaryFolder>()), m_Folder(*m_Root / "save") {
    // The first stages, played and won; then a copy of them, launched and played on without a change.
    const auto make = [this](int) {
        {
            Game game{{.devices = {.dataFolder = m_Folder}, .skipIntro = true}};
            Load();
            for (int stage = 1; stage <= 3; ++stage) {
                Player::OpenStage(stage);
                PlayRunningStage(stage);
                Player::Wait(kSecondsAfterPlay);
            }
        }
        CopyFolder(m_Folder, KeptFolder());
        PlayGame(KeptFolder(), 1, {});
        return std::string{};
    };
    std::optional<TaskOutcome> made;
    RunOnWorkers(1, 1, make, [&](int, const TaskOutcome& outcome) { made = outcome; });
    if (!made->succeeded) throw std::runtime_error{"The save to change can't be made: " + made->text};
    // Read once, since a store that one input holds open is refused to the others.
    m_KeptKeys = KeysIn(KeptFolder());
}

FuzzSave::~FuzzSave() = default;

std::string FuzzSave::KeptFolder() const {
    return *m_Root / "kept";
}

std::string FuzzInput(InputKind kind, std::uint64_t seed, const FuzzSave& save) {
    switch (kind) {
        case InputKind::StageFile: return FuzzStageFile(seed);
        case InputKind::Table: return FuzzTable(seed);
        case InputKind::Settings: return FuzzSettings(seed);
        case InputKind::StoredValue: return FuzzStoredValue(seed, save);
        case InputKind::TimeAnswer: return FuzzTimeAnswer(seed);
        case InputKind::RestAnswer: return FuzzRestAnswer(seed);
        case InputKind::Count: break;
    }
    throw std::invalid_argument{"no such input"};
}

}  // namespace snackvolt
