#pragma once

#include <functional>
#include <string>

namespace snackvolt {

/// What came of one task.
struct TaskOutcome {
    bool succeeded = false;
    /// What the task returned, or else what it threw or how its process died.
    std::string text;
};

/// Runs the tasks 0 to `count` - 1 in `jobs` forked processes, since a process holds only one game at a time.
/// `report` hears of each task in this process, in the order of their numbers. A task that throws, crashes or
/// runs for ten minutes of processor time fails alone. No game may be running.
void RunOnWorkers(int count, int jobs, const std::function<std::string(int task)>& task,
                  const std::function<void(int task, const TaskOutcome&)>& report);

/// The number of processor cores.
int CoreCount();
/// The processor time that this thread has used.
double CpuSeconds();

}  // namespace snackvolt
