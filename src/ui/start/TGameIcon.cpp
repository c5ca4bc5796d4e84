#include "ui/start/TGameIcon.h"

#include "core/common/DataPath.h"
#include "ui/common/PictureFile.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace sq {

namespace {

// The icon's pictures stay in their files: a window asks for them when it is made and hands them to
// the window system, which keeps its own copy. Kept in the program, the eight sizes would hold a
// third of a megabyte for the whole run.
class TIconFiles : public QIconEngine {
  public:
    struct TFile {
        int Size;
        QString Path;
    };
    explicit TIconFiles(std::vector<TFile> files) : FFiles(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The smallest picture as large as asked (the files go from small to large), else the
        // largest there is, shrunk to the size.
        if (FFiles.empty())
            return QPixmap();
        auto best = std::find_if(FFiles.begin(), FFiles.end(),
                                 [&](const TFile& file) { return file.Size >= size.width(); });
        if (best == FFiles.end())
            best = std::prev(FFiles.end());
        QPixmap picture = QPixmap::fromImage(ReadPicture(best->Path));
        if (!picture.isNull() && picture.size() != size)
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return picture;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const TFile& file : FFiles)
            sizes << QSize(file.Size, file.Size);
        return sizes;
    }
    bool isNull() override { return FFiles.empty(); }
    QIconEngine* clone() const override { return new TIconFiles(FFiles); }
    QString key() const override { return QStringLiteral("sumpfquell-icon-files"); }

  private:
    std::vector<TFile> FFiles;
};

} // namespace

QString IconFile(const std::string& dataFolder, int size) {
    return QString::fromStdString(ResolveDataPath(dataFolder, "pic/icons/" + std::to_string(size) + ".png"));
}

QIcon GameIcon(const std::string& dataFolder) {
    std::vector<TIconFiles::TFile> files;
    for (int size : kIconSizes) {
        const QString file = IconFile(dataFolder, size);
        if (QFileInfo::exists(file))
            files.push_back({size, file});
    }
    if (files.empty())
        return QIcon();
    return QIcon(new TIconFiles(std::move(files)));
}

} // namespace sq
