/*
 * Shows the game's picture in an SDL window, either through an accelerated renderer or by drawing
 * in memory and blitting to the window's surface. OpenWindowCanvas tries the renderer first and
 * falls back on the blitting when there is none or it refuses the blend mode that the textures
 * use. In both canvases BeginFrame empties the list of areas, StartArea and StartAreaOnBackdrop
 * add to it, and EndFrame brings the picture to the window. The backdrop is a second picture, from
 * which areas of the first can start.
 */
#include "platform/WindowCanvas.h"

#include <string_view>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include "platform/BackBufferCopy.h"
#include "platform/Log.h"
#include "platform/SdlSurface.h"
#include "platform/SoftwareCanvas.h"

namespace snackvolt {
namespace {

using SdlTexture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

// For colours already multiplied by their alpha: result = source + destination * (1 - source
// alpha). Half-transparent white is stored as 128, 128, 128, 128 and gives 128 over black. SDL's
// ordinary blending would multiply by alpha again and give about 64, which shows as dark edges.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Which card, or which of the drivers that stand in for one, such as Mesa's llvmpipe on the processor. The
// renderer's context is current.
std::string GlRendererName() {
    constexpr unsigned kRenderer = 0x1F01;
    using GetString = const char* (*)(unsigned name);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString != nullptr ? getString(kRenderer) : nullptr;
    return name != nullptr ? name : "an unknown driver";
}

SDL_Rect ToSdl(const PixelArea& area) {
    return {area.min.x, area.min.y, area.Width(), area.Height()};
}

class CardTexture final : public Texture {
public:
    CardTexture(SDL_Renderer* renderer, const Image& image)
        : m_Texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      image.Width(), image.Height()),
                    SDL_DestroyTexture) {
        // The object exists even so, with a null texture. SDL refuses null in the calls below, and
        // DrawTriangles skips such a texture.
        if (!m_Texture) Log::Error("Cannot make a texture: {}", SDL_GetError());
        SDL_SetTextureBlendMode(Get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
        UpdateRows(image, 0, image.Height());
    }

    // `end` is exclusive: first 10 and end 14 replace the four rows 10 to 13. The image needs the
    // width of the texture, and its rows must follow each other without padding. SDL copies the
    // pixels, so the image may go afterwards.
    void UpdateRows(const Image& image, int first, int end) override {
        const SDL_Rect rows{0, first, image.Width(), end - first};
        SDL_UpdateTexture(Get(), &rows, image.Row(first), image.Width() * sizeof(Pixel));
    }

    /// Null when the card had no room for it.
    SDL_Texture* Get() const { return m_Texture.get(); }

private:
    // SDL frees a renderer's textures along with the renderer, so this has to be destroyed before
    // the canvas that made it.
    SdlTexture m_Texture;
};

/// Draws with the graphics card. The picture is kept in the back buffer where the driver can show parts of it
/// (BackBufferCopy), and otherwise in a texture that is copied to the back buffer whole, which a card does in
/// no time, before the buffers are swapped.
class CardCanvas final : public Canvas {
public:
    explicit CardCanvas(SDL_Window& window)
        : m_Renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer) {
        SDL_RendererInfo info;
        if (!m_Renderer || SDL_GetRendererInfo(Get(), &info) != 0) return;
        const std::string_view name{info.name};
        // Just the renderer named "opengl" may keep its picture in the back buffer. "opengles2"
        // passes the prefix test below, so its driver is named, but it uses a texture, as does
        // "opengl" when For gives nothing.
        if (name == "opengl") m_BackBuffer = BackBufferCopy::For(window);
        m_Method = fmt::format("SDL's {} renderer", name);
        if (name.starts_with("opengl")) m_Method += fmt::format(" on {}", GlRendererName());
        m_Method +=
            m_BackBuffer ? ", keeping the picture in the back buffer" : ", keeping the picture in a texture";
    }

    const std::string& Method() const { return m_Method; }

    // Setting the blend mode is also the test: SDL returns an error if the renderer can't do it.
    // The mode stays set for the fills in StartArea and StartBackdropArea.
    bool IsUsable() const {
        return m_Renderer && SDL_SetRenderDrawBlendMode(Get(), PremultipliedBlend()) == 0;
    }

    Vec2 Size() const override {
        glm::ivec2 size{1, 1};
        SDL_GetRendererOutputSize(Get(), &size.x, &size.y);
        return size;
    }

    std::unique_ptr<Texture> CreateTexture(Image image) override {
        return std::make_unique<CardTexture>(Get(), image);
    }

    // True from EndFrame until the next BeginFrame, as long as the size stays the same. A picture
    // drawn at 800 by 600 no longer counts once the output is 1024 by 768.
    bool HoldsPicture() const override { return m_HeldSize == glm::ivec2{Size()}; }

    void BeginFrame() override {
        m_HeldSize = {};
        m_Areas.clear();
        if (!m_BackBuffer && (!FitTarget(m_Picture) || SDL_SetRenderTarget(Get(), m_Picture.get()) != 0))
            Log::Error("Cannot keep the picture: {}", SDL_GetError());
    }

    // The clip keeps later triangles inside the area, so the rest of the kept picture survives.
    // Opaque black replaces what was there even with premultiplied blending: 0 + old * (1 - 1) =
    // 0.
    void StartArea(const PixelArea& area) override {
        const SDL_Rect rect = ToSdl(area);
        SDL_RenderSetClipRect(Get(), &rect);
        SDL_SetRenderDrawColor(Get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(Get(), &rect);
        m_Areas.push_back(area);
    }

    void StartAreaOnBackdrop(const PixelArea& area) override {
        const SDL_Rect rect = ToSdl(area);
        SDL_RenderSetClipRect(Get(), &rect);
        // Source and destination are the same rectangle, since both pictures have the canvas's
        // size. The backdrop doesn't blend, so it needs no black fill beneath it.
        SDL_RenderCopy(Get(), m_Backdrop.get(), &rect, &rect);
        m_Areas.push_back(area);
    }

    void BeginBackdrop() override {
        if (!FitTarget(m_Backdrop) || SDL_SetRenderTarget(Get(), m_Backdrop.get()) != 0)
            Log::Error("Cannot draw a backdrop: {}", SDL_GetError());
        SDL_RenderSetClipRect(Get(), nullptr);
        SDL_SetRenderDrawColor(Get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(Get());
    }

    // Redraws one part of a backdrop that is already there, where BeginBackdrop clears it whole.
    // The area isn't added to m_Areas, because it reaches the window only through
    // StartAreaOnBackdrop.
    void StartBackdropArea(const PixelArea& area) override {
        if (SDL_GetRenderTarget(Get()) != m_Backdrop.get() &&
            SDL_SetRenderTarget(Get(), m_Backdrop.get()) != 0)
            Log::Error("Cannot draw a backdrop: {}", SDL_GetError());
        const SDL_Rect rect = ToSdl(area);
        SDL_RenderSetClipRect(Get(), &rect);
        SDL_SetRenderDrawColor(Get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(Get(), &rect);
    }

    // Goes back to where frames are drawn; a null target is the window's back buffer.
    void EndBackdrop() override { SDL_SetRenderTarget(Get(), m_BackBuffer ? nullptr : m_Picture.get()); }

    // The texture must come from a CardCanvas, as the cast doesn't check. Without indices, each
    // three vertices in a row make a triangle, so six make two. SDL reads position, colour and uv
    // from the same array, stepping by a whole vertex.
    void DrawTriangles(const Texture& texture, std::span<const CanvasVertex> vertices) override {
        SDL_Texture* source = static_cast<const CardTexture&>(texture).Get();
        if (source == nullptr || vertices.empty()) return;
        constexpr int kStride = sizeof(CanvasVertex);
        const CanvasVertex& first = vertices.front();
        SDL_RenderGeometryRaw(Get(), source, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(vertices.size()), nullptr, 0, 0);
    }

    void EndFrame() override {
        SDL_RenderSetClipRect(Get(), nullptr);
        const glm::ivec2 size{Size()};
        if (m_BackBuffer) {
            // SDL queues its drawing, which has to reach the back buffer before parts of it are
            // shown. There is no SDL_RenderPresent on this path, because the back buffer's content
            // can't be relied on after it.
            SDL_RenderFlush(Get());
            for (const PixelArea& area : m_Areas)
                m_BackBuffer->Show(area, size.y);
        } else {
            SDL_SetRenderTarget(Get(), nullptr);
            // The clip changes along with the render target, so it is lifted again for the window.
            SDL_RenderSetClipRect(Get(), nullptr);
            SDL_RenderCopy(Get(), m_Picture.get(), nullptr, nullptr);
            SDL_RenderPresent(Get());
        }
        m_HeldSize = size;
    }

private:
    SDL_Renderer* Get() const { return m_Renderer.get(); }

    /// Makes a texture to draw in, of the canvas's size, unless it is one already. Copied pixel for pixel.
    bool FitTarget(SdlTexture& texture) {
        // A texture of the right size keeps its content. A new one has undefined content until it
        // is drawn.
        const glm::ivec2 size{Size()};
        int width = 0;
        int height = 0;
        if (texture && SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height) == 0 &&
            width == size.x && height == size.y)
            return true;
        texture.reset(
            SDL_CreateTexture(Get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        if (!texture) return false;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
        return true;
    }

    // Declared before the textures and the back buffer, so that it is destroyed after them.
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_Renderer;
    std::string m_Method;
    // Null when the picture is kept in m_Picture.
    std::unique_ptr<BackBufferCopy> m_BackBuffer;
    SdlTexture m_Picture{nullptr, SDL_DestroyTexture};
    SdlTexture m_Backdrop{nullptr, SDL_DestroyTexture};
    std::vector<PixelArea> m_Areas;
    /// Of the picture that the canvas holds, or none.
    glm::ivec2 m_HeldSize{};
};

/// Draws in memory and copies what changed to the window.
class CopyingCanvas final : public SoftwareCanvas {
public:
    explicit CopyingCanvas(SDL_Window& window) : SoftwareCanvas({}), m_Window(&window) {}

    Vec2 Size() const override {
        // Asked for anew each time, because a resize makes the old surface invalid.
        const SDL_Surface* surface = SDL_GetWindowSurface(m_Window);
        return surface != nullptr ? Vec2{surface->w, surface->h} : Vec2{1, 1};
    }

    void BeginFrame() override {
        Resize(Size());
        m_Areas.clear();
    }

    void StartArea(const PixelArea& area) override {
        SoftwareCanvas::StartArea(area);
        m_Areas.push_back(ToSdl(area));
    }

    void StartAreaOnBackdrop(const PixelArea& area) override {
        SoftwareCanvas::StartAreaOnBackdrop(area);
        m_Areas.push_back(ToSdl(area));
    }

    void EndFrame() override {
        const SdlSurface picture = ViewAsSurface(Picture());
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_Surface* window = SDL_GetWindowSurface(m_Window);
        // Taken by value, because SDL_BlitSurface writes the clipped rectangle back into its
        // destination argument. m_Areas must stay intact for the update below.
        for (SDL_Rect area : m_Areas)
            SDL_BlitSurface(picture.get(), &area, window, &area);
        SDL_UpdateWindowSurfaceRects(m_Window, m_Areas.data(), static_cast<int>(m_Areas.size()));
        SoftwareCanvas::EndFrame();
    }

private:
    SDL_Window* m_Window;
    std::vector<SDL_Rect> m_Areas;
};

}  // namespace

WindowCanvas OpenWindowCanvas(SDL_Window& window) {
    // Left to itself, the allocator keeps the memory of every image that has been handed to the card.
    constexpr int kSmallestBlockGivenBack = 1 << 20;
    // Blocks from 1 MiB up get a mapping of their own, which goes back to the system when they are
    // freed. An image of 1024 by 1024 pixels at four bytes each takes 4 MiB and is one of them.
    // Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, kSmallestBlockGivenBack);

    WindowCanvas opened;
    if (auto canvas = std::make_unique<CardCanvas>(window); canvas->IsUsable()) {
        // Read before the move, which leaves `canvas` null.
        opened.method = canvas->Method();
        opened.canvas = std::move(canvas);
    } else {
        Log::Warning("Drawing without the graphics card, which is slower: {}", SDL_GetError());
        // The rejected CardCanvas lives until the end of this branch. SDL doesn't allow a renderer
        // and a window surface on one window together, so CopyingCanvas must not ask for the
        // surface in its constructor.
        opened = {std::make_unique<CopyingCanvas>(window), "the game's own rasteriser, copied to the window"};
    }
    Log::Debug("Drawing with {}", opened.method);
    return opened;
}

}  // namespace snackvolt
