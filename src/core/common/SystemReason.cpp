#include "core/common/SystemReason.h"

#include "core/common/FileLayerTexts.h"
#include "core/common/Translatable.h"

#include <cerrno>

namespace sq {

std::string SystemReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QT_TRANSLATE_NOOP("sq::Kern", "Zugriff verweigert");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QT_TRANSLATE_NOOP("sq::Kern", "kein Platz mehr auf dem Datenträger");
    case EROFS:
        return QT_TRANSLATE_NOOP("sq::Kern", "der Datenträger ist schreibgeschützt");
    case ENOENT:
        return QT_TRANSLATE_NOOP("sq::Kern", "der Ordner existiert nicht");
    case EISDIR:
        return kFolderInPlace;
    case ENOTDIR:
        return QT_TRANSLATE_NOOP("sq::Kern", "ein Teil des Pfades ist kein Ordner");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("sq::Kern", "der Name ist zu lang");
    case ELOOP:
        return QT_TRANSLATE_NOOP("sq::Kern", "zu viele symbolische Verknüpfungen hintereinander");
    case EIO:
        return QT_TRANSLATE_NOOP("sq::Kern", "Ein-/Ausgabefehler");
    case EFBIG:
        return QT_TRANSLATE_NOOP("sq::Kern", "die Datei ist zu groß");
    case EBUSY:
    case ETXTBSY:
        return QT_TRANSLATE_NOOP("sq::Kern", "die Datei ist in Gebrauch");
    case EMFILE:
    case ENFILE:
        return QT_TRANSLATE_NOOP("sq::Kern", "zu viele offene Dateien");
    case ENOMEM:
        return QT_TRANSLATE_NOOP("sq::Kern", "zu wenig Arbeitsspeicher");
    case EXDEV:
        return QT_TRANSLATE_NOOP("sq::Kern", "Ziel liegt auf einem anderen Datenträger");
    default:
        return "Systemfehler " + std::to_string(error);
    }
}

std::string WindowsReason(std::uint32_t error) {
    // The numbers of winerror.h, so the table is checked on every platform.
    switch (error) {
    case 2: // ERROR_FILE_NOT_FOUND
        return QT_TRANSLATE_NOOP("sq::Kern", "die Datei ist nicht vorhanden");
    case 3: // ERROR_PATH_NOT_FOUND
        return QT_TRANSLATE_NOOP("sq::Kern", "der Ordner existiert nicht");
    case 5:    // ERROR_ACCESS_DENIED
    case 1920: // ERROR_CANT_ACCESS_FILE
        return QT_TRANSLATE_NOOP("sq::Kern", "Zugriff verweigert");
    case 4: // ERROR_TOO_MANY_OPEN_FILES
        return QT_TRANSLATE_NOOP("sq::Kern", "zu viele offene Dateien");
    case 8:  // ERROR_NOT_ENOUGH_MEMORY
    case 14: // ERROR_OUTOFMEMORY
        return QT_TRANSLATE_NOOP("sq::Kern", "zu wenig Arbeitsspeicher");
    case 17: // ERROR_NOT_SAME_DEVICE
        return QT_TRANSLATE_NOOP("sq::Kern", "Ziel liegt auf einem anderen Datenträger");
    case 19: // ERROR_WRITE_PROTECT
        return QT_TRANSLATE_NOOP("sq::Kern", "der Datenträger ist schreibgeschützt");
    case 21: // ERROR_NOT_READY
        return QT_TRANSLATE_NOOP("sq::Kern", "der Datenträger ist nicht bereit");
    case 23:   // ERROR_CRC
    case 1117: // ERROR_IO_DEVICE
        return QT_TRANSLATE_NOOP("sq::Kern", "Ein-/Ausgabefehler");
    case 32:   // ERROR_SHARING_VIOLATION
    case 33:   // ERROR_LOCK_VIOLATION
    case 1224: // ERROR_USER_MAPPED_FILE
        return QT_TRANSLATE_NOOP("sq::Kern",
                                 "die Datei ist in Gebrauch: ein anderes Programm hält sie offen");
    case 39:   // ERROR_HANDLE_DISK_FULL
    case 112:  // ERROR_DISK_FULL
    case 1295: // ERROR_DISK_QUOTA_EXCEEDED
        return QT_TRANSLATE_NOOP("sq::Kern", "kein Platz mehr auf dem Datenträger");
    case 53: // ERROR_BAD_NETPATH
    case 64: // ERROR_NETNAME_DELETED
    case 67: // ERROR_BAD_NET_NAME
        return QT_TRANSLATE_NOOP("sq::Kern", "die Netzwerkfreigabe ist nicht erreichbar");
    case 123: // ERROR_INVALID_NAME
        return QT_TRANSLATE_NOOP("sq::Kern", "der Name enthält Zeichen, die Windows nicht erlaubt");
    case 206: // ERROR_FILENAME_EXCED_RANGE
        return QT_TRANSLATE_NOOP("sq::Kern", "der Name ist zu lang");
    case 267: // ERROR_DIRECTORY
        return QT_TRANSLATE_NOOP("sq::Kern", "ein Teil des Pfades ist kein Ordner");
    default:
        return "Systemfehler " + std::to_string(error);
    }
}

} // namespace sq
