#include "system/output_sink.h"

#include <unistd.h>

#include <cerrno>

namespace vantrell {

namespace {

// A block as large as a pipe holds: a report of a few pages goes out in one
// write.
constexpr std::size_t kBlockSize = 65536;

}  // namespace

void FileDescriptorSink::Write(std::string_view text) {
  if (!buffered_) {
    WriteOut(text);
    return;
  }
  if (pending_.size() + text.size() > kBlockSize) {
    WriteOut(pending_);
    pending_.clear();
    if (text.size() > kBlockSize) {
      WriteOut(text);
      return;
    }
  }
  if (pending_.capacity() < kBlockSize) pending_.reserve(kBlockSize);
  pending_.append(text);
}

bool FileDescriptorSink::Flush() {
  if (!pending_.empty()) {
    WriteOut(pending_);
    pending_.clear();
  }
  return !failed_;
}

void FileDescriptorSink::WriteOut(std::string_view text) {
  // After a failure nothing more goes out: what follows would not join on
  // to what was lost.
  while (!failed_ && !text.empty()) {
    const ssize_t written = ::write(fd_, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      break;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace vantrell
