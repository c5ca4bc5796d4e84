#pragma once
#include <QWidget>

#include <cstdint>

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
    const TPondPicture& FPicture;
    std::uint64_t FShownRevision = ~std::uint64_t{0};
};

} // namespace sq
