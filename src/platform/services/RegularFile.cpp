#include "platform/services/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

bool IsRegular(const struct stat& st) { return S_ISREG(st.st_mode); }

// Opens without blocking, so a named pipe with nobody at its other end is
// refused at once instead of waiting for a peer.
int OpenRegular(const std::filesystem::path& path, int flags, const char* verb, std::string* error)
{
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    std::string why;
    if (fd < 0) {
        const int openError = errno;
        // A pipe nobody reads refuses a writer with "no such device": say what it is instead.
        why = ::stat(path.c_str(), &st) == 0 && !IsRegular(st) ? "it is not a regular file" : std::strerror(openError);
    } else if (::fstat(fd, &st) != 0 || !IsRegular(st)) {
        ::close(fd);
        fd = -1;
        why = "it is not a regular file";
    } else {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    if (fd < 0) *error = std::string("cannot ") + verb + " " + Quoted(path) + ": " + why;
    return fd;
}

}  // namespace

std::optional<std::string> RegularFile::Read(const std::filesystem::path& path, std::size_t maxBytes, std::string* error)
{
    int fd = OpenRegular(path, O_RDONLY, "read", error);
    if (fd < 0) return std::nullopt;
    std::string text;
    std::string why;
    char buffer[64 * 1024];
    // Read to the end rather than trusting the size: the file may grow while it is read.
    while (why.empty()) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno != EINTR) why = std::strerror(errno);
        } else if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            why = "it is larger than " + std::to_string(maxBytes) + " bytes";
        } else {
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (why.empty()) return text;
    *error = "cannot read " + Quoted(path) + ": " + why;
    return std::nullopt;
}

std::FILE* RegularFile::OpenForAppend(const std::filesystem::path& path, std::string* error)
{
    int fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, "write", error);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "a");
    if (!file) {
        *error = "cannot write " + Quoted(path) + ": " + std::strerror(errno);
        ::close(fd);
    }
    return file;
}

}  // namespace engine
