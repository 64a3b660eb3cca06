#include "platform/file_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/platform/scratch_folder.h"

namespace latchkey {
namespace {

class FileStoreTest : public testing::Test {
 protected:
  static std::string contents(const std::string& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  }
  static void keep(Store& store, const char* key) {
    store.write(key);
    store.flush();
  }

  ScratchFolder folder;
  std::string path = folder.path() + "/store.txt";
};

TEST_F(FileStoreTest, FlushedKeysOutliveTheRunAndASecondGameKeepsThem) {
  FileStore first(path);
  FileStore second(path);
  EXPECT_EQ(first.size(), 0);
  keep(first, "tut1");
  keep(second, "level2");
  second.write("level3");
  EXPECT_EQ(contents(path), "level2 = true\ntut1 = true\n");
  EXPECT_TRUE(FileStore(path).read("tut1"));
}

TEST_F(FileStoreTest, ADamagedFileGivesItsGoodLinesAndIsSetAside) {
  const std::string damaged =
      "level2 = true\n\xff\x01 = true\nlevel3 = false\ntut1 = true\r\nlevel1";
  std::ofstream(path) << damaged;
  FileStore store(path);
  EXPECT_EQ(store.size(), 2);
  keep(store, "tut2");
  EXPECT_EQ(contents(path), "level2 = true\ntut1 = true\ntut2 = true\n");
  EXPECT_EQ(contents(path + ".damaged"), damaged);
}

TEST_F(FileStoreTest, AFileThatCannotBeReadIsLeftAloneAndReportedOnce) {
  std::filesystem::create_symlink(path, path);  // unreadable even to root
  testing::internal::CaptureStderr();
  FileStore store(path);
  keep(store, "tut1");
  keep(store, "level2");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("[^\n]*store.txt[^\n]*\n"));
  EXPECT_TRUE(store.read("tut1"));
  EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST_F(FileStoreTest, DyingHalfWayThroughAFlushLeavesTheOldKeys) {
  FileStore store(path);
  keep(store, "tut1");
  const auto flush_until_killed = [&] {
    const rlimit none{0, 0};
    const rlimit few_bytes{5, 5};
    setrlimit(RLIMIT_CORE, &none);
    setrlimit(RLIMIT_FSIZE, &few_bytes);
    keep(store, "level2");
  };
  EXPECT_EXIT(flush_until_killed(), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(contents(path), "tut1 = true\n");
}

}  // namespace
}  // namespace latchkey
