/*
 * Turns error numbers of the system into messages for the player, one switch for errno and one for
 * the Windows API. Codes with the same meaning for a player share a text, and a code without a
 * case goes to UnknownError, which shows its number. The German strings double as the keys for
 * translation, so a cause that both switches know is spelled alike in both and needs one
 * translation; a change to one spelling makes it a second text.
 */
#include "core/common/SystemReason.h"

#include "core/common/FileLayerTexts.h"
#include "core/common/Translatable.h"

#include <cerrno>

namespace sq {

namespace {

// The number goes in as Wortlaut, outside the template, so one translated text serves every
// number: 9999 reads "Systemfehler 9999" in German.
TMeldung UnknownError(std::string number) {
    return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Systemfehler %1"),
                          {TMeldung::Wortlaut(std::move(number))});
}

} // namespace

// Takes the errno value as an argument and does not read errno itself, so the caller must pick it
// up before another call changes it.
TMeldung SystemReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Zugriff verweigert"));
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines EDQUOT, hence the guard. A used-up quota reads like a full disk,
    // since the player has to make room either way.
    case EDQUOT:
#endif
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "kein Platz mehr auf dem Datenträger"));
    case EROFS:
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "der Datenträger ist schreibgeschützt"));
    // Worded for creating a file: an open with O_CREAT makes a missing file itself, so ENOENT then
    // points to a folder missing on the way.
    case ENOENT:
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "der Ordner existiert nicht"));
    // The same constant that ReadRegularFile uses for a folder, so both ways of finding one read
    // alike.
    case EISDIR:
        return TMeldung::Text(kFolderInPlace);
    case ENOTDIR:
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "ein Teil des Pfades ist kein Ordner"));
    case ENAMETOOLONG:
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "der Name ist zu lang"));
    case ELOOP:
        return TMeldung::Text(
            QT_TRANSLATE_NOOP("sq::Kern", "zu viele symbolische Verknüpfungen hintereinander"));
    case EIO:
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Ein-/Ausgabefehler"));
    case EFBIG:
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "die Datei ist zu groß"));
    case EBUSY:
    case ETXTBSY:
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "die Datei ist in Gebrauch"));
    case EMFILE:
    case ENFILE:
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "zu viele offene Dateien"));
    case ENOMEM:
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "zu wenig Arbeitsspeicher"));
    case EXDEV:
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Ziel liegt auf einem anderen Datenträger"));
    // Also takes 0 and negative values, which are shown as they come.
    default:
        return UnknownError(std::to_string(error));
    }
}

// Windows tells a missing file (2) from a missing folder (3), where errno has ENOENT for both, so
// this table has a text of its own for the file.
TMeldung WindowsReason(std::uint32_t error) {
    // The numbers of winerror.h, so the table is checked on every platform.
    switch (error) {
    case 2: // ERROR_FILE_NOT_FOUND
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "die Datei ist nicht vorhanden"));
    case 3: // ERROR_PATH_NOT_FOUND
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "der Ordner existiert nicht"));
    case 5:    // ERROR_ACCESS_DENIED
    case 1920: // ERROR_CANT_ACCESS_FILE
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Zugriff verweigert"));
    case 4: // ERROR_TOO_MANY_OPEN_FILES
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "zu viele offene Dateien"));
    case 8:  // ERROR_NOT_ENOUGH_MEMORY
    case 14: // ERROR_OUTOFMEMORY
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "zu wenig Arbeitsspeicher"));
    case 17: // ERROR_NOT_SAME_DEVICE
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Ziel liegt auf einem anderen Datenträger"));
    case 19: // ERROR_WRITE_PROTECT
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "der Datenträger ist schreibgeschützt"));
    case 21: // ERROR_NOT_READY
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "der Datenträger ist nicht bereit"));
    case 23:   // ERROR_CRC
    case 1117: // ERROR_IO_DEVICE
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Ein-/Ausgabefehler"));
    // A sharing violation comes from the way another open handle shares the file, a lock violation
    // from a locked range, a mapped file from a view still in use. All three pass once the other
    // program lets go, hence one text.
    case 32:   // ERROR_SHARING_VIOLATION
    case 33:   // ERROR_LOCK_VIOLATION
    case 1224: // ERROR_USER_MAPPED_FILE
        return TMeldung::Text(
            QT_TRANSLATE_NOOP("sq::Kern", "die Datei ist in Gebrauch: ein anderes Programm hält sie offen"));
    case 39:   // ERROR_HANDLE_DISK_FULL
    case 112:  // ERROR_DISK_FULL
    case 1295: // ERROR_DISK_QUOTA_EXCEEDED
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "kein Platz mehr auf dem Datenträger"));
    // These three concern the network path and not the file, so the text names the share.
    case 53: // ERROR_BAD_NETPATH
    case 64: // ERROR_NETNAME_DELETED
    case 67: // ERROR_BAD_NET_NAME
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "die Netzwerkfreigabe ist nicht erreichbar"));
    case 123: // ERROR_INVALID_NAME
        return TMeldung::Text(
            QT_TRANSLATE_NOOP("sq::Kern", "der Name enthält Zeichen, die Windows nicht erlaubt"));
    case 206: // ERROR_FILENAME_EXCED_RANGE
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "der Name ist zu lang"));
    case 267: // ERROR_DIRECTORY
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "ein Teil des Pfades ist kein Ordner"));
    default:
        return UnknownError(std::to_string(error));
    }
}

} // namespace sq
