/*
 * Runs numbered jobs in forked child processes, each sending its result text back through a pipe.
 * Start forks a child that runs the job, writes its text and exits; the parent keeps a Running
 * record with the pipe's read end. Collect waits on every open pipe, appends what arrives, and at
 * end of file hands the record to Finish, which reaps the child and turns its exit status into a
 * WorkerOutput. RunInWorkers keeps at most jobs children alive and holds results in a map until
 * every lower index has been reported, so done sees them in index order.
 */
#include "Workers.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace qv::level {
namespace {

struct Running {
  int index = 0;
  pid_t pid = -1;
  int fd = -1;
  std::string text;
};

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write error or a zero-byte write gives up silently, leaving the parent a shorter text.
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// In the child: run the job, send its text, leave without running the
// parent's exit handlers.
[[noreturn]] void RunChild(int fd, int index, const std::function<std::string(int)>& job) {
  WriteAll(fd, job(index));
  close(fd);
  _exit(0);
}

bool Start(int index, const std::function<std::string(int)>& job, Running* out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  // Flushing first keeps stdio output buffered in the parent from being written a second time by
  // the child.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    RunChild(fds[1], index, job);
  }
  // The parent closes its write end so that end of file reaches it once the child closes its own.
  close(fds[1]);
  *out = Running{index, pid, fds[0], {}};
  return true;
}

WorkerOutput Finish(Running& r) {
  close(r.fd);
  int status = 0;
  while (waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
  }
  WorkerOutput out;
  out.text = std::move(r.text);
  // ok holds only for a normal exit with status 0; a job killed by a signal keeps whatever text it
  // sent before dying.
  out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (WIFSIGNALED(status)) {
    out.failure = std::string("killed by signal ") + std::to_string(WTERMSIG(status)) + " (" +
                  strsignal(WTERMSIG(status)) + ")";
  } else if (!out.ok) {
    out.failure = "exited with status " + std::to_string(WEXITSTATUS(status));
  }
  return out;
}

// Reads what is there from every running job; finished ones move to done.
void Collect(std::vector<Running>& running, std::map<int, WorkerOutput>& finished) {
  std::vector<pollfd> fds;
  for (const Running& r : running) fds.push_back(pollfd{r.fd, POLLIN, 0});
  // The timeout of -1 blocks until at least one pipe has data or has closed.
  if (poll(fds.data(), fds.size(), -1) < 0) return;
  // Walking backwards lets an entry be erased without shifting the ones still to be visited.
  for (std::size_t i = running.size(); i-- > 0;) {
    if (fds[i].revents == 0) continue;
    char buf[4096];
    const ssize_t n = read(running[i].fd, buf, sizeof buf);
    if (n > 0) {
      running[i].text.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      finished[running[i].index] = Finish(running[i]);
      running.erase(running.begin() + static_cast<long>(i));
    }
  }
}

}  // namespace

void RunInWorkers(int count, int jobs, const std::function<std::string(int)>& job,
                  const std::function<void(int, const WorkerOutput&)>& done) {
  // A jobs value below 1 is treated as 1, so at least one child runs at a time.
  if (jobs < 1) jobs = 1;
  std::vector<Running> running;
  std::map<int, WorkerOutput> finished;
  int next = 0;
  int reported = 0;
  while (reported < count) {
    while (next < count && static_cast<int>(running.size()) < jobs) {
      Running r;
      if (Start(next, job, &r)) {
        running.push_back(std::move(r));
      } else {
        // A job that cannot start is still reported, at its own index, as a failed output.
        finished[next] = WorkerOutput{false, {}, "could not start a process"};
      }
      ++next;
    }
    if (!running.empty()) Collect(running, finished);
    // With count 3 and jobs 2, if job 1 ends before job 0 its output waits here until job 0 is
    // reported, then both go out in order.
    for (auto it = finished.find(reported); it != finished.end(); it = finished.find(reported)) {
      done(reported, it->second);
      finished.erase(it);
      ++reported;
    }
  }
}

}  // namespace qv::level
