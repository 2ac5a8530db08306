/*
 * Moves records between JSON text and three stores: the game's resources, which are only read
 * here, the editor's set folders, and the encrypted preferences. The loaders for stages, the world
 * and the weight tables build a path, pass it to a generic loader, and then check values that
 * parsing alone lets through. Path_Stage and LoadsFromSets are shared by all callers and steer
 * where set files are found and whether LoadStage looks there first.
 */
#include "core/DataManager.h"

#include "core/save/GameData.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/stage/QFileMgr.h"
#include "core/stage/StageValidation.h"
#include "engine/Engine.h"
#include "platform/Devices.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace snackvolt {
namespace {

constexpr std::string_view kWorldName = "World/WorldData";
constexpr std::string_view kMysteryName = "Item/MysteryData";
constexpr std::string_view kTreeName = "Item/S_TreeData";

const Resources& GameResources() {
    return *Engine::Current().GetDevices().resources;
}

// Stage 12 gives "Data/Stage/12", with neither a set letter nor an extension.
std::string ResourceOf(std::string_view name) {
    return fmt::format("Data/Stage/{}", name);
}

// Set 2 and the name "12" give "Assets/Data/Stage/C/12.txt" with the default Path_Stage. That path
// must end in a slash, as none is added here, and `set` must be 0 to 25 to give a capital letter.
std::string FileOf(std::string_view name, int set) {
    return fmt::format("{}{}/{}.txt", DataManager::Path_Stage, static_cast<char>('A' + set), name);
}

/// Does some work on a record, putting the file's name in front of any complaint.
template <class Work>
auto InFile(const std::string& file, Work work) {
    // Only DataError is caught. A FileError passes through unchanged, and LoadFromFile relies on
    // that to turn it into a DataError itself.
    try {
        return work();
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

// Hands the stage back only if ValidateStage didn't throw, so callers can return the result
// directly.
Stage Validated(Stage stage, const std::string& file) {
    InFile(file, [&] { ValidateStage(stage); });
    return stage;
}

/// The route picks each stage's look by its goal type, so a number that is no type must not get that far.
void CheckGoalTypes(const WorldData& world) {
    for (const auto& [stage, type] : world.m_DicMissionType)
        if (EnumUtil::NameOf(type).empty())
            throw DataError(fmt::format("{}: there is no member {}", stage, static_cast<int>(type)));
}

/// A draw counts a ticket down through its row, so every weight must be small enough for a row's sum to fit.
constexpr int kMostWeight = 1'000'000;

// Serves both MysteryData and S_TreeData through their common List_Prob. With weights of at most
// 1,000,000, a row of 2,147 columns still sums to less than the largest 32-bit int, 2,147,483,647.
template <class Table>
Table WithWeightsChecked(Table table) {
    for (std::size_t row = 0; row < table.List_Prob.size(); ++row) {
        for (std::size_t column = 0; column < table.List_Prob[row].size(); ++column) {
            const int weight = table.List_Prob[row][column];
            if (weight < 0 || weight > kMostWeight)
                throw DataError(fmt::format("List_Prob[{}][{}]: the weight {} is not 0 to {}", row, column,
                                            weight, kMostWeight));
        }
    }
    return table;
}

}  // namespace

template <class T>
T DataManager::LoadFromResource(const std::string& path) {
    // A resource that can't be loaded gives no text rather than an exception. The check for that
    // sits inside InFile, so that the complaint names the file.
    const std::optional<std::string> text = GameResources().Load(path);
    return InFile(GameResources().FileOf(path), [&] {
        if (!text) throw DataError("the file is missing or can't be read");
        return Deserialize<T>(*text);
    });
}

template <class T>
T DataManager::LoadFromFile(const std::string& path) {
    try {
        return InFile(path, [&] { return Deserialize<T>(QFileMgr::File_Read_String(path)); });
    } catch (const FileError& error) {
        throw DataError(error.what());
    }
}

template <class T>
void DataManager::SaveToFile(const std::string& path, const T& obj) {
    try {
        QFileMgr::File_Create_String(path, Serialize(obj));
    } catch (const FileError& error) {
        throw DataError(error.what());
    }
}

template <class T>
std::optional<T> DataManager::LoadFromPlayerPrefs(const std::string& key) {
    // An empty text counts as an absent key and isn't logged. A text that can't be parsed gives
    // the same empty result, so only the log tells the two apart.
    const std::string text = SecurityPlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return Deserialize<T>(text);
    } catch (const DataError& error) {
        Log::Error("error Load Data!!!!!!!!!!!!!!{} {}", key, error.what());
        return std::nullopt;
    }
}

template <class T>
void DataManager::SaveToPlayerPrefs(const std::string& key, const T& obj) {
    SecurityPlayerPrefs::SetString(key, Serialize(obj));
}

// The templates' bodies are visible in this file alone, so each record type that other files use
// must be instantiated here. A type left out compiles there but fails to link.
#define FILED_RECORD(T)                                           \
    template T DataManager::LoadFromResource(const std::string&); \
    template T DataManager::LoadFromFile(const std::string&);     \
    template void DataManager::SaveToFile(const std::string&, const T&)

FILED_RECORD(Stage);
FILED_RECORD(WorldData);
FILED_RECORD(MysteryData);
FILED_RECORD(S_TreeData);

// The encrypted store is instantiated for SSD only. Another record kept there needs its own pair
// of lines.
template std::optional<SSD> DataManager::LoadFromPlayerPrefs(const std::string&);
template void DataManager::SaveToPlayerPrefs(const std::string&, const SSD&);

std::string DataManager::StageResource(int stage) {
    return ResourceOf(std::to_string(stage));
}

std::string DataManager::StagePath(int stage, int set) {
    return FileOf(std::to_string(stage), set);
}

Stage DataManager::LoadStage(int stage, int set) {
    // A stage in the set folder wins over the resource. If that file exists but is damaged or
    // unplayable, the error goes to the caller and the resource isn't tried.
    if (LoadsFromSets && QFileMgr::File_Exist(StagePath(stage, set)))
        return LoadStageFile(StagePath(stage, set));
    const std::string resource = StageResource(stage);
    return Validated(LoadFromResource<Stage>(resource), GameResources().FileOf(resource));
}

Stage DataManager::LoadStageFile(const std::string& path) {
    return Validated(LoadFromFile<Stage>(path), path);
}

void DataManager::SaveStage(int stage, const Stage& csd, int set) {
    SaveToFile(StagePath(stage, set), csd);
}

WorldData DataManager::LoadWorld(int) {
    const std::string resource = ResourceOf(kWorldName);
    WorldData world = LoadFromResource<WorldData>(resource);
    // Parsing accepts any number as a goal type, so the check comes after it and before the world
    // is handed out.
    InFile(GameResources().FileOf(resource), [&] { CheckGoalTypes(world); });
    return world;
}

void DataManager::SaveGame(const WorldData& cgd, int set) {
    SaveToFile(FileOf(kWorldName, set), cgd);
}

void DataManager::SaveGame_Mission(int stage, MissionType type) {
    WorldData world = LoadWorld();
    world.m_DicMissionType[stage] = type;
    SaveGame(world, 0);
}

MysteryData DataManager::LoadMysteryData(int) {
    const std::string resource = ResourceOf(kMysteryName);
    MysteryData table = LoadFromResource<MysteryData>(resource);
    // The table is moved into the check and back out as the result. A weight out of range, such as
    // -1, throws with the file, row and column in the message.
    return InFile(GameResources().FileOf(resource), [&] { return WithWeightsChecked(std::move(table)); });
}

void DataManager::SaveMysteryData(const MysteryData& info, int set) {
    SaveToFile(FileOf(kMysteryName, set), info);
}

std::optional<S_TreeData> DataManager::LoadSTreeData(int) {
    // The weight check is inside the try as well, so a bad weight gives nothing, just like a
    // missing file. LoadMysteryData lets the same errors through to its caller.
    try {
        const std::string resource = ResourceOf(kTreeName);
        S_TreeData table = LoadFromResource<S_TreeData>(resource);
        return InFile(GameResources().FileOf(resource), [&] { return WithWeightsChecked(std::move(table)); });
    } catch (const DataError& error) {
        Log::Error("S_TreeData.txt 파일이 존재하지 않습니다. ({})", error.what());
        return std::nullopt;
    }
}

void DataManager::SaveSTreeData(const S_TreeData& info, int set) {
    SaveToFile(FileOf(kTreeName, set), info);
}

}  // namespace snackvolt
