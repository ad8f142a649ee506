#pragma once
#include <string>
#include <string_view>

namespace vantrell {

// Where a command's text goes: standard output or standard error, or a
// string in a test. The command path uses this rather than the C++ streams:
// their start-up (locales, facets, eight standard streams) costs a command
// about as much as all of its own work.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void Write(std::string_view text) = 0;
  // Hands over everything written so far; false once any of it could not
  // be written.
  virtual bool Flush() = 0;
};

inline OutputSink& operator<<(OutputSink& sink, std::string_view text) {
  sink.Write(text);
  return sink;
}

// An open file descriptor, such as standard output. Buffered sinks collect
// text in blocks and write it out when a block is full, at Flush and when
// they end; unbuffered ones write each piece at once, as standard error
// should.
class FileDescriptorSink final : public OutputSink {
 public:
  enum class Buffering { Blocks, None };
  FileDescriptorSink(int fd, Buffering buffering) : fd_(fd), buffered_(buffering == Buffering::Blocks) {}
  ~FileDescriptorSink() override { Flush(); }
  FileDescriptorSink(const FileDescriptorSink&) = delete;
  FileDescriptorSink& operator=(const FileDescriptorSink&) = delete;

  void Write(std::string_view text) override;
  bool Flush() override;

 private:
  void WriteOut(std::string_view text);

  int fd_;
  bool buffered_;
  bool failed_ = false;
  std::string pending_;
};

// Keeps everything written, for tests.
class StringSink final : public OutputSink {
 public:
  void Write(std::string_view text) override { text_.append(text); }
  bool Flush() override { return true; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace vantrell
