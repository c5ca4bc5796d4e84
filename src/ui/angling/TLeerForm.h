#pragma once
#include <QDialog>
#include <QPixmap>

#include <string>

class QLabel;
class QPushButton;

namespace sq {

// The escape dialog: a picture of the one that got away, the message as the caption, one button.
class TLeerForm : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 201;
    static constexpr int kClientHeight = 142;
    static constexpr const char* kBildPfad = "pic\\entwischt.bmp";

    explicit TLeerForm(const std::string& progPfad, QWidget* parent = nullptr);

    void SetMessage(const std::string& caption);
    QLabel* Image() const { return FImage; }
    QPushButton* SchadeButton() const { return FSchade; }

  private:
    static QPixmap GemaltesBild(int width, int height);

    QLabel* FImage;
    QPushButton* FSchade;
};

} // namespace sq
