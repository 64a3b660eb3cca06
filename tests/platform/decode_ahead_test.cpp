#include "platform/decode_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace latchkey {
namespace {

// Pictures of 100 x 100 pixels, 40 000 bytes each; "bad" fails. One thread, so that the budget
// stops it at a known picture.
class DecodeAheadTest : public testing::Test {
 protected:
  void settle() {
    while (ahead.decode_next()) SDL_Delay(1);
  }
  std::string taken() {
    std::string names;
    for (const auto& [name, image] : ahead.take_all()) names += name;
    return names;
  }

  std::atomic<int> decoded = 0;
  DecodeAhead ahead{[this](const std::string& name) {
                      if (name == "bad") throw std::runtime_error("bad picture");
                      ++decoded;
                      return opaque_surface(100, 100);
                    },
                    100'000, 1};
};

TEST_F(DecodeAheadTest, StopsAtItsBudgetUntilWhatIsDecodedIsTaken) {
  ahead.want({"a", "bad", "b", "c", "d", "e"});
  settle();
  EXPECT_EQ(decoded, 3);
  EXPECT_TRUE(ahead.take("b"));
  EXPECT_FALSE(ahead.take("b"));
  EXPECT_TRUE(ahead.take("e"));  // still waiting its turn, so decoded by the caller
  settle();
  EXPECT_EQ(decoded, 5);
  EXPECT_EQ(taken(), "acd");
  EXPECT_FALSE(ahead.take("bad"));
}

TEST_F(DecodeAheadTest, ANewWishListReplacesTheOldButDecodesNothingTwice) {
  ahead.want({"a", "b"});
  settle();
  ahead.want({"c", "b", "a"});
  settle();
  EXPECT_EQ(decoded, 3);
  EXPECT_EQ(taken(), "abc");
  ahead.want({});
  settle();
  EXPECT_EQ(taken(), "");
}

}  // namespace
}  // namespace latchkey
