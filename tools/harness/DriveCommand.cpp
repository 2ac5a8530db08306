/*
 * Turns one line of text into a command call and its result into one line of JSON. RunDriveCommand
 * cuts off the first word, finds it in the two command tables and passes the remainder on as
 * DriveArguments. A command reports by filling in the answer and fails by throwing.
 */
#include "harness/DriveCommand.h"

#include <cmath>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/util/Strings.h"
#include "harness/Player.h"

namespace snackvolt {
namespace {

constexpr std::string_view kSpaces = " \t\r";

template <class T>
T ParseWord(const std::vector<std::string>& words, std::size_t index, std::string_view expected) {
    if (index >= words.size()) throw PlayError(fmt::format("Argument {} is missing", index + 1));
    const std::string& word = words[index];
    const std::optional<T> value = Strings::ParseExactNumber<T>(word);
    // The finite check matters for doubles, where it refuses infinities and NaN that would slip
    // through later range checks.
    if (!value || !std::isfinite(*value)) throw PlayError(fmt::format("\"{}\" is not {}", word, expected));
    return *value;
}

const DriveCommand& FindCommand(std::string_view name) {
    for (const auto commands : {ScreenCommands(), StageCommands()}) {
        for (const DriveCommand& command : commands) {
            if (command.name == name) return command;
        }
    }
    throw PlayError(fmt::format("Unknown command \"{}\"", name));
}

}  // namespace

DriveArguments::DriveArguments(std::string_view text) : m_Text(Strings::Trim(text)) {
    std::istringstream words{m_Text};
    for (std::string word; words >> word;)
        m_Words.push_back(word);
}

const std::string& DriveArguments::Rest() const {
    if (IsEmpty()) throw PlayError("An argument is missing");
    return m_Text;
}

int DriveArguments::Integer(std::size_t index) const {
    return ParseWord<int>(m_Words, index, "a whole number");
}

double DriveArguments::Number(std::size_t index) const {
    return ParseWord<double>(m_Words, index, "a number");
}

std::string RunDriveCommand(std::string_view line) {
    line = Strings::Trim(line);
    // For "wait 2" the name is "wait" and the arguments are " 2". Without a space the search gives
    // npos, so the name is the whole line and the arguments are empty.
    const std::string_view name = line.substr(0, line.find_first_of(kSpaces));

    nlohmann::ordered_json answer{{"ok", true}};
    try {
        FindCommand(name).run(DriveArguments{line.substr(name.size())}, answer);
    } catch (const std::runtime_error& failure) {
        // Replaces the whole answer, so nothing that a command added before it failed is sent.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Invalid UTF-8, say in a label's text, is replaced here; the default handler would throw
    // outside the try block.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace snackvolt
