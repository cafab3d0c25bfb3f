/*
 * Holds SDL textures in a map, with a list of their keys in order of use and a running byte total.
 * Hits and inserts put the key in front, and EndFrame evicts from the back while the total is over
 * budget. Map, list and total must change together.
 */
#include "Platform/Graphics/TextureCache.h"

#include "Platform/Sdl/SdlHandles.h"

namespace Kavelo {

struct TextureCache::Entry {
    Sdl::TextureHandle Texture;
    size_t Bytes = 0;
    uint64_t LastFrame = 0;
    Order::iterator Place;
};

TextureCache::TextureCache(size_t budgetBytes) : _budgetBytes(budgetBytes)
{
}

TextureCache::~TextureCache() = default;

SDL_Texture* TextureCache::GetOrCreate(const TextureKey& key, const std::function<SDL_Texture*()>& make)
{
    if (auto found = _entries.find(key); found != _entries.end()) {
        Entry& entry = *found->second;
        entry.LastFrame = _frame;
        // Splicing moves the node without copying it, so the stored Place stays valid.
        _order.splice(_order.begin(), _order, entry.Place);
        return entry.Texture.get();
    }
    SDL_Texture* texture = make();
    if (!texture)
        return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->Texture.reset(texture);
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Counts four bytes a pixel: 256 by 128 makes 131072.
    entry->Bytes = size_t(width) * height * 4;
    entry->LastFrame = _frame;
    _order.push_front(key);
    entry->Place = _order.begin();
    _bytes += entry->Bytes;
    _entries.emplace(key, std::move(entry));
    return texture;
}

void TextureCache::EndFrame()
{
    // Must run before the frame number advances, or textures just drawn would look old.
    Evict();
    ++_frame;
}

void TextureCache::Evict()
{
    while (_bytes > _budgetBytes && !_order.empty()) {
        auto found = _entries.find(_order.back());
        if (found->second->LastFrame == _frame)
            break; // everything older is gone; what remains is on screen now
        _bytes -= found->second->Bytes;
        _order.pop_back();
        _entries.erase(found);
    }
}

void TextureCache::Clear()
{
    _entries.clear();
    _order.clear();
    _bytes = 0;
}

} // namespace Kavelo
