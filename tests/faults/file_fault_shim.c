// Loaded with LD_PRELOAD into a test: fails one chosen call (write, fsync, close, rename, or the
// stdio fwrite, fflush and fclose) on files whose path holds a chosen text, as a full disk or a
// failing device would, so a test can prove that every such failure is noticed.
//
//   CorvelaFaultArm("write", 2, "panel.");  // the second write to a panel.* file fails
//   ... run the code ...
//   int injected = CorvelaFaultInjected();   // 1 when the failure happened
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static char armedCall[16];
static char armedPath[PATH_MAX];
static int remaining;  // matching calls until the failing one; 0: disarmed
static int injected;

void CorvelaFaultArm(const char* call, int nth, const char* pathPart) {
  snprintf(armedCall, sizeof armedCall, "%s", call);
  snprintf(armedPath, sizeof armedPath, "%s", pathPart);
  remaining = nth;
  injected = 0;
}

int CorvelaFaultInjected(void) {
  return injected;
}

static int PathMatches(const char* path) {
  return path != NULL && armedPath[0] != '\0' && strstr(path, armedPath) != NULL;
}

static int FdMatches(int fd) {
  char link[64];
  char path[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t length = readlink(link, path, sizeof path - 1);
  if (length <= 0) return 0;
  path[length] = '\0';
  return PathMatches(path);
}

// True when this call is the one to fail.
static int Strikes(const char* call, int matches) {
  if (remaining <= 0 || !matches || strcmp(call, armedCall) != 0) return 0;
  if (--remaining > 0) return 0;
  injected = 1;
  return 1;
}

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

ssize_t write(int fd, const void* data, size_t size) {
  if (Strikes("write", FdMatches(fd))) {
    // Half of it reaches the file before the disk is full, as a real short write.
    if (size > 1) REAL(write)(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
  }
  return REAL(write)(fd, data, size);
}

int fsync(int fd) {
  if (Strikes("fsync", FdMatches(fd))) {
    errno = EIO;
    return -1;
  }
  return REAL(fsync)(fd);
}

int close(int fd) {
  if (Strikes("close", FdMatches(fd))) {
    REAL(close)(fd);  // the descriptor is gone even when close reports an error
    errno = EIO;
    return -1;
  }
  return REAL(close)(fd);
}

int rename(const char* from, const char* to) {
  if (Strikes("rename", PathMatches(from) || PathMatches(to))) {
    errno = ENOSPC;
    return -1;
  }
  return REAL(rename)(from, to);
}

static int StreamMatches(FILE* stream) {
  return stream != NULL && FdMatches(fileno(stream));
}

size_t fwrite(const void* data, size_t size, size_t count, FILE* stream) {
  if (Strikes("fwrite", StreamMatches(stream))) {
    errno = ENOSPC;
    return count / 2;
  }
  return REAL(fwrite)(data, size, count, stream);
}

int fflush(FILE* stream) {
  if (Strikes("fflush", StreamMatches(stream))) {
    errno = ENOSPC;
    return EOF;
  }
  return REAL(fflush)(stream);
}

int fclose(FILE* stream) {
  if (Strikes("fclose", StreamMatches(stream))) {
    REAL(fclose)(stream);
    errno = ENOSPC;
    return EOF;
  }
  return REAL(fclose)(stream);
}
