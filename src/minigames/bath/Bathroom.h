#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "minigames/bath/PetBathBehaviourScript.h"

namespace rz::bath {

namespace tag {
inline constexpr const char *head = "BathHeadPart", *body = "BathBodyPart", *virus = "Enemy", *blade = "Sword";
}

/// The pet is solid and hides what lies behind it, so whatever must show in front of it is drawn this much nearer.
inline constexpr Vec3 inFront{0, 0, -10};

/// The room, the tub and the pet in it: everything of the bath that is only there to be seen and touched.
class Bathroom : public Component {
public:
    static constexpr Vec3 petPlace{-40, -4, 1};

    Bathroom();

    Ref<Camera> camera;
    Ref<PetBathBehaviourScript> SelectedPet;
    Ref<Node> bodyArea, spawnPoint;

    void splash() { splash_->play(); }
    /// Covers the pet in foam by that share, 0 to 1.
    void lather(float amount);
    void rinse();
    /// A virus bursts into drops of its colour.
    void burst(Vec3 position, Color color);

private:
    void addTub();
    void addFoam();
    Node& addArea(const char* tag, Vec2 offset, Vec2 size);
    void update() override;

    Ref<Particles> splash_, drops_, suds_, shower_, shine_;
    std::vector<Ref<Sprite>> foam_;
    float lather_ = 0, shownLather_ = 0;
};

}  // namespace rz::bath
