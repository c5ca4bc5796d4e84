#include "core/common/SystemReason.h"

#include <cerrno>

namespace sq {

std::string SystemReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "Zugriff verweigert";
    case ENOSPC:
    case EDQUOT:
        return "kein Platz mehr auf dem Datenträger";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case ENOENT:
        return "der Ordner existiert nicht";
    case EISDIR:
        return "dort steht ein Ordner";
    case ENOTDIR:
        return "ein Teil des Pfades ist kein Ordner";
    case ENAMETOOLONG:
        return "der Name ist zu lang";
    case ELOOP:
        return "zu viele symbolische Verknüpfungen hintereinander";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EFBIG:
        return "die Datei ist zu groß";
    case EBUSY:
    case ETXTBSY:
        return "die Datei ist in Gebrauch";
    case EMFILE:
    case ENFILE:
        return "zu viele offene Dateien";
    case ENOMEM:
        return "zu wenig Arbeitsspeicher";
    case EXDEV:
        return "Ziel liegt auf einem anderen Datenträger";
    default:
        return "Systemfehler " + std::to_string(error);
    }
}

} // namespace sq
