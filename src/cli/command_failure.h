#pragma once
#include <stdexcept>
#include <string>

namespace vantrell {

// Exit statuses of the commands.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitDataProblem = 1;  // a file, its data or the range asked for
inline constexpr int kExitUsage = 2;        // the command line itself

// Ends a command: the message goes to standard error as one line (with the
// usage after it for a usage error) and status is the exit status.
class CommandFailure : public std::runtime_error {
 public:
  CommandFailure(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

[[noreturn]] inline void FailUsage(const std::string& message) { throw CommandFailure(kExitUsage, message); }

// message names the file it is about.
[[noreturn]] inline void FailData(const std::string& message) {
  throw CommandFailure(kExitDataProblem, message);
}

}  // namespace vantrell
