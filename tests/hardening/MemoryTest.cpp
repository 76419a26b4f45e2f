#include <GLES3/gl3.h>
#include <malloc.h>

#include "hardening/LiveScenes.h"
#include "support/PlayTest.h"

namespace rz {
namespace {

int countOf(GLboolean (*exists)(GLuint)) {
    constexpr GLuint highestName = 100'000;
    int count = 0;
    for (GLuint name = 1; name < highestName; ++name) count += exists(name);
    return count;
}

/// The software renderer keeps its textures and buffers on the heap too.
struct Usage {
    double heapMegabytes = double(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20);
    int textures = countOf(glIsTexture), buffers = countOf(glIsBuffer), vertexArrays = countOf(glIsVertexArray);
};

class Memory : public PlayTest {
protected:
    void show(const char* scene) {
        play(fmt::format("scene '{}'", scene));
        for (int picture = 0; picture < 3; ++picture) {
            player().wait(0.5);
            player().frame([] { graphics().present(); });
        }
    }

    Usage afterARound() {
        for (const char* scene : liveScenes) show(scene);
        show("Register");
        const Usage usage;
        fmt::print("heap {:.1f} MB, {} textures, {} buffers, {} vertex arrays\n", usage.heapMegabytes, usage.textures,
                   usage.buffers, usage.vertexArrays);
        return usage;
    }
};

TEST_F(Memory, DISABLED_StaysFlatOverAHundredSceneChanges) {
    play("include enter_hall.play");
    // The first round fills what is kept for good: shaders, glyphs, the trackers' models.
    const Usage first = afterARound();
    Usage last;
    for (int round = 0; round < 4; ++round) last = afterARound();
    // The lesser of two, because a round may end with a background job's buffers still in use.
    const double before = std::exchange(last, afterARound()).heapMegabytes;
    EXPECT_LT(std::min(before, last.heapMegabytes), first.heapMegabytes + 2);
    EXPECT_LE(last.textures, first.textures);
    EXPECT_LE(last.buffers, first.buffers);
    EXPECT_LE(last.vertexArrays, first.vertexArrays);
}

}  // namespace
}  // namespace rz
