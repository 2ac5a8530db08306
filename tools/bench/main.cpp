/*
 * Runs each measurement of the game once and prints its figures beside their budgets. Register
 * makes one benchmark for each budget, and those of one measurement share a Reading. The first of
 * them to run has the figures taken on a worker, and the others pick theirs out of the kept
 * outcome by index. BudgetTable then prints the counters and the label that the Reading left in
 * the state.
 */
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "budgets/Budget.h"
#include "trials/Workers.h"

using namespace snackvolt;

namespace {

/// Takes a measurement when the first of its budgets asks, and keeps the figures for the others.
class Reading {
public:
    explicit Reading(Measurement measurement) : m_Measurement(std::move(measurement)) {}

    void Report(benchmark::State& state, std::size_t index) {
        for ([[maybe_unused]] const auto iteration : state) {
            // A failed outcome is kept too, so the measurement is not tried again for its other
            // budgets.
            if (!m_Outcome) Take();
        }
        if (!m_Outcome->succeeded) return state.SkipWithError(m_Outcome->text.c_str());

        const Budget& budget = m_Measurement.budgets[index];
        // The figures have to come in the order of the budgets; at() throws if there are too few.
        const double figure = nlohmann::json::parse(m_Outcome->text).at(index);
        state.counters["figure"] = figure;
        state.counters["budget"] = budget.limit;
        // A missed budget changes this label, not the exit code.
        state.SetLabel(fmt::format("{:<8}{}", budget.IsMetBy(figure) ? "met" : "MISSED", budget.unit));
    }

private:
    void Take() {
        RunOnWorkers(
            1, 1, [this](int) { return nlohmann::json(m_Measurement.take()).dump(); },
            [this](int, const TaskOutcome& outcome) { m_Outcome = outcome; });
    }

    Measurement m_Measurement;
    std::optional<TaskOutcome> m_Outcome;
};

/// Prints each figure beside its budget. How long it took to measure is of no interest.
class BudgetTable final : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context& context) override {
        PrintBasicContext(&GetErrorStream(), context);
        fmt::print("{:<24}{:>10}{:>10}\n", "", "figure", "budget");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The bare name, without the suffix for iterations that the full run name carries.
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) {
                fmt::print("{:<24}not measured: {}\n", name, run.error_message);
            } else {
                fmt::print("{:<24}{:>10.2f}{:>10}  {}\n", name, run.counters.at("figure").value,
                           run.counters.at("budget").value, run.report_label);
            }
        }
    }
};

void Register(const Measurement& measurement) {
    // Captured by every benchmark below, so it lives as long as the last of them.
    const auto reading = std::make_shared<Reading>(measurement);
    for (std::size_t index = 0; index < measurement.budgets.size(); ++index) {
        const std::string name{measurement.budgets[index].name};
        const auto report = [reading, index](benchmark::State& state) { reading->Report(state, index); };
        // Without a fixed count the library would choose the number of iterations by time.
        benchmark::RegisterBenchmark(name.c_str(), report)->Iterations(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    for (const auto& measurements : {FrameMeasurements(), ProcessMeasurements(), WindowMeasurements()})
        std::ranges::for_each(measurements, Register);
    BudgetTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
}
