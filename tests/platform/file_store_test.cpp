/*
 * Checks how a file store loads, merges and replaces its text file, and what it reports when it
 * cannot. The tests share one path in a fresh scratch folder, save keys through `keep`, and
 * compare the file's bytes and the text on stderr. Tests that limit the process itself do so in
 * the child of a death test, and the parent looks at the files afterwards.
 */
#include "platform/file_store.h"

#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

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

  // Must stay above `path`, whose initializer asks it for the folder.
  ScratchFolder folder;
  std::string path = folder.path() + "/store.txt";
};

TEST_F(FileStoreTest, FlushedKeysOutliveTheRunAndASecondGameKeepsThem) {
  FileStore first(path);
  // Both stores open before the file exists, so the second can keep tut1 only by merging the file
  // into its own keys as it flushes. level3 is written but not flushed, and so stays out of the
  // file.
  FileStore second(path);
  EXPECT_EQ(first.size(), 0);
  keep(first, "tut1");
  keep(second, "level2");
  second.write("level3");
  EXPECT_EQ(contents(path), "level2 = true\ntut1 = true\n");
  EXPECT_TRUE(FileStore(path).read("tut1"));
}

TEST_F(FileStoreTest, ADamagedFileGivesItsGoodLinesAndIsSetAsideBesideEarlierOnes) {
  // Two keys survive: level2, counted once though it stands twice, and tut1, despite its carriage
  // return. The unreadable key, the false value and the last line, cut short before its value,
  // give none.
  const std::string damaged =
      "level2 = true\n\xff\x01 = true\nlevel3 = false\ntut1 = true\r\nlevel2 = true\nlevel1";
  // The second round finds the name ending in .damaged taken, so its file must get .damaged.2 and
  // leave the first copy as it was.
  for (const char* copy : {".damaged", ".damaged.2"}) {
    std::ofstream(path) << damaged << copy;
    FileStore store(path);
    EXPECT_EQ(store.size(), 2);
    testing::internal::CaptureStderr();
    keep(store, "tut2");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "latchkey: " + path + " was damaged; good keys kept: 2; the damaged file is now " +
                  path + copy + "\n");
    EXPECT_EQ(contents(path), "level2 = true\ntut1 = true\ntut2 = true\n");
    EXPECT_EQ(contents(path + copy), damaged + copy);
  }
}

// A store holds some 300 bytes.
TEST_F(FileStoreTest, AFileFarTooLargeIsDamagedAndReadNoFurther) {
  std::ofstream file(path);
  for (int line = 0; line < 10'000; ++line) file << "tut1 = true\n";
  file << "level2 = true\n";
  file.close();
  FileStore store(path);
  EXPECT_FALSE(store.read("level2"));
  testing::internal::CaptureStderr();
  keep(store, "tut2");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("was damaged"));
  EXPECT_EQ(contents(path), "tut1 = true\ntut2 = true\n");
  // 10,000 lines of 12 bytes and one of 14: the whole file is set aside, including the part that
  // was not read.
  EXPECT_EQ(std::filesystem::file_size(path + ".damaged"), 10'000 * 12 + 14);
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
    // A write past five bytes raises SIGXFSZ. Had the flush written over the store in place, at
    // most "level" would be left of it.
    setrlimit(RLIMIT_FSIZE, &few_bytes);
    keep(store, "level2");
  };
  EXPECT_EXIT(flush_until_killed(), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(contents(path), "tut1 = true\n");
}

// From here on, in this process, every flock fails as on a file system without locks.
void make_locks_fail() {
  std::array filter{
      sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
      sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
      sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{filter.size(), filter.data()};
  // Without this flag an unprivileged process may not install a filter. A filter cannot be removed
  // again, so this function belongs in a child process.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    std::exit(2);
  }
}

TEST_F(FileStoreTest, WithoutTheLockItSaysSoOnceAndKeepsTheKeysInMemory) {
  const auto play = [&] {
    make_locks_fail();
    FileStore store(path);
    keep(store, "tut1");
    keep(store, "level2");
    std::exit(store.read("tut1") && store.read("level2") ? 0 : 1);
  };
  EXPECT_EXIT(play(), testing::ExitedWithCode(0),
              "^latchkey: progress cannot be kept: [^\n]* cannot be locked: No locks available\n$");
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace latchkey
