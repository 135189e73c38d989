/*
 * Reads a clip's length from its WAV header and treats it as a real-time deadline. PlayOneShot
 * passes the clip to the shared Audio and stores when it should end; isPlaying just compares the
 * clock with that moment.
 */
#include "engine/audio/AudioSource.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/World.h"

namespace bw {

double ClipLength(const AudioClip& clip) {
  std::ifstream in(clip.file(), std::ios::binary);
  char head[12];
  if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return 1.0;
  uint32_t byteRate = 0;
  // Walk the chunks: "fmt " gives the byte rate, "data" the size.
  for (int guard = 0; guard < 64; ++guard) {
    char id[4];
    uint32_t size = 0;
    if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4)) break;
    if (std::memcmp(id, "fmt ", 4) == 0 && size >= 16) {
      char fmt[16];
      if (!in.read(fmt, 16)) break;
      std::memcpy(&byteRate, fmt + 8, 4);
      // RIFF chunks are padded to even length, so an odd size skips one byte more.
      in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
    } else if (std::memcmp(id, "data", 4) == 0) {
      // 88200 bytes at 44100 bytes per second give 2.0 s.
      return byteRate ? double(size) / byteRate : 1.0;
    } else {
      in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
    }
  }
  return 1.0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) return;
  Audio::Get().PlayOneShot(clip, volumeScale);
  // The newest clip replaces the deadline, even if an earlier one ends later.
  until_ = world().clock().RealtimeSinceStartup() + ClipLength(*clip);
}

bool AudioSource::isPlaying() const { return until_ >= 0 && world().clock().RealtimeSinceStartup() < until_; }

}  // namespace bw
