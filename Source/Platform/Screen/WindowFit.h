#pragma once

namespace Kavelo {

struct WindowSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

/// The size of a new desktop window: portrait at the shape of a tall phone (9 by 19.5), as high as
/// 90 % of the usable display and never wider than 90 % of it. An unknown display gives a phone's size.
WindowSize FitPortraitWindow(int displayWidth, int displayHeight);

} // namespace Kavelo
