#pragma once
// An arena for the trees of the page parsers.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace vek
{

// Where a parser's tree is built: blocks in power-of-two sizes from large chunks, a block given
// back kept for the next of its size, everything dropped at once with the parse. The tree of a
// page is made of many small pieces, and the heap's own locks and bookkeeping for each cost
// about as much as the parse.
class ParseArena
{
public:
    ParseArena() = default;
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;
    ~ParseArena()
    {
        std::vector<char*>& spare = spares().chunks;
        for (const auto& [chunk, size] : chunks_) {
            if (size == kChunk && spare.size() < kSpares)
                spare.push_back(chunk);
            else
                std::free(chunk);
        }
    }

    static void* allocate(void* arena, size_t size)
    {
        return static_cast<ParseArena*>(arena)->take(size);
    }
    static void release(void* arena, void* block)
    {
        if (block) static_cast<ParseArena*>(arena)->give(block);
    }
    static void* reallocate(void* arena, void* block, size_t size)
    {
        auto* self = static_cast<ParseArena*>(arena);
        if (!block) return self->take(size);
        const size_t had = size_t(1) << classOfBlock(block);
        if (size <= had) return block;
        void* grown = self->take(size);
        if (!grown) return nullptr;
        std::memcpy(grown, block, had);
        self->give(block);
        return grown;
    }

private:
    // Each block starts with its size class, in front of the pointer handed out.
    static constexpr size_t kHeader = alignof(std::max_align_t);
    static constexpr int kClasses = 40;
    static constexpr size_t kChunk = size_t(256) << 10;

    struct Free {
        Free* next;
    };

    // Chunks of the usual size each thread keeps for its next parse: checking page after page
    // then neither grows nor shrinks the heap, which takes the memory map's lock that all the
    // threads share.
    static constexpr size_t kSpares = 4;
    struct Spares {
        std::vector<char*> chunks;
        ~Spares()
        {
            for (char* c : chunks)
                std::free(c);
        }
    };
    static Spares& spares()
    {
        thread_local Spares kept;
        return kept;
    }

    static int classOf(size_t size)
    {
        int c = 4; // 16 bytes at least
        while ((size_t(1) << c) < size)
            ++c;
        return c;
    }

    void* take(size_t size)
    {
        const int c = classOf(size);
        if (Free* f = free_[c]) {
            free_[c] = f->next;
            return f;
        }
        const size_t need = kHeader + (size_t(1) << c);
        if (need > size_t(end_ - next_)) {
            const size_t chunk = std::max(kChunk, need);
            std::vector<char*>& spare = spares().chunks;
            char* fresh = nullptr;
            if (chunk == kChunk && !spare.empty()) {
                fresh = spare.back();
                spare.pop_back();
            } else {
                fresh = static_cast<char*>(std::malloc(chunk));
            }
            if (!fresh) return nullptr;
            chunks_.push_back({fresh, chunk});
            next_ = fresh;
            end_ = fresh + chunk;
        }
        char* block = next_ + kHeader;
        *reinterpret_cast<int*>(next_) = c;
        next_ += need;
        return block;
    }

    static int classOfBlock(void* block)
    {
        return *reinterpret_cast<int*>(static_cast<char*>(block) - kHeader);
    }

    void give(void* block)
    {
        const int c = classOfBlock(block);
        auto* f = static_cast<Free*>(block);
        f->next = free_[c];
        free_[c] = f;
    }

    std::vector<std::pair<char*, size_t>> chunks_;
    char* next_ = nullptr;
    char* end_ = nullptr;
    Free* free_[kClasses] = {};
};

} // namespace vek
