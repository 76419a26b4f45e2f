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
    void show(const char* scene, int pictures = 3) {
        play(fmt::format("scene '{}'", scene));
        for (int picture = 0; picture < pictures; ++picture) {
            player().wait(0.5);
            player().frame([] { graphics().present(); });
        }
    }

    Usage afterARound() {
        for (const char* scene : liveScenes) show(scene);
        // Longer, so that the renderer lets go of what the scenes before it drew.
        show("Register", 30);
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
    for (int round = 0; round < 5; ++round) last = afterARound();
    EXPECT_LT(last.heapMegabytes, first.heapMegabytes + 4);
    EXPECT_LE(last.textures, first.textures);
    EXPECT_LE(last.buffers, first.buffers);
    EXPECT_LE(last.vertexArrays, first.vertexArrays);
}

}  // namespace
}  // namespace rz
