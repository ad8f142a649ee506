/* Makes this machine's file system as slow as a network one: preloaded
 * (LD_PRELOAD), it adds a delay to every stat, open and directory read of
 * the process, VANTRELL_SLOW_FS_MS milliseconds each (off when unset), and
 * counts them. Directory reads are done here over getdents64, so that each
 * block of entries the kernel hands out is one delayed read, as a remote
 * file system would have it. Linux only; a bench tool, not part of the
 * program. On 64-bit Linux open64 and the other 64 forms are the same calls
 * under other names, and neither this program nor find uses them. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static long delayMs = -1; /* -1: not yet read from the environment */
static long stats, opens, directoryReads;

static void Delay(long* counter) {
  ++*counter;
  if (delayMs < 0) {
    const char* text = getenv("VANTRELL_SLOW_FS_MS");
    delayMs = text != NULL ? atol(text) : 0;
  }
  if (delayMs > 0) {
    struct timespec wait = {delayMs / 1000, (delayMs % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
  }
}

/* For the bench program itself: set the delay (0 switches it off) and read
 * the counts so far. */
void vantrell_slow_fs_set_delay(long ms) { delayMs = ms; }
void vantrell_slow_fs_counts(long* statCalls, long* openCalls, long* readCalls) {
  *statCalls = stats;
  *openCalls = opens;
  *readCalls = directoryReads;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int stat(const char* path, struct stat* status) {
  Delay(&stats);
  return NEXT(stat)(path, status);
}
int lstat(const char* path, struct stat* status) {
  Delay(&stats);
  return NEXT(lstat)(path, status);
}
int fstat(int fd, struct stat* status) {
  Delay(&stats);
  return NEXT(fstat)(fd, status);
}
int fstatat(int dirfd, const char* path, struct stat* status, int flags) {
  Delay(&stats);
  return NEXT(fstatat)(dirfd, path, status, flags);
}

static mode_t ModeOf(int flags, va_list rest) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(rest, int) : 0;
}
int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = ModeOf(flags, rest);
  va_end(rest);
  Delay(&opens);
  return NEXT(open)(path, flags, mode);
}
int openat(int dirfd, const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = ModeOf(flags, rest);
  va_end(rest);
  Delay(&opens);
  return NEXT(openat)(dirfd, path, flags, mode);
}
DIR* opendir(const char* path) {
  Delay(&opens);
  return NEXT(opendir)(path);
}

/* The entries of open directories, one block per read. */
enum { kSlots = 64, kBlock = 32768 };
struct Listing {
  DIR* dir;
  long length, position;
  char block[kBlock];
};
static struct Listing* listings[kSlots];

static struct Listing* ListingOf(DIR* dir) {
  int free = -1;
  for (int i = 0; i < kSlots; ++i) {
    if (listings[i] != NULL && listings[i]->dir == dir) return listings[i];
    if (listings[i] == NULL && free < 0) free = i;
  }
  if (free < 0) return NULL;
  listings[free] = calloc(1, sizeof(struct Listing));
  if (listings[free] != NULL) listings[free]->dir = dir;
  return listings[free];
}

struct dirent64* readdir64(DIR* dir) {
  struct Listing* listing = ListingOf(dir);
  if (listing == NULL) {
    errno = ENOMEM;
    return NULL;
  }
  if (listing->position >= listing->length) {
    Delay(&directoryReads);
    const long got = syscall(SYS_getdents64, dirfd(dir), listing->block, kBlock);
    if (got <= 0) return NULL; /* errno is set on failure, untouched at the end */
    listing->length = got;
    listing->position = 0;
  }
  struct dirent64* entry = (struct dirent64*)(listing->block + listing->position);
  listing->position += entry->d_reclen;
  return entry;
}

/* On 64-bit Linux the two entry layouts are the same. */
struct dirent* readdir(DIR* dir) {
  return (struct dirent*)readdir64(dir);
}

int closedir(DIR* dir) {
  for (int i = 0; i < kSlots; ++i) {
    if (listings[i] != NULL && listings[i]->dir == dir) {
      free(listings[i]);
      listings[i] = NULL;
    }
  }
  return NEXT(closedir)(dir);
}
