#pragma once
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace sq {

class TPondPicture;

// Shows the pond's own picture on the observer page; repaints only when the picture changed.
class TPondView : public QWidget {
    Q_OBJECT
  public:
    TPondView(const TPondPicture& picture, QWidget* parent = nullptr);
    void Refresh();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The picture at a ratio between whole numbers, one screen pixel for each.
    const QImage& OnScreenPixels(const std::vector<std::uint32_t>& pixels, qreal ratio);

    const TPondPicture& FPicture;
    std::uint64_t FShownRevision = ~std::uint64_t{0};
    QImage FScreen;
    std::vector<int> FColumns, FRows; // the picture's column and row under each screen pixel
};

} // namespace sq
