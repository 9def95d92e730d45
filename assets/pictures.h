// The pictures compiled into the program: where each one lives and the frame it fills.
#pragma once

#include <array>
#include <string_view>

namespace farstride {

// Control names repeat across windows (imgWormhole, Image1), so a picture is found by both.
enum class PictureWindow { Main, DoItYourself, Splash, Notes, Application };

struct Picture {
    PictureWindow Window;
    std::string_view Control;  // the picture control it fills; "MAINICON" for the program's icon
    std::string_view Resource; // Qt resource path
    int FrameWidth;            // on-screen size of the frame, which stretches the picture
    int FrameHeight;
    int Width; // stored size: twice the frame, so that high-density screens stay sharp
    int Height;
};

inline constexpr std::array Pictures{
    // main window, ways of travelling
    Picture{PictureWindow::Main, "imgCar", ":/pictures/main/imgCar.jpg", 177, 110, 354, 220},
    Picture{PictureWindow::Main, "imgPlane", ":/pictures/main/imgPlane.jpg", 176, 90, 352, 180},
    Picture{PictureWindow::Main, "imgRocket", ":/pictures/main/imgRocket.jpg", 170, 170, 340, 340},
    Picture{PictureWindow::Main, "imgVoyager", ":/pictures/main/imgVoyager.jpg", 176, 112, 352,
            224},
    Picture{PictureWindow::Main, "imgParkerSolarProbe", ":/pictures/main/imgParkerSolarProbe.jpg",
            180, 115, 360, 230},
    Picture{PictureWindow::Main, "imgSpaceship", ":/pictures/main/imgSpaceship.jpg", 168, 80, 336,
            160},
    Picture{PictureWindow::Main, "imgWarp", ":/pictures/main/imgWarp.jpg", 179, 115, 358, 230},
    Picture{PictureWindow::Main, "imgWormhole", ":/pictures/main/imgWormhole.jpg", 180, 112, 360,
            224},
    // main window, destinations
    Picture{PictureWindow::Main, "imgMoon", ":/pictures/main/imgMoon.jpg", 107, 113, 214, 226},
    Picture{PictureWindow::Main, "imgSaturn", ":/pictures/main/imgSaturn.jpg", 134, 107, 268, 214},
    Picture{PictureWindow::Main, "imgPluto", ":/pictures/main/imgPluto.jpg", 109, 108, 218, 216},
    Picture{PictureWindow::Main, "imgAlpha", ":/pictures/main/imgAlpha.jpg", 148, 90, 296, 180},
    Picture{PictureWindow::Main, "imgOrion", ":/pictures/main/imgOrion.jpg", 147, 109, 294, 218},
    Picture{PictureWindow::Main, "imgLagoon", ":/pictures/main/imgLagoon.jpg", 136, 109, 272, 218},
    Picture{PictureWindow::Main, "imgCentre", ":/pictures/main/imgCentre.jpg", 160, 90, 320, 180},
    Picture{PictureWindow::Main, "imgLMC", ":/pictures/main/imgLMC.jpg", 136, 109, 272, 218},
    Picture{PictureWindow::Main, "imgAndromeda", ":/pictures/main/imgAndromeda.jpg", 139, 106, 278,
            212},
    Picture{PictureWindow::Main, "imgWhirlpool", ":/pictures/main/imgWhirlpool.jpg", 129, 111, 258,
            222},
    // do-it-yourself window
    Picture{PictureWindow::DoItYourself, "imgCurrTech", ":/pictures/diy/imgCurrTech.jpg", 344, 90,
            688, 180},
    Picture{PictureWindow::DoItYourself, "imgMillenium", ":/pictures/diy/imgMillenium.jpg", 160, 90,
            320, 180},
    Picture{PictureWindow::DoItYourself, "imgWormhole", ":/pictures/diy/imgWormhole.jpg", 296, 90,
            592, 180},
    // The splash fills the main window's client area; it is stored square, drawn squeezed so
    // that it looks right once stretched to the window's shape. Half its size still covers the
    // window, so it is decoded at half size, which is fast, and scaled from there.
    Picture{PictureWindow::Splash, "Image1", ":/pictures/splash/Image1.jpg", 777, 657, 1600, 1600},
    // notes window: the time-dilation formula and the warp illustration
    Picture{PictureWindow::Notes, "Image1", ":/pictures/notes/Image1.jpg", 296, 90, 592, 180},
    Picture{PictureWindow::Notes, "Image3", ":/pictures/notes/Image3.jpg", 248, 122, 496, 244},
    // the program's icon, shown at whatever size the desktop asks for
    Picture{PictureWindow::Application, "MAINICON", ":/pictures/app/MAINICON.png", 300, 246, 300,
            246},
};

// The picture that fills a window's control, or nullptr if it has none.
constexpr const Picture* FindPicture(PictureWindow window, std::string_view control) {
    for (const Picture& picture : Pictures) {
        if (picture.Window == window && picture.Control == control) {
            return &picture;
        }
    }
    return nullptr;
}

} // namespace farstride
