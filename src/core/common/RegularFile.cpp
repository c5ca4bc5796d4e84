#include "core/common/RegularFile.h"

#include "core/common/SystemReason.h"
#include "core/common/TextLines.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace {

class TFd {
  public:
    explicit TFd(int fd) : FFd(fd) {}
    ~TFd() {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return FFd; }

  private:
    int FFd;
};

[[noreturn]] void Refuse(const std::string& shownName, const std::string& why) {
    throw TFileError("Die Datei \"" + shownName + "\" kann nicht gelesen werden: " + why + ".");
}

std::string Megabytes(std::size_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

} // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes,
                                           const std::string& shownName) {
    // Without O_NONBLOCK the open of a pipe would wait for a writer that never comes.
    TFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        Refuse(shownName, SystemReason(errno));
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        Refuse(shownName, SystemReason(errno));
    if (S_ISDIR(st.st_mode))
        Refuse(shownName, "dort steht ein Ordner");
    if (!S_ISREG(st.st_mode))
        Refuse(shownName, "Sie ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ähnliches");
    const auto tooLarge = [&] {
        Refuse(shownName, "Sie ist zu groß (erlaubt sind höchstens " + Megabytes(maxBytes) + ")");
    };
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        tooLarge();

    // The size may change under us; we read at most one byte past the limit to notice.
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > maxBytes)
                tooLarge();
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Refuse(shownName, SystemReason(errno));
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

} // namespace sq
