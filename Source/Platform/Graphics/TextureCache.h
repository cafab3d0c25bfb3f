#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

struct SDL_Texture;

namespace Kavelo {

/// What a cached texture shows at which size: an SVG asset at its pixel size on screen, or a text.
struct TextureKey {
    std::string Asset;
    int Width = 0;
    int Height = 0;
    friend auto operator<=>(const TextureKey&, const TextureKey&) = default;
};

/// Rasterised art and text, kept for as long as it is drawn. When the textures together pass the
/// budget, those drawn longest ago go first; a texture used in the current frame is never evicted.
class TextureCache {
public:
    explicit TextureCache(size_t budgetBytes = 96u * 1024 * 1024);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The cached texture for the key, or the one that make returns (which may be null: a failure
    /// that is not cached). Make receives nothing and owns what it returns.
    SDL_Texture* GetOrCreate(const TextureKey& key, const std::function<SDL_Texture*()>& make);

    /// Ends a frame: evicts the least recently drawn textures beyond the budget.
    void EndFrame();
    void Clear();

    size_t Count() const { return _entries.size(); }
    size_t Bytes() const { return _bytes; }

private:
    struct Entry;
    using Order = std::list<TextureKey>;

    void Evict();

    size_t _budgetBytes;
    size_t _bytes = 0;
    uint64_t _frame = 0;
    Order _order; // most recently drawn first
    std::map<TextureKey, std::unique_ptr<Entry>> _entries;
};

} // namespace Kavelo
