// What a command writes reaches its descriptor whole and in order, at once
// when unbuffered and by Flush at the latest when buffered; a descriptor
// that takes nothing makes Flush say so.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "system/output_sink.h"

namespace vantrell {
namespace {

// A scratch file open for writing, and what it holds so far.
class ScratchFile {
 public:
  ScratchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vtl-sink-XXXXXX").string();
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) throw std::runtime_error("no scratch file");
    path_ = pattern;
  }
  ~ScratchFile() {
    ::close(fd_);
    std::filesystem::remove(path_);
  }
  int Fd() const { return fd_; }
  std::string Held() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  int fd_ = -1;
  std::string path_;
};

TEST(OutputSinkTest, TextArrivesWholeAndInOrder) {
  // Pieces around the block size: below, exactly, and one larger than a
  // block after a small one.
  const std::string small = "Month,Odometer\n";
  const std::string block(65536, 'b');
  const std::string large(65537, 'l');
  struct Case {
    const char* name;
    FileDescriptorSink::Buffering buffering;
    bool beforeFlush;  // whether the text is out before Flush
  };
  const Case cases[] = {
      {"buffered", FileDescriptorSink::Buffering::Blocks, false},
      {"unbuffered", FileDescriptorSink::Buffering::None, true},
  };
  for (const Case& c : cases) {
    ScratchFile file;
    const std::string all = small + "a" + large + block;
    {
      FileDescriptorSink sink(file.Fd(), c.buffering);
      sink << small << "a";
      EXPECT_EQ(file.Held(), c.beforeFlush ? small + "a" : "") << c.name;
      sink.Write(large);
      sink.Write(block);
      EXPECT_TRUE(sink.Flush()) << c.name;
      EXPECT_TRUE(file.Held() == all) << c.name;
      sink << "end";
    }
    // Ending the sink hands over what it still held.
    EXPECT_TRUE(file.Held() == all + "end") << c.name;
  }
}

TEST(OutputSinkTest, ADescriptorThatTakesNothingFailsTheFlush) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  for (const auto buffering : {FileDescriptorSink::Buffering::Blocks, FileDescriptorSink::Buffering::None}) {
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    {
      FileDescriptorSink sink(fd, buffering);
      sink << "a line\n";
      EXPECT_FALSE(sink.Flush());
      sink << "more";
      EXPECT_FALSE(sink.Flush()) << "a failure is kept";
    }
    ::close(fd);
  }
}

}  // namespace
}  // namespace vantrell
