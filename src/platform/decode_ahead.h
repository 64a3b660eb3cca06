// Decodes the pictures that the next tap may need while the player looks at the screen, so that
// the tap waits for no decoding.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/images.h"

namespace latchkey {

class DecodeAhead {
 public:
  // Turns the name of a picture into the picture. It runs off the calling thread where there are
  // threads, and may throw.
  using Decode = std::function<Picture(const std::string& picture)>;

  // It stops while what it has decoded and not handed over holds `budget_bytes` or more, which
  // each of its threads may pass by a picture.
  DecodeAhead(Decode decode, std::size_t budget_bytes, unsigned threads = some_threads());
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;
  ~DecodeAhead();

  // Puts these in place of all that waits to be decoded, the first first. What is decoded stays.
  void want(std::vector<std::string> pictures);
  // The picture decoded, waiting for it if it is being decoded now, or decoding it on the calling
  // thread if it waits its turn; null if it is not wanted or has failed, for the caller to decode
  // it itself and meet the failure. Decoding here, it throws as `decode` does.
  Picture take(const std::string& picture);
  // What has been decoded, handed over and forgotten here.
  std::vector<std::pair<std::string, Picture>> take_all();
  // A few, so that a screen's ways on are ready in a player's pause even in a large window, but
  // never all the cores, which the rules and the renderer share.
  [[nodiscard]] static unsigned some_threads();
  // Without threads, decodes the next picture, and says false if there is none. With them it
  // only says whether the worker has anything left to do.
  bool decode_next();

 private:
  void work();
  [[nodiscard]] bool is_decoding(const std::string& picture) const;
  // Decodes the front of the queue with the lock let go meanwhile. False if there is nothing to
  // do, or no room.
  bool decode_front(std::unique_lock<std::mutex>& lock);

  Decode decode_;
  std::size_t budget_;
  std::size_t held_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  std::vector<std::string> decoding_;
  std::map<std::string, Picture> done_;
  bool stopping_ = false;
#ifdef LATCHKEY_NO_THREADS
  static constexpr bool kThreaded = false;
#else
  static constexpr bool kThreaded = true;
  std::vector<std::thread> workers_;
#endif
};

}  // namespace latchkey
