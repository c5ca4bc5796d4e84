#pragma once
#include <QString>

#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace sq {

// The folder the file dialogs open in first: "sav" beside the program, made when missing. An
// installed game cannot write beside itself; then it is "sav" in the player's data folder
// (fallbackRoot, by default QStandardPaths::AppDataLocation), made on first use.
QString DefaultSaveFolder(const QString& progPfad, const QString& fallbackRoot = QString());

// The intro's save and open dialogs. Both open in the default folder and afterwards in the
// folder last used by either. Names come back as the local file system spells them.
class TSaveGameDialogs {
  public:
    explicit TSaveGameDialogs(QString progPfad, QString fallbackRoot = QString());

    // Empty when the player cancels. Saving asks before an existing file is overwritten, and a
    // name typed without an ending gets ".sav".
    std::optional<std::string> AskSaveFile(QWidget* parent);
    std::optional<std::string> AskOpenFile(QWidget* parent);

    // The settings of each dialog, apart so that they can be looked at without running one.
    void PrepareSaveDialog(QFileDialog& dialog);
    void PrepareOpenDialog(QFileDialog& dialog);
    void Remember(const QString& chosenFile);
    QString StartFolder();

  private:
    std::optional<std::string> Run(QFileDialog& dialog);

    QString FProgPfad;
    QString FFallbackRoot;
    QString FLastFolder;
};

} // namespace sq
