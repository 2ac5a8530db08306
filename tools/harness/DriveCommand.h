#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace snackvolt {

/// The words after a command's name. Reading one that is absent or malformed throws PlayError.
class DriveArguments {
public:
    explicit DriveArguments(std::string_view text);

    bool IsEmpty() const { return m_Words.empty(); }
    /// All of them as they were written, for a name or a path that may hold spaces.
    const std::string& Rest() const;
    int Integer(std::size_t index) const;
    double Number(std::size_t index) const;

private:
    std::string m_Text;
    std::vector<std::string> m_Words;
};

/// One command of `drive`. It adds what it has to say to `answer`, and throws when it fails.
struct DriveCommand {
    std::string_view name;
    void (*run)(const DriveArguments& arguments, nlohmann::ordered_json& answer);
};

/// The commands that work on any screen.
std::span<const DriveCommand> ScreenCommands();
/// The commands that start, play and describe a stage.
std::span<const DriveCommand> StageCommands();

/// Runs one line against the running game and returns the answer as one line of JSON.
std::string RunDriveCommand(std::string_view line);

}  // namespace snackvolt
