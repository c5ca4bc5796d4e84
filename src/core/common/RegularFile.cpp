/*
 * Opens a path, judges it by the entry that the open reports, and only then reads its bytes into a
 * string. A missing entry gives nullopt, while every refusal goes through Refuse, which words a
 * German sentence and throws. Errors of the file layer are caught at the end and leave as
 * TFileError with their reason kept.
 */
#include "core/common/RegularFile.h"

#include "core/common/FileLayer.h"
#include "core/common/FileLayerTexts.h"
#include "core/common/TextLines.h"

#include <algorithm>
#include <cstdint>

namespace sq {

namespace {

[[noreturn]] void Refuse(const std::string& shownName, const TMeldung& why) {
    throw TFileError(TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Die Datei \"%1\" %2: %3."),
                                    {TMeldung::Wortlaut(shownName), TMeldung::Text(kCannotRead), why}));
}

[[noreturn]] void Refuse(const std::string& shownName, const std::string& why) {
    Refuse(shownName, TMeldung::Text(why));
}

} // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes,
                                           const std::string& shownName) {
    try {
        TEntry entry;
        auto file = TInputFile::Open(path, entry);
        // Has to come before the test of file, since Open hands back no file for a missing entry
        // and for a folder alike.
        if (entry.Kind == TEntryKind::Missing)
            return std::nullopt;
        if (entry.Kind == TEntryKind::Folder)
            Refuse(shownName, kFolderInPlace);
        if (!file)
            Refuse(shownName, kNoRegularFile);
        const auto tooLarge = [&] {
            Refuse(shownName,
                   TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "%1 (erlaubt sind höchstens %2 MB)"),
                                  {TMeldung::Text(kTooLargeFile),
                                   TMeldung::Wortlaut(std::to_string(maxBytes / (1024 * 1024)))}));
        };
        // Refusing here also keeps the first buffer at maxBytes + 1 bytes or less.
        if (entry.Size > maxBytes)
            tooLarge();

        // The size may change under us; we read at most one byte past the limit to notice.
        std::string bytes(static_cast<std::size_t>(entry.Size) + 1, '\0');
        std::size_t done = 0;
        for (;;) {
            // A full buffer means the file is longer than its size said. With a limit of 10 and a
            // reported size of 3 the buffer grows 4, 8, 11, and a full 11 is refused.
            if (done == bytes.size()) {
                if (bytes.size() > maxBytes)
                    tooLarge();
                bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
            }
            const std::size_t n = file->Read(bytes.data() + done, bytes.size() - done);
            if (n == 0)
                break;
            done += n;
        }
        // Cuts off the unread rest, so an empty file gives an empty string and not nullopt.
        bytes.resize(done);
        return bytes;
    } catch (const TFileLayerError& error) {
        Refuse(shownName, error.Reason);
    }
}

} // namespace sq
