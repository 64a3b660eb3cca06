/*
 * Puts different kinds of things at one path in a scratch folder and reads them: a plain file
 * yields its text, a missing one a null pointer or a FileError, and a special one a FileError that
 * names the path.
 */
#include "runtime/regular_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "runtime/file_error.h"
#include "tests/platform/scratch_folder.h"

namespace latchkey {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

TEST(RegularFileTest, OpensOnlyRegularFilesAndNeverWaits) {
  const ScratchFolder folder;
  const std::string path = folder.path() + "/file";
  const auto make = [&](const std::function<void()>& maker) {
    // Clears what the previous step left, whatever its kind; a symbolic link goes without its
    // target.
    std::filesystem::remove_all(path);
    maker();
  };

  make([&] { std::ofstream(path) << "text"; });
  EXPECT_EQ(read_regular_file(path), "text");
  EXPECT_EQ(read_up_to(*open_regular_file(path), 2, path), "te");
  make([] {});
  EXPECT_EQ(open_regular_file_if_any(path), nullptr);
  EXPECT_THAT([&] { (void)open_regular_file(path); }, testing::Throws<FileError>());

  // Opening a FIFO to read normally blocks until a writer comes, and none does here, so a plain
  // blocking open would hang the test.
  const std::function<void()> specials[] = {
      [&] { std::filesystem::create_directory(path); },
      [&] { std::filesystem::create_symlink("/dev/null", path); },
      [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
  };
  for (const auto& special : specials) {
    make(special);
    EXPECT_THAT([&] { (void)read_regular_file(path); },
                testing::ThrowsMessage<FileError>(
                    AllOf(StartsWith(path + ": "), HasSubstr("not a regular file"))));
  }
}

}  // namespace
}  // namespace latchkey
