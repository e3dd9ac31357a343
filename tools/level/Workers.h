#pragma once
#include <functional>
#include <string>

namespace qv::level {

// What one job sent back: its text, or ok false when its process died.
struct WorkerOutput {
  bool ok = false;
  std::string text;
  std::string failure;  // how the process ended when not ok
};

// Runs job(i) for i in 0..count-1, each in a process of its own, at most
// jobs at a time. Each job's text comes back through a pipe; done is called
// in the parent in index order as soon as a job and all before it are over.
void RunInWorkers(int count, int jobs, const std::function<std::string(int)>& job,
                  const std::function<void(int, const WorkerOutput&)>& done);

}  // namespace qv::level
