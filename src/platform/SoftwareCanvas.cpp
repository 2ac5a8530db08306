/*
 * Draws textured, tinted triangles into the picture or the backdrop, whichever m_Target points to.
 * The area calls set m_Area and paint it black or with the backdrop, and DrawTriangles then fills
 * inside it. FillTriangle walks the pixel rows between two edges; for each pixel it samples the
 * texture, applies the tint and blends the result over what is there. BeginBackdrop or
 * StartBackdropArea redirects drawing until EndBackdrop, and StartAreaOnBackdrop later copies from
 * what was drawn there.
 */
#include "platform/SoftwareCanvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace snackvolt {
namespace {

using Channels = glm::vec4;
using Triangle = std::array<CanvasVertex, 3>;

constexpr Pixel kUntinted{255, 255, 255, 255};

struct MemoryTexture final : Texture {
    explicit MemoryTexture(Image pixels) : image(std::move(pixels)) {}

    void UpdateRows(const Image& source, int first, int end) override {
        // Rows keep their numbers, and end itself is not copied. Both images must be equally wide,
        // as the rows are copied in one run.
        std::copy(source.Row(first), source.Row(end), image.Row(first));
    }

    Image image;
};

/// A value that changes evenly across a triangle.
template <class Value>
class Gradient {
public:
    Gradient(const Triangle& triangle, const std::array<Value, 3>& values)
        : m_Origin(triangle[0].position), m_AtOrigin(values[0]) {
        // Solves for the change per pixel in x and y from two sides of the triangle. With corners
        // (0,0), (4,0), (0,2) and values 0, 8, 0 the area is 8, so the value grows by 8 * 2 / 8 =
        // 2 per pixel in x and by 0 in y.
        const Vec2 first = triangle[1].position - m_Origin;
        const Vec2 second = triangle[2].position - m_Origin;
        const float area = first.x * second.y - first.y * second.x;
        // A triangle without area keeps zero slopes instead of dividing by zero.
        if (area == 0) return;
        m_PerX = ((values[1] - values[0]) * second.y - (values[2] - values[0]) * first.y) / area;
        m_PerY = ((values[2] - values[0]) * first.x - (values[1] - values[0]) * second.x) / area;
    }

    Value At(Vec2 point) const {
        return m_AtOrigin + m_PerX * (point.x - m_Origin.x) + m_PerY * (point.y - m_Origin.y);
    }

private:
    Vec2 m_Origin;
    Value m_AtOrigin;
    Value m_PerX{};
    Value m_PerY{};
};

Channels ChannelsOf(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

Pixel PixelOf(Channels channels) {
    const glm::ivec4 whole{glm::clamp(channels, 0.0f, 255.0f) + 0.5f};
    return {static_cast<std::uint8_t>(whole.r), static_cast<std::uint8_t>(whole.g),
            static_cast<std::uint8_t>(whole.b), static_cast<std::uint8_t>(whole.a)};
}

/// The colour `weight` 256ths of the way between two, worked out two channels at a time.
Pixel Mix(Pixel from, Pixel to, std::uint32_t weight) {
    constexpr std::uint32_t kEveryOther = 0x00ff00ff;
    constexpr std::uint32_t kHalves = 0x00800080;
    // Two channels sit 16 bits apart, and each sum is at most 255 * 256 + 128 = 65408, so none
    // spills into its neighbour. Halfway from 0 to 255 gives 255 * 128 + 128 = 32768, whose upper
    // byte is 128.
    const auto mix = [weight](std::uint32_t one, std::uint32_t other) {
        return ((one & kEveryOther) * (256 - weight) + (other & kEveryOther) * weight + kHalves) &
               ~kEveryOther;
    };
    const auto one = std::bit_cast<std::uint32_t>(from);
    const auto other = std::bit_cast<std::uint32_t>(to);
    return std::bit_cast<Pixel>(mix(one, other) >> 8 | mix(one >> 8, other >> 8));
}

Pixel SampleBilinear(const Image& image, Vec2 uv) {
    const Vec2 size{image.Width(), image.Height()};
    // Pixel centres lie at halves, hence the 0.5 taken off; the low 8 bits hold the fraction. With
    // a width of 4, u = 0.5 gives 1.5, stored as 384: pixel 1, mixed 128/256 with pixel 2.
    // Clamping makes positions past the border repeat the edge pixels.
    const glm::ivec2 fixed{glm::clamp(uv * size - 0.5f, Vec2{0}, size - 1.0f) * 256.0f + 0.5f};
    const int left = fixed.x >> 8;
    const int right = std::min(left + 1, image.Width() - 1);
    const Pixel* upper = image.Row(fixed.y >> 8);
    const Pixel* lower = image.Row(std::min((fixed.y >> 8) + 1, image.Height() - 1));
    return Mix(Mix(upper[left], upper[right], fixed.x & 255), Mix(lower[left], lower[right], fixed.x & 255),
               fixed.y & 255);
}

std::uint8_t Times(unsigned one, unsigned other) {
    return static_cast<std::uint8_t>((one * other + 127) / 255);
}

Pixel Tinted(Pixel pixel, Pixel tint) {
    if (tint == kUntinted) return pixel;
    return {Times(pixel.r, tint.r), Times(pixel.g, tint.g), Times(pixel.b, tint.b), Times(pixel.a, tint.a)};
}

// The front's colours count as already multiplied by its alpha, so only the back is scaled: 100 at
// alpha 128 over 200 gives 100 + 100 = 200. The cap at 255 catches a front brighter than its alpha
// allows.
Pixel Over(Pixel front, Pixel back) {
    if (front.a == 255) return front;
    const auto blend = [&](int near, int far) {
        return static_cast<std::uint8_t>(std::min(255, near + Times(far, 255 - front.a)));
    };
    return {blend(front.r, back.r), blend(front.g, back.g), blend(front.b, back.b), 255};
}

/// The first pixel whose centre lies at or after an edge, so that triangles that share it leave no gap and
/// cover nothing twice. Each pixel is worked out alone, so one that is drawn comes out the same whatever the
/// area.
int FirstPixelFrom(float edge, int least, int limit) {
    // An edge at 2.5 gives pixel 2 and one at 2.6 gives 3. Clamping first keeps a far-off edge
    // within what an int can hold.
    return static_cast<int>(
        std::ceil(std::clamp(edge, static_cast<float>(least), static_cast<float>(limit)) - 0.5f));
}

// The ends must differ in y. Callers pass the upper one first, so two triangles that share an edge
// get identical results.
float EdgeAt(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
}

void FillTriangle(Image& picture, const PixelArea& area, const Image& texture, Triangle triangle) {
    std::ranges::sort(triangle, {}, [](const CanvasVertex& vertex) { return vertex.position.y; });
    const auto& [top, middle, bottom] = triangle;
    const Gradient<Vec2> uv{triangle, {top.uv, middle.uv, bottom.uv}};
    const Gradient<Channels> color{
        triangle, {ChannelsOf(top.color), ChannelsOf(middle.color), ChannelsOf(bottom.color)}};
    const bool isOneColor = top.color == middle.color && top.color == bottom.color;

    const int endRow = FirstPixelFrom(bottom.position.y, area.min.y, area.max.y);
    for (int row = FirstPixelFrom(top.position.y, area.min.y, area.max.y); row < endRow; ++row) {
        const float y = row + 0.5f;
        const float longEdge = EdgeAt(top.position, bottom.position, y);
        // A level side is never passed to EdgeAt: with a flat top no row's centre is above the
        // middle corner, and with a flat bottom none is level with it or below.
        const float shortEdge = y < middle.position.y ? EdgeAt(top.position, middle.position, y)
                                                      : EdgeAt(middle.position, bottom.position, y);
        const int end = FirstPixelFrom(std::max(longEdge, shortEdge), area.min.x, area.max.x);
        Pixel* pixels = picture.Row(row);
        for (int column = FirstPixelFrom(std::min(longEdge, shortEdge), area.min.x, area.max.x); column < end;
             ++column) {
            const Vec2 centre{column + 0.5f, y};
            const Pixel texel = SampleBilinear(texture, uv.At(centre));
            if (texel.a == 0) continue;
            const Pixel tint = isOneColor ? top.color : PixelOf(color.At(centre));
            pixels[column] = Over(Tinted(texel, tint), pixels[column]);
        }
    }
}

}  // namespace

void SoftwareCanvas::Resize(Vec2 size) {
    const glm::ivec2 pixels{glm::max(size, 1.0f)};
    if (pixels.x == m_Picture.Width() && pixels.y == m_Picture.Height()) return;
    m_Picture = Image{pixels.x, pixels.y};
    m_Area = {{0, 0}, pixels};
    m_HoldsPicture = false;
}

std::unique_ptr<Texture> SoftwareCanvas::CreateTexture(Image image) {
    return std::make_unique<MemoryTexture>(std::move(image));
}

void SoftwareCanvas::StartArea(const PixelArea& area) {
    ClearArea(area);
}

void SoftwareCanvas::ClearArea(const PixelArea& area) {
    // Cut to the picture, because rows and columns are written without further checks.
    m_Area = PixelArea{glm::max(area.min, glm::ivec2{0}), glm::min(area.max, glm::ivec2{Size()})};
    for (int row = m_Area.min.y; row < m_Area.max.y; ++row)
        std::fill(m_Target->Row(row) + m_Area.min.x, m_Target->Row(row) + m_Area.max.x, Pixel{0, 0, 0, 255});
}

void SoftwareCanvas::StartAreaOnBackdrop(const PixelArea& area) {
    // The backdrop must have been drawn at the picture's present size, as the same rows and
    // columns are read from it.
    m_Area = PixelArea{glm::max(area.min, glm::ivec2{0}), glm::min(area.max, glm::ivec2{Size()})};
    for (int row = m_Area.min.y; row < m_Area.max.y; ++row)
        std::copy(m_Backdrop.Row(row) + m_Area.min.x, m_Backdrop.Row(row) + m_Area.max.x,
                  m_Picture.Row(row) + m_Area.min.x);
}

void SoftwareCanvas::TargetBackdrop() {
    // A backdrop that fits is kept, so StartBackdropArea redraws part of it and leaves the rest.
    if (m_Backdrop.Width() != m_Picture.Width() || m_Backdrop.Height() != m_Picture.Height())
        m_Backdrop = Image{m_Picture.Width(), m_Picture.Height()};
    m_Target = &m_Backdrop;
}

void SoftwareCanvas::BeginBackdrop() {
    TargetBackdrop();
    m_Backdrop.Fill({0, 0, 0, 255});
    m_Area = {{0, 0}, glm::ivec2{Size()}};
}

void SoftwareCanvas::StartBackdropArea(const PixelArea& area) {
    TargetBackdrop();
    ClearArea(area);
}

void SoftwareCanvas::DrawTriangles(const Texture& texture, std::span<const CanvasVertex> vertices) {
    if (m_Area.IsEmpty()) return;
    // The cast checks nothing, so the texture must be one that CreateTexture made.
    const Image& image = static_cast<const MemoryTexture&>(texture).image;
    for (; vertices.size() >= 3; vertices = vertices.subspan(3))
        FillTriangle(*m_Target, m_Area, image, {vertices[0], vertices[1], vertices[2]});
}

}  // namespace snackvolt
