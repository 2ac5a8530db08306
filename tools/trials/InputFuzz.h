#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace snackvolt {

class TemporaryFolder;

/// The inputs that come from outside the program, each of which a player, a publisher or a server may get
/// wrong.
enum class InputKind {
    StageFile,    ///< A stage of the resources, played from a file.
    Table,        ///< One of the resource tables, read at launch.
    Settings,     ///< The player's settings.json, from the game's defaults.
    StoredValue,  ///< One row of a save that some stages have been played into.
    TimeAnswer,   ///< The time server's answer.
    RestAnswer,   ///< The REST service's enciphered answer.
    Count,
};

std::string_view NameOf(InputKind kind);

/// A few random edits of a text or a datagram: bytes changed, cut, repeated or added, numbers swapped for
/// extreme ones. The result differs from the input.
std::string Mutate(std::string text, std::uint64_t seed);

/// A save of the first stages, made once and copied for each input that changes one of its rows, with the
/// rows that a launch and a stage keep. It is made in a process of its own, and no game may be running.
class FuzzSave {
public:
    FuzzSave();
    ~FuzzSave();

    /// The save as the stages left it.
    const std::string& Folder() const { return m_Folder; }
    /// A copy of it after one more launch: its rows are those that a launch keeps.
    std::string KeptFolder() const;
    /// The keys of that copy, in order.
    const std::vector<std::string>& KeptKeys() const { return m_KeptKeys; }

private:
    std::unique_ptr<TemporaryFolder> m_Root;
    std::string m_Folder;
    std::vector<std::string> m_KeptKeys;
};

/// Gives the game one mutated input and plays a little on it. Returns "accepted" or "refused". Throws, with
/// what went wrong, when a refusal doesn't name the file, when something is lost, and at any fault of play.
/// It runs a game of its own, so no other may be running.
std::string FuzzInput(InputKind kind, std::uint64_t seed, const FuzzSave& save);

}  // namespace snackvolt
