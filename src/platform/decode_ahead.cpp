/*
 * Wanted pictures move from queue_ through decoding_ to done_, where take() or take_all() collects
 * them. One mutex guards these and held_, and is let go while decode_ runs. Workers and take()
 * sleep on changed_, so it is notified when work arrives, room is freed or a decoding ends.
 * Without threads, decode_next() does a worker's step on the caller's thread.
 */
#include "platform/decode_ahead.h"

#include <algorithm>
#include <utility>

namespace latchkey {

DecodeAhead::DecodeAhead(Decode decode, std::size_t budget_bytes, unsigned threads)
    : decode_(std::move(decode)), budget_(budget_bytes) {
#ifndef LATCHKEY_NO_THREADS
  for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
#else
  (void)threads;
#endif
}

unsigned DecodeAhead::some_threads() {
  constexpr unsigned kMost = 2;
  // With 8 cores, 8 / 2 = 4 is cut to 2; an unknown count, reported as 0, is raised to 1.
  return std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMost);
}

DecodeAhead::~DecodeAhead() {
  {
    // Set under the lock, so that no worker can check stopping_ just before the change and then
    // sleep through the notice.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
#ifndef LATCHKEY_NO_THREADS
  for (std::thread& worker : workers_) worker.join();
#endif
}

void DecodeAhead::want(std::vector<std::string> pictures) {
  {
    const std::lock_guard lock(mutex_);
    std::erase_if(pictures, [&](const std::string& picture) {
      return is_decoding(picture) || done_.contains(picture);
    });
    queue_.assign(std::make_move_iterator(pictures.begin()),
                  std::make_move_iterator(pictures.end()));
  }
  changed_.notify_all();
}

Picture DecodeAhead::take(const std::string& picture) {
  std::unique_lock lock(mutex_);
  if (const auto queued = std::find(queue_.begin(), queue_.end(), picture);
      queued != queue_.end()) {
    // Leaves the queue before the lock goes, so that no worker decodes it too.
    queue_.erase(queued);
    lock.unlock();
    return decode_(picture);
  }
  changed_.wait(lock, [&] { return !is_decoding(picture); });
  const auto found = done_.find(picture);
  if (found == done_.end()) return {};
  Picture image = std::move(found->second);
  done_.erase(found);
  held_ -= image.bytes();
  changed_.notify_all();
  return image;
}

std::vector<std::pair<std::string, Picture>> DecodeAhead::take_all() {
  const std::lock_guard lock(mutex_);
  std::vector<std::pair<std::string, Picture>> all;
  for (auto& [picture, image] : done_) all.emplace_back(picture, std::move(image));
  done_.clear();
  held_ = 0;
  changed_.notify_all();
  return all;
}

bool DecodeAhead::decode_next() {
  std::unique_lock lock(mutex_);
  if (kThreaded) return !decoding_.empty() || (!queue_.empty() && held_ < budget_);
  return decode_front(lock);
}

void DecodeAhead::work() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!decode_front(lock)) changed_.wait(lock);
  }
}

bool DecodeAhead::is_decoding(const std::string& picture) const {
  return std::find(decoding_.begin(), decoding_.end(), picture) != decoding_.end();
}

bool DecodeAhead::decode_front(std::unique_lock<std::mutex>& lock) {
  // The size is not known beforehand: with a budget of 100 and 90 held, a picture of 30 still
  // starts and brings held_ to 120.
  if (queue_.empty() || held_ >= budget_) return false;
  std::string picture = std::move(queue_.front());
  queue_.pop_front();
  // Listed before the lock is let go, so that take() waits for it and want() does not queue it
  // again.
  decoding_.push_back(picture);
  lock.unlock();
  Picture image;
  try {
    image = decode_(picture);
  } catch (...) {
    // The painter decodes it again when it is shown, and meets the failure there.
  }
  lock.lock();
  if (image) {
    held_ += image.bytes();
    done_.emplace(picture, std::move(image));
  }
  std::erase(decoding_, picture);
  changed_.notify_all();
  return true;
}

}  // namespace latchkey
