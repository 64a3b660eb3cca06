/*
 * Runs the mixer against SDL's dummy driver, or a device that does not exist, and asks SDL_mixer
 * itself what is playing and how loudly. Short effects go through `play`, which returns nothing to
 * hold; music goes through `loop`, which returns a handle to stop it by, or null if it cannot be
 * played.
 */
#include "platform/mixer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "tests/paths.h"
#include "tests/platform/scratch_folder.h"

namespace latchkey {
namespace {

Mixer mixer_on(const char* driver) {
  // SDL reads the driver's name when audio is opened, so it is set before the mixer is made,
  // overwriting what an earlier test left.
  SDL_setenv("SDL_AUDIODRIVER", driver, 1);
  return Mixer(assets_dir() + "/sounds");
}

TEST(MixerTest, NoEffectIsDroppedAndTheVolumeReachesThemAll) {
  constexpr int kEffects = 20;
  Mixer mixer = mixer_on("dummy");
  mixer.set_volume(0.25);
  for (int i = 0; i < kEffects; ++i) mixer.play("sndmusic");  // long, so that none ends meanwhile
  EXPECT_EQ(Mix_Playing(-1), kEffects);
  // The last of the twenty channels is asked, as SDL_mixer starts with only eight. A quarter of
  // 128 is 32.
  EXPECT_EQ(Mix_Volume(kEffects - 1, -1), MIX_MAX_VOLUME / 4);
  mixer.set_volume(0);
  // For channel -1 the result is an average, which is zero only if every channel is silent.
  EXPECT_EQ(Mix_Volume(-1, -1) + Mix_VolumeMusic(-1), 0);
}

TEST(MixerTest, AChannelStopsOnlyItsOwnPlayback) {
  Mixer mixer = mixer_on("dummy");
  const auto earlier = mixer.loop("sndmusic", 9999);
  const auto later = mixer.loop("sndmusic", 9999);
  ASSERT_TRUE(earlier && later);
  // By now the music belongs to the later handle, so stopping the earlier one must change nothing.
  earlier->stop();
  EXPECT_TRUE(Mix_PlayingMusic());
  later->stop();
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(MixerTest, ASoundThatHasNotComeIsLeftOutOrWaitedForIfItIsMusic) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  bool here = false;
  Mixer mixer(assets_dir() + "/sounds", [&here](std::string_view) { return here; });
  mixer.play("sndbtn");
  auto music = mixer.loop("sndmusic", 9999);
  ASSERT_TRUE(music);
  mixer.start_waiting_music();
  EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0);

  here = true;
  mixer.start_waiting_music();
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(-1), 0);  // the effect is not played late
  music->stop();

  // Stopped before it has come, it does not start when it comes.
  here = false;
  music = mixer.loop("sndmusic", 9999);
  music->stop();
  here = true;
  mixer.start_waiting_music();
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(MixerTest, WithoutADeviceItIsSilent) {
  SDL_setenv("AUDIODEV", "no-such-card", 1);
  Mixer mixer = mixer_on("alsa");
  testing::internal::CaptureStderr();
  mixer.play("sndbtn");
  // The marker must be all that arrives: `play` adds no message, and stderr still works once the
  // mixer has been made.
  std::fputs("heard again", stderr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "heard again");
  mixer.set_volume(0.4);
  EXPECT_EQ(mixer.loop("sndmusic", 9999), nullptr);
}

TEST(MixerTest, ASpecialFileInASoundsPlaceIsReportedOnceAndNotWaitedFor) {
  const ScratchFolder folder;
  const std::string fifo = folder.path() + "/sndbtn.ogg";
  const std::string inner_folder = folder.path() + "/sndmusic.ogg";
  // Opening a pipe that has no writer would block, so the file's type has to be found out before
  // it is opened for reading.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(inner_folder);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Mixer mixer(folder.path());
  testing::internal::CaptureStderr();
  mixer.play("sndbtn");
  mixer.play("sndbtn");
  EXPECT_EQ(mixer.loop("sndmusic", 1), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "latchkey: " + fifo + ": is not a regular file\nlatchkey: " + inner_folder +
                ": is not a regular file\n");
}

}  // namespace
}  // namespace latchkey
