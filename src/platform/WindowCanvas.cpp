#include "platform/WindowCanvas.h"

#include <SDL.h>
#include <malloc.h>

#include "platform/Log.h"
#include "platform/SdlSurface.h"
#include "platform/SoftwareCanvas.h"

namespace snackvolt {
namespace {

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class CardTexture final : public Texture {
public:
    CardTexture(SDL_Renderer* renderer, const Image& image)
        : m_Texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      image.Width(), image.Height()),
                    SDL_DestroyTexture) {
        if (!m_Texture) Log::Error("Cannot make a texture: {}", SDL_GetError());
        SDL_SetTextureBlendMode(Get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
        UpdateRows(image, 0, image.Height());
    }

    void UpdateRows(const Image& image, int first, int end) override {
        const SDL_Rect rows{0, first, image.Width(), end - first};
        SDL_UpdateTexture(Get(), &rows, image.Row(first), image.Width() * sizeof(Pixel));
    }

    /// Null when the card had no room for it.
    SDL_Texture* Get() const { return m_Texture.get(); }

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> m_Texture;
};

class CardCanvas final : public Canvas {
public:
    explicit CardCanvas(SDL_Window& window)
        : m_Renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer) {}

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

    void BeginFrame() override {
        SDL_SetRenderDrawColor(Get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(Get());
    }

    void DrawTriangles(const Texture& texture, std::span<const CanvasVertex> vertices) override {
        SDL_Texture* source = static_cast<const CardTexture&>(texture).Get();
        if (source == nullptr || vertices.empty()) return;
        constexpr int kStride = sizeof(CanvasVertex);
        const CanvasVertex& first = vertices.front();
        SDL_RenderGeometryRaw(Get(), source, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(vertices.size()), nullptr, 0, 0);
    }

    void EndFrame() override { SDL_RenderPresent(Get()); }

private:
    SDL_Renderer* Get() const { return m_Renderer.get(); }

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_Renderer;
};

/// Draws in memory and copies each frame to the window.
class CopyingCanvas final : public SoftwareCanvas {
public:
    explicit CopyingCanvas(SDL_Window& window) : SoftwareCanvas({}), m_Window(&window) {}

    Vec2 Size() const override {
        const SDL_Surface* surface = SDL_GetWindowSurface(m_Window);
        return surface != nullptr ? Vec2{surface->w, surface->h} : Vec2{1, 1};
    }

    void BeginFrame() override {
        Resize(Size());
        SoftwareCanvas::BeginFrame();
    }

    void EndFrame() override {
        const SdlSurface picture = ViewAsSurface(Picture());
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(picture.get(), nullptr, SDL_GetWindowSurface(m_Window), nullptr);
        SDL_UpdateWindowSurface(m_Window);
    }

private:
    SDL_Window* m_Window;
};

}  // namespace

std::unique_ptr<Canvas> OpenWindowCanvas(SDL_Window& window) {
    // Left to itself, the allocator keeps the memory of every image that has been handed to the card.
    constexpr int kSmallestBlockGivenBack = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kSmallestBlockGivenBack);

    if (auto canvas = std::make_unique<CardCanvas>(window); canvas->IsUsable()) return canvas;
    Log::Warning("Drawing without the graphics card, which is slower: {}", SDL_GetError());
    return std::make_unique<CopyingCanvas>(window);
}

}  // namespace snackvolt
