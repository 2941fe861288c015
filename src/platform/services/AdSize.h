#pragma once
// The size of a banner view in density-independent pixels (160 per inch),
// as the network's standard sizes define it against the current screen.
namespace engine {

class AdSize {
public:
    enum class Type { Fixed, Smart, AnchoredAdaptive };
    static constexpr int kFullWidth = -1;

    static AdSize Banner() { return AdSize(320, 50, Type::Fixed); }
    static AdSize MediumRectangle() { return AdSize(300, 250, Type::Fixed); }
    // Full screen width; 32, 50 or 90 high by the screen's height.
    static AdSize SmartBanner() { return AdSize(kFullWidth, 0, Type::Smart); }
    // `width` in dp, or kFullWidth; the height follows the landscape screen.
    static AdSize LandscapeAnchoredAdaptive(int width) { return AdSize(width, 0, Type::AnchoredAdaptive); }

    Type type() const { return type_; }
    int width() const;
    int height() const;
    int WidthInPixels() const;
    int HeightInPixels() const;
    // Pixels per dp of the running engine's screen.
    static float Density();

    bool operator==(const AdSize&) const = default;

private:
    AdSize(int w, int h, Type t) : width_(w), height_(h), type_(t) {}
    int width_;
    int height_;
    Type type_;
};

}  // namespace engine
