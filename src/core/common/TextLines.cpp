/*
 * Carries text files between Windows-1252 bytes on disk and lists of UTF-8 lines in memory.
 * Loading reads the whole file, splits it and converts line by line; saving joins the lines,
 * converts the text in one go and then writes it.
 */
#include "core/common/TextLines.h"

#include "core/common/FileLayer.h"
#include "core/common/RegularFile.h"
#include "core/common/Windows1252.h"

namespace sq {

TStringList SplitLines(std::string_view text) {
    TStringList lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // Skips the LF of a CR LF pair, so "a\r\nb" gives two lines. In "a\n\rb" each sign
            // ends a line, which leaves an empty one between a and b.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    // After a closing line end start equals the size, and no empty line is added.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string JoinLines(const TStringList& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string ReadWholeFile(const std::string& path) {
    if (auto bytes = ReadRegularFile(path, kMaxTextFileBytes, path))
        return std::move(*bytes);
    // Reached for a missing file only, as an empty one has returned its empty string above.
    throw TFileError(TMeldung::Text(
        QT_TRANSLATE_NOOP("sq::Kern",
                          "Die Datei \"%1\" kann nicht geöffnet werden (sie ist nicht vorhanden)."),
        {TMeldung::Wortlaut(path)}));
}

TStringList LoadTextLines(const std::string& path) {
    TStringList lines = SplitLines(ReadWholeFile(path));
    for (auto& line : lines)
        line = Windows1252ToUtf8(line);
    return lines;
}

void SaveTextLines(const std::string& path, const TStringList& lines) {
    try {
        WritePlainFile(path, Utf8ToWindows1252(JoinLines(lines)));
    } catch (const TFileLayerError& error) {
        throw TFileError(TMeldung::Text(
            QT_TRANSLATE_NOOP("sq::Kern", "Die Datei \"%1\" %2 (%3)."),
            {TMeldung::Wortlaut(path), TMeldung::Text(error.What), error.Reason}));
    }
}

} // namespace sq
