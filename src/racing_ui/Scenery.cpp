/*
 * Builds a named backdrop with moving pictures on it from a table of settings. Each actor is a
 * picture that sways, and one with a travel speed also crosses the scenery again and again.
 */
#include "racing_ui/Scenery.h"

#include "engine/content/Table.h"
#include "engine/core/Time.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr Vec2 scenerySize{1600, 960};

// Moves its widget sideways without end. It sits on the widget's own node, so the reference lasts
// as long as it does.
class Traveller : public Component {
public:
    Traveller(Widget& widget, float speed) : widget_(widget), speed_(speed) {}

private:
    void update() override {
        // The picture's width is added on both sides, so that the jump happens out of sight. One
        // 200 wide has a way of 2000: at an offset of 1000 it goes on from -1000, while its edge
        // had left the scenery at 900.
        const float way = scenerySize.x + 2 * widget_.layout.size.x;
        widget_.layout.offset.x = std::remainder(widget_.layout.offset.x + speed_ * gameTime().realDelta(), way);
    }

    Widget& widget_;
    float speed_;
};

struct Setting {
    std::string backdrop;
    std::vector<Actor> actors;
    std::vector<Actor> residents;  ///< creatures, which a story leaves out so that they are not taken for its cast
    RZ_FIELDS(backdrop, actors, residents)
};

}  // namespace

void addActor(Widget& parent, const Actor& actor) {
    PictureBox& box = addPicture(parent, centered(actor.at, Vec2(actor.size)), actor.picture, actor.tint);
    // A negative width scale flips the picture.
    box.node().localScale.x = actor.mirrored ? -1 : 1;
    box.node().localRotation = turnAbout(axis::forward, actor.turn);
    sway(box, {actor.bob, actor.drift, actor.rock, actor.pulse, actor.spin, actor.period});
    if (actor.travel != 0) box.node().add<Traveller>(box, actor.travel);
}

Widget& addScenery(Widget& parent, const std::string& name, bool withResidents) {
    // Read on the first call and kept for all later ones.
    static const auto sceneries = loadTable<std::map<std::string, Setting>>("racing/hub/scenery");
    // An unknown name throws here, before any widget is made.
    const Setting& setting = sceneries.at(name);
    Widget& scenery = parent.addGroup("scenery", centered({}, scenerySize));
    addBackdrop(scenery, setting.backdrop);
    for (const Actor& actor : setting.actors) addActor(scenery, actor);
    if (withResidents)
        for (const Actor& resident : setting.residents) addActor(scenery, resident);
    return scenery;
}

}  // namespace rz::racing
