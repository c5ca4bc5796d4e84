#include "ui/game/TMainWindow.h"

#include "core/common/DataPath.h"
#include "ui/common/FitText.h"
#include "ui/common/Guard.h"
#include "ui/common/PictureFile.h"
#include "ui/common/TDbMeter.h"
#include "ui/common/TWindowPolicy.h"
#include "ui/game/TChronikPane.h"
#include "ui/game/TFishingWidgets.h"
#include "ui/game/TPondView.h"
#include "ui/game/TWaterRingsView.h"
#include "ui/panels/TMPanel.h"
#include "ui/panels/TPanelManager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

namespace sq {

namespace {

constexpr int kPanelHeight = 41;
const char* const kPanelCaptions[TGameState::kPanelCount] = {"Steuerung", "Köder", "Kontrolle",
                                                             "Pose und Vorfach"};
const QColor kLime(50, 205, 50);
const QColor kYellow(240, 210, 40);
const QColor kRed(220, 40, 30);

QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    if (family.startsWith(QStringLiteral("Courier"))) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setStyleHint(QFont::TypeWriter);
    }
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(x, y, w, h);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& text, int x, int y) {
    auto* box = new QCheckBox(text, parent);
    box->move(x, y);
    box->adjustSize();
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

TMainWindow::TMainWindow(TGame& game, const std::string& progPfad) : QWidget(nullptr), FGame(game) {
    FGame.FormCreate(progPfad);
    Build();
}

TMainWindow::TMainWindow(TGame& game) : QWidget(nullptr), FGame(game) {
    Build();
}

void TMainWindow::Build() {
    setWindowTitle(QStringLiteral("Sumpfquell 1.0"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setMaximumSize(kClientWidth, kClientHeight); // larger sizes come back to 800 x 600, smaller stay
    resize(kClientWidth, kClientHeight);
    setFont(PixelFont(QGuiApplication::font().family(), 11));

    Book = new QStackedWidget(this);
    Book->setGeometry(0, 0, kClientWidth, kClientHeight);
    FObserverPage = new QWidget;
    FFishingPage = new QWidget;
    Book->addWidget(FObserverPage);
    Book->addWidget(FFishingPage);
    BuildObserverPage(FObserverPage);
    BuildFishingPage(FFishingPage);

    SetPlacement(this, TPlacement::ScreenCentre);
    // The fight's keys reach the window whichever of its buttons was clicked last.
    setFocusPolicy(Qt::StrongFocus);
    FReelKey = new THeldKey(this);
    FBrakeKey = new THeldKey(this);
    Sync();
}

void TMainWindow::SetWindows(QDialog* fangForm, QDialog* boxForm, QDialog* helpForm) {
    SetWindows([fangForm] { return fangForm; }, [boxForm] { return boxForm; },
               [helpForm] { return helpForm; });
}

void TMainWindow::SetWindows(TDialogGetter fangForm, TDialogGetter boxForm, TDialogGetter helpForm) {
    FFangForm = std::move(fangForm);
    FBoxForm = std::move(boxForm);
    FHelpForm = std::move(helpForm);
}

void TMainWindow::Act(const std::function<void()>& action) {
    Guarded(this, action);
    Sync();
}

void TMainWindow::BuildObserverPage(QWidget* page) {
    auto* label1 = MakeLabel(page, QStringLiteral(" "), 192, 0);
    label1->setFont(PixelFont(QStringLiteral("Courier New"), 13));
    label1->resize(393, 13);
    FPondView = new TPondView(FGame.Weiher.Picture(), page);
    FPondView->move(40, 16);
    FPondView->setObjectName(QStringLiteral("Weiher1"));
    auto* label10 = MakeLabel(page, QStringLiteral("0"), 40, 423);
    label10->setStyleSheet(QStringLiteral("color: green"));
    auto* label9 = MakeLabel(page, QStringLiteral("0"), 40, 438);
    label9->setStyleSheet(QStringLiteral("color: red"));

    auto* group = new QGroupBox(QStringLiteral("Schritt"), page);
    group->setGeometry(130, 421, 356, 35);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(8, 0, 8, 2);
    RadioGroup1 = new QButtonGroup(group);
    const char* items[] = {"Minuten", "Stunden", "Tage", "Wochen"};
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(items[i]), group);
        radio->setFocusPolicy(Qt::NoFocus);
        row->addWidget(radio);
        RadioGroup1->addButton(radio, i);
    }
    connect(RadioGroup1, &QButtonGroup::idClicked, this,
            [this](int id) { Act([&] { FGame.DayCycle.StepUnitClick(id); }); });

    auto* angeln = MakeButton(page, QStringLiteral("Angeln"), 492, 429, 65, 25);
    angeln->setObjectName(QStringLiteral("Button6"));
    connect(angeln, &QPushButton::clicked, this, [this] { Act([&] { FGame.AngelnClick(); }); });
    auto* label2 = MakeLabel(page, QStringLiteral("Interval (1/1000s)"), 570, 437);
    FitText(label2, 88);
    spInterval = new QSpinBox(page);
    spInterval->setGeometry(661, 429, 75, 22);
    spInterval->setObjectName(QStringLiteral("spInterval"));
    spInterval->setRange(0, TDayCycle::kIntervalFieldMax);
    spInterval->setSingleStep(10);
    spInterval->setValue(FGame.State.spInterval);
    connect(spInterval, &QSpinBox::textChanged, this, [this](const QString& text) {
        Act([&] { FGame.DayCycle.spIntervalChangeText(text.toStdString()); });
    });
    BuildChronik(page);
}

void TMainWindow::BuildFishingPage(QWidget* page) {
    Image1 = new QLabel(page);
    Image1->setGeometry(-2, -8, 800, 600);
    const std::string scenery = ResolveDataPath(FGame.State.ProgPfad, "pic\\Teich.bmp");
    const QPixmap sceneryPixmap = LoadPicture(Text(scenery));
    if (sceneryPixmap.isNull()) {
        Image1->setStyleSheet(QStringLiteral("background: #3b6e8f"));
        ReportMissingPicture(this, Text(scenery));
    } else {
        Image1->setPixmap(sceneryPixmap);
        Image1->resize(sceneryPixmap.size());
    }

    auto* paintBox1 = new TClickArea(
        [this](QMouseEvent* event) {
            auto mods = event->modifiers();
            Act([&] {
                FGame.ObserverSpotMouseUp(mods & Qt::ShiftModifier, mods & Qt::ControlModifier,
                                          mods & Qt::AltModifier);
            });
        },
        page);
    paintBox1->setGeometry(730, 57, 13, 14);
    paintBox1->setObjectName(QStringLiteral("PaintBox1"));

    Pose = new QLabel(page);
    Pose->setGeometry(752, 291, 33, 41);
    Pose->setObjectName(QStringLiteral("Pose"));
    Pose->setAttribute(Qt::WA_TranslucentBackground);
    Pose->hide();
    new TWaterRingsView(Pose, QRect(0, 0, kClientWidth, kClientHeight), page);

    auto* see = new TClickArea(
        [this](QMouseEvent* event) {
            QPoint p = event->position().toPoint();
            Act([&] { FGame.Angling.SeeMouseUp(p.x(), p.y()); });
        },
        page);
    see->setGeometry(kSeeLeft, kSeeTop, kSeeWidth, kSeeHeight);
    see->setObjectName(QStringLiteral("See"));
    see->setCursor(Qt::PointingHandCursor);

    Datum = new QLabel(QStringLiteral("Datum"), page);
    Datum->move(5, 5);
    Datum->setObjectName(QStringLiteral("Datum"));
    Datum->setFont(PixelFont(QStringLiteral("Courier New"), 13));
    // A faint shade behind the silver text keeps it readable over a bright summer sky.
    Datum->setStyleSheet(QStringLiteral(
        "color: silver; background: rgba(0, 0, 0, 110); border-radius: 3px; padding: 1px 4px"));
    Datum->adjustSize();

    BuildPanels(page);

    Shape1 = new TEveningCover(page);
    Shape1->setGeometry(0, 0, kClientWidth, kClientHeight); // aligned to fill its page
    Shape1->hide();
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Datum->raise();
}

void TMainWindow::BuildPanels(QWidget* page) {
    PanelManager1 = new TPanelManager(page);
    PanelManager1->setGeometry(0, 443, 804, 135);
    for (int i = 0; i < TGameState::kPanelCount; ++i) {
        MPanel[i] = new TMPanel(PanelManager1);
        MPanel[i]->SetTabCaption(QString::fromUtf8(kPanelCaptions[i]));
        MPanel[i]->setObjectName(QStringLiteral("MPanel%1").arg(i + 1));
        MPanel[i]->setGeometry(0, i * kPanelHeight, 790, kPanelHeight);
        MPanel[i]->setVisible(FGame.State.MPanelVisible[i]);
    }
    PanelManager1->SetAlign(TPanelManager::TAlign::alBottom);
    // The player opens, closes, floats and docks panels in the bar; the game reads what is shown.
    auto panelsToState = [this] {
        for (int i = 0; i < TGameState::kPanelCount; ++i)
            FGame.State.MPanelVisible[i] = !MPanel[i]->isHidden();
    };
    PanelManager1->OnPanelChange = [panelsToState](TPanel*) { panelsToState(); };
    PanelManager1->OnPanelAction = [panelsToState](TPanel*, panels::TPanelAction action, bool&) {
        using panels::TPanelAction;
        if (action == TPanelAction::pnlClosed || action == TPanelAction::pnlOpened ||
            action == TPanelAction::pnlFloated || action == TPanelAction::pnlDocked)
            panelsToState();
    };

    // Steuerung
    QWidget* p1 = MPanel[0];
    Anhauen = MakeButton(p1, QStringLiteral("Anhauen"), 25, 5, 60, 31);
    Anhauen->setToolTip(QStringLiteral("Anhauen (Leertaste)"));
    connect(Anhauen, &QPushButton::clicked, this, [this] { Act([&] { FGame.Angling.AnhauenClick(); }); });
    auto* menu = MakeButton(p1, QStringLiteral("Menü"), 105, 5, 60, 31);
    connect(menu, &QPushButton::clicked, this, [this] { Act([&] { FGame.MenuClick(); }); });
    auto* fang = MakeButton(p1, QStringLiteral("Fang"), 170, 5, 60, 31);
    connect(fang, &QPushButton::clicked, this, [this] {
        Act([&] { FGame.FangClick(); });
        if (QDialog* dialog = FFangForm())
            dialog->exec();
        Sync();
    });
    auto* box = MakeButton(p1, QStringLiteral("Köderbox"), 235, 5, 60, 31);
    connect(box, &QPushButton::clicked, this, [this] {
        if (QDialog* dialog = FBoxForm())
            dialog->exec();
        Sync();
    });
    auto* hilfe = MakeButton(p1, QStringLiteral("&Hilfe"), 300, 5, 60, 31);
    connect(hilfe, &QPushButton::clicked, this, [this] {
        if (QDialog* dialog = FHelpForm())
            dialog->exec();
        Sync();
    });
    // The record book takes the free room after "&Hilfe", so no button of the panel moves.
    auto* fangbuch = MakeButton(p1, QStringLiteral("Fangbuch"), 365, 5, 60, 31);
    fangbuch->setObjectName(QStringLiteral("Fangbuch"));
    connect(fangbuch, &QPushButton::clicked, this, [this] {
        if (QDialog* dialog = FFangbuchForm())
            dialog->exec();
        Sync();
    });
    SoundBox = MakeCheckBox(p1, QStringLiteral("Sound"), 545, 5);
    MusikBox = MakeCheckBox(p1, QStringLiteral("Musik"), 545, 20);
    connect(SoundBox, &QCheckBox::clicked, this, [this](bool on) { Act([&] { FGame.State.Sound = on; }); });
    connect(MusikBox, &QCheckBox::clicked, this, [this](bool on) { Act([&] { FGame.State.Musik = on; }); });
    auto* speed = new TSpinButton([this] { Act([&] { FGame.DayCycle.SpeedUpClick(); }); },
                                  [this] { Act([&] { FGame.DayCycle.SpeedDownClick(); }); }, p1);
    speed->setGeometry(635, 5, 20, 32);
    MakeLabel(p1, QStringLiteral("Spielgeschwindigkeit"), 670, 5);
    sbSpeed = new TDbMeter({{10, 1000, kRed}}, p1);
    sbSpeed->setGeometry(665, 22, 121, 11);
    sbSpeed->SetSingleSegment(true);

    // Köder
    const int baitX[TGameState::kBaitCount] = {20, 130, 250, 360, 460, 555, 675};
    for (int k = 0; k < TGameState::kBaitCount; ++k) {
        K[k] = MakeCheckBox(MPanel[1], QString::fromUtf8(kBaitCaptions[k]), baitX[k], 5);
        connect(K[k], &QCheckBox::clicked, this, [this, k] { Act([&] { FGame.Angling.KoederClick(k); }); });
    }

    // Kontrolle
    QWidget* p3 = MPanel[2];
    gDrill = new TDbMeter({{40, 350, kLime}, {2, 375, kYellow}, {1, 400, kRed}}, p3);
    gDrill->setGeometry(10, 5, 602, 21);
    sbDrill = new TSpinButton(
        nullptr, [this] { Act([&] { FGame.Angling.sbDrillDownClick(); }); }, p3);
    sbDrill->setObjectName(QStringLiteral("sbDrill"));
    sbDrill->setGeometry(615, -27, 20, 56);
    sbDrill->setToolTip(QStringLiteral("Rolle (gedrückt halten; Taste: Pfeil nach unten)"));
    sbBrems = new TSpinButton([this] { Act([&] { FGame.Angling.sbBremsUpClick(); }); },
                              [this] { Act([&] { FGame.Angling.sbBremsDownClick(); }); }, p3);
    sbBrems->setObjectName(QStringLiteral("sbBrems"));
    sbBrems->setGeometry(640, 0, 21, 29);
    sbBrems->setToolTip(QStringLiteral("Bremse (Tasten: + fester, - lockerer)"));
    gbrems = new TDbMeter({{7, 14, kLime}, {2, 18, kYellow}, {1, 20, kRed}}, p3);
    gbrems->setGeometry(665, 5, 110, 21);

    // Pose und Vorfach
    const char* floats[TGameState::kFloatCount] = {"Leichte Pose Haken 14", "Mittlere Pose Haken 8",
                                                   "Große Wasserkugel Stahlvorfach"};
    const int floatX[TGameState::kFloatCount] = {90, 300, 510};
    for (int p = 0; p < TGameState::kFloatCount; ++p) {
        P[p] = MakeCheckBox(MPanel[3], QString::fromUtf8(floats[p]), floatX[p], 5);
        connect(P[p], &QCheckBox::clicked, this, [this, p] { Act([&] { FGame.Angling.PoseClick(p); }); });
    }
}

const QPixmap& TMainWindow::FloatPixmap(TFloatIcon icon) {
    auto it = FFloatPixmaps.find(icon);
    if (it == FFloatPixmaps.end()) {
        QPixmap pixmap = LoadPicture(Text(ResolveDataPath(FGame.State.ProgPfad, PoseIconPfad(icon))));
        it = FFloatPixmaps.emplace(icon, pixmap).first;
    }
    return it->second;
}

void TMainWindow::Sync() {
    const TGameState& s = FGame.State;
    Book->setCurrentWidget(s.ActivePage == TGameState::kObserverPage ? FObserverPage : FFishingPage);
    if (s.ActivePage == TGameState::kObserverPage) {
        FPondView->Refresh();
        FChronikChart->Refresh();
    }
    if (RadioGroup1->checkedId() != s.StepUnit)
        if (auto* button = RadioGroup1->button(s.StepUnit))
            button->setChecked(true);
    if (spInterval->value() != s.spInterval && !spInterval->hasFocus()) {
        QSignalBlocker block(spInterval);
        spInterval->setValue(s.spInterval);
    }

    if (Datum->text() != Text(s.Datum)) {
        Datum->setText(Text(s.Datum));
        Datum->adjustSize();
    }
    if (!FIconShown || FShownIcon != s.Pose.Icon) {
        const QPixmap& pixmap = FloatPixmap(s.Pose.Icon);
        if (!pixmap.isNull()) // a float icon that fails keeps the picture it had
            Pose->setPixmap(pixmap);
        FShownIcon = s.Pose.Icon;
        FIconShown = true;
    }
    Pose->move(s.Pose.Left, s.Pose.Top);
    Pose->setVisible(s.Pose.Visible);
    Shape1->setVisible(s.EveningCoverVisible);
    Anhauen->setVisible(s.AnhauenVisible);
    for (int i = 0; i < TGameState::kPanelCount; ++i)
        if (MPanel[i]->isHidden() == s.MPanelVisible[i])
            MPanel[i]->setVisible(s.MPanelVisible[i]);
    SoundBox->setChecked(s.Sound);
    MusikBox->setChecked(s.Musik);
    sbSpeed->SetPosition(s.sbSpeed);
    gDrill->SetPosition(s.gDrill);
    gbrems->SetPosition(s.gbrems);
    for (int k = 0; k < TGameState::kBaitCount; ++k) {
        K[k]->setChecked(s.K[k].Checked);
        K[k]->setEnabled(s.K[k].Enabled);
    }
    for (int p = 0; p < TGameState::kFloatCount; ++p)
        P[p]->setChecked(s.P[p].Checked);
}

void TMainWindow::Activate() {
    if (FActivated)
        return;
    FActivated = true;
    setWindowTitle(QStringLiteral("Sumpfquell 1.0"));
    Act([&] { FGame.FormActivate(); });
}

void TMainWindow::MoveOutOfSight(bool outOfSight) {
    if (outOfSight) {
        ReleaseHeldKeys();
        hide();
        return;
    }
    // First shown only now, after the intro: it comes where it would have been, centred across
    // the screen, at the top edge. Later it comes back to the top edge where the player left it.
    SetPlacement(this, FEverShown ? TPlacement::TopEdge : TPlacement::TopCentre);
    FEverShown = true;
    show();
    raise();
    activateWindow();
}

namespace {
// An arrow acts only where the player could click it: its panel open, docked or floating.
void PressIfShown(QToolButton* arrow) {
    if (arrow->isVisible() && arrow->isEnabled())
        emit arrow->pressed();
}
} // namespace

void TMainWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool fightKey =
        key == Qt::Key_Space || key == Qt::Key_Down || key == Qt::Key_Plus || key == Qt::Key_Minus;
    if (!fightKey) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return; // our own pace, not the desktop's
    switch (key) {
    case Qt::Key_Space:
        if (Anhauen->isVisible())
            Anhauen->click();
        break;
    case Qt::Key_Down:
        FReelKey->Press([this] { PressIfShown(sbDrill->DownArrow()); });
        break;
    case Qt::Key_Plus:
        FBrakeKey->Press([this] { PressIfShown(sbBrems->UpArrow()); });
        break;
    default:
        FBrakeKey->Press([this] { PressIfShown(sbBrems->DownArrow()); });
        break;
    }
}

void TMainWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Down)
        FReelKey->Release();
    else if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)
        FBrakeKey->Release();
    QWidget::keyReleaseEvent(event);
}

void TMainWindow::focusOutEvent(QFocusEvent* event) {
    // A key let go in another window never reaches us.
    ReleaseHeldKeys();
    QWidget::focusOutEvent(event);
}

void TMainWindow::ReleaseHeldKeys() {
    FReelKey->Release();
    FBrakeKey->Release();
}

void TMainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = true;
    Guarded(this, [&] { mayClose = FGame.FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    FClosed = true;
    event->accept();
    QCoreApplication::quit();
}

} // namespace sq
