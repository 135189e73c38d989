#include "data/player/SaveFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"

namespace {

std::string ErrnoText(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

bool WriteFully(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

std::string DirOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporary names: "<path>.tmp-<pid>-<n>", a new n for every attempt.
std::atomic<uint64_t> g_tempSerial{0};
std::string TempName(const std::string& path, uint64_t n) {
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n);
}

// A write past the size limit of the process is an error (EFBIG) that the
// save reports, not a signal that ends the game.
void IgnoreFileSizeSignal() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

// A new file of our own, never an existing one nor one reached through a
// link planted at its name; -1 when none can be made.
int CreateTemp(const std::string& path, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TempName(path, g_tempSerial.fetch_add(1));
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool SyncDir(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

SaveFile::Faults& SaveFile::InjectedFaults() {
  static Faults f;
  static bool registered = [] {
    bw::Resets::Register([] { f = Faults{}; });
    return true;
  }();
  (void)registered;
  return f;
}

bool SaveFile::Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

void SaveFile::Remove(const std::string& path) { ::unlink(path.c_str()); }

SaveFile::Status SaveFile::ReadAll(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Status::Missing;
    error = ErrnoText("open", path);
    return Status::OpenFailed;
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  uint8_t buf[1 << 16];
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      error = ErrnoText("read", path);
      ::close(fd);
      out.clear();
      return Status::ReadFailed;
    }
    if (r == 0) break;
    out.insert(out.end(), buf, buf + r);
  }
  ::close(fd);
  return Status::Ok;
}

bool& SaveFile::FlushToDisk() {
  static bool flush = true;
  static bool registered = [] {
    bw::Resets::Register([] { flush = true; });
    return true;
  }();
  (void)registered;
  return flush;
}

std::string SaveFile::NextTempPath(const std::string& path) { return TempName(path, g_tempSerial.load()); }

void SaveFile::RemoveTemps(const std::string& path) {
  const std::string dir = DirOf(path);
  const std::string prefix = BaseOf(path) + ".tmp";
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    // "<name>.tmp" (older versions) and "<name>.tmp-<pid>-<n>".
    if (name == prefix || name.rfind(prefix + "-", 0) == 0) ::unlinkat(::dirfd(d), name.c_str(), 0);
  }
  ::closedir(d);
}

SaveFile::Status SaveFile::Replace(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                                   const std::string& keepPrevious) {
  IgnoreFileSizeSignal();
  const Faults& faults = InjectedFaults();
  const bool sync = FlushToDisk();
  std::string tmp;
  int fd = CreateTemp(path, tmp);
  if (fd < 0) {
    error = ErrnoText("create", tmp);
    return Status::CreateFailed;
  }
  size_t n = bytes.size();
  if (faults.stopTempAfter >= 0 && static_cast<uint64_t>(faults.stopTempAfter) < n) {
    // A crash in the middle of writing: part of the bytes, nothing renamed.
    WriteFully(fd, bytes.data(), static_cast<size_t>(faults.stopTempAfter));
    ::close(fd);
    error = "write " + tmp + ": interrupted";
    return Status::WriteFailed;
  }
  if (!WriteFully(fd, bytes.data(), n) || (sync && ::fsync(fd) != 0)) {
    error = ErrnoText("write", tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return Status::WriteFailed;
  }
  if (::close(fd) != 0) {
    error = ErrnoText("close", tmp);
    ::unlink(tmp.c_str());
    return Status::WriteFailed;
  }
  if (faults.failRename) {
    error = "rename " + tmp + ": refused";
    return Status::RenameFailed;
  }
  bool placed = false;
  if (!keepPrevious.empty()) {
    // The new bytes and the old file swap names in one step, then the old
    // one becomes the kept copy: the file is never missing.
    if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
      placed = true;
      if (::rename(tmp.c_str(), keepPrevious.c_str()) != 0) {
        bw::Log::Warn("The previous save could not be kept as ", keepPrevious, ": ", std::strerror(errno));
        ::unlink(tmp.c_str());
      }
    } else if (errno != ENOENT) {
      // No swap on this file system: the kept copy is a second name of
      // the old file, made under a fresh name and renamed over the copy.
      std::string link;
      bool linked = false;
      for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
        link = TempName(keepPrevious, g_tempSerial.fetch_add(1));
        linked = ::link(path.c_str(), link.c_str()) == 0;
        if (!linked && errno != EEXIST) break;
      }
      if (!linked || ::rename(link.c_str(), keepPrevious.c_str()) != 0) {
        bw::Log::Warn("The previous save could not be kept as ", keepPrevious, ": ", std::strerror(errno));
        if (linked) ::unlink(link.c_str());
      }
    }
  }
  if (!placed && ::rename(tmp.c_str(), path.c_str()) != 0) {
    error = ErrnoText("rename", tmp);
    ::unlink(tmp.c_str());
    return Status::RenameFailed;
  }
  // The new name must reach the disk too; failing that the file still holds
  // whole bytes (old or new), so it is not reported as a failure.
  if (sync) SyncDir(DirOf(path));
  return Status::Ok;
}

std::string SaveFile::MoveAside(const std::string& path, int64_t unixMs, std::string& error) {
  const std::string base = path + ".corrupt-" + std::to_string(unixMs);
  for (int i = 0; i < 1000; ++i) {
    std::string target = i == 0 ? base : base + "-" + std::to_string(i);
    // Neither way of moving replaces an existing target.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      SyncDir(DirOf(path));
      return target;
    }
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) {
      error = ErrnoText("rename", path);
      return {};
    }
    // A file system without that rename: a hard link, then drop the old name.
    if (::link(path.c_str(), target.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) {
        error = ErrnoText("unlink", path);
        ::unlink(target.c_str());
        return {};
      }
      SyncDir(DirOf(path));
      return target;
    }
    if (errno == EEXIST) continue;
    error = ErrnoText("link", path);
    return {};
  }
  error = "no free name beside " + path;
  return {};
}
