#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/DataError.h"
#include "core/stage/MysteryData.h"
#include "core/stage/S_TreeData.h"
#include "core/stage/Stage.h"
#include "core/stage/WorldData.h"

namespace snackvolt {

/// Reads and writes the game's JSON records. Loaders read the game's resources; savers write the editor's set
/// folders, whole or not at all. Every operation throws DataError unless it says otherwise.
///
/// Serialize and Deserialize take any record of json/RecordFields.h; files hold a Stage, the WorldData or a
/// weight table, and the encrypted store an SSD. The generic operations check the form of a record only:
/// LoadStage and ValidateStage decide whether a stage can be played.
class DataManager {
public:
    DataManager() = delete;

    /// The folder that holds the set folders "A", "B" and so on.
    static inline std::string Path_Stage = "Assets/Data/Stage/";

    /// Set by the stage editor: LoadStage then reads the stage from its set folder when it is there.
    static inline bool LoadsFromSets = false;

    /// Reads a stage and refuses it if it can't be played. Resources have no sets, so the other loaders
    /// ignore `set`.
    static Stage LoadStage(int stage, int set = 0);
    /// The same for a file outside the resources.
    static Stage LoadStageFile(const std::string& path);
    /// Writes any stage, playable or not.
    static void SaveStage(int stage, const Stage& csd, int set);
    /// The file that SaveStage writes.
    static std::string StagePath(int stage, int set);
    /// The resource that LoadStage reads.
    static std::string StageResource(int stage);

    static WorldData LoadWorld(int set = 0);
    static void SaveGame(const WorldData& cgd, int set);
    static void SaveGame_Mission(int stage, MissionType type);

    static MysteryData LoadMysteryData(int set = 0);
    static void SaveMysteryData(const MysteryData& info, int set);
    /// Logs a failure and returns nothing.
    static std::optional<S_TreeData> LoadSTreeData(int set = 0);
    static void SaveSTreeData(const S_TreeData& info, int set);

    template <class T>
    static T LoadFromResource(const std::string& path);
    template <class T>
    static T LoadFromFile(const std::string& path);
    template <class T>
    static void SaveToFile(const std::string& path, const T& obj);

    /// Nothing when the encrypted key is absent or, with a line in the log, unreadable.
    template <class T>
    static std::optional<T> LoadFromPlayerPrefs(const std::string& key);
    template <class T>
    static void SaveToPlayerPrefs(const std::string& key, const T& obj);

    template <class T>
    static std::string Serialize(const T& obj);
    /// A missing key keeps the record's default.
    template <class T>
    static T Deserialize(std::string_view data);
};

}  // namespace snackvolt
