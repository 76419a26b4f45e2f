#include "racing/garage/CarFigure.h"

#include <array>

namespace rz::racing {
namespace {

constexpr std::array wheelJoints{"frontR", "frontL", "rearR", "rearL"};
constexpr int steeredWheels = 2;
/// Twice the true one, or at racing speed the spokes would seem to stand still.
constexpr float wheelRadius = 0.16f;
constexpr float headTilt = 0.5f;
/// One look a helmet, named "helm:" and the helmet's name, each made to sit where the car's own helmet does.
constexpr std::string_view wornHelmets = "racing/helmets/worn", wornLook = "helm:";

}  // namespace

CarFigure::CarFigure(const CarInfo& car) : renderer(node().add<ModelRenderer>(car.model())) {}

void CarFigure::steer(float degrees) {
    steering_ = degrees;
    renderer.joint("head").localRotation = fromEuler({0, degrees, -degrees * headTilt});
    turnWheels();
}

void CarFigure::roll(float distance) {
    rolled_ = std::fmod(rolled_ + glm::degrees(distance / wheelRadius), 360.f);
    turnWheels();
}

void CarFigure::lean(float degrees) { renderer.joint("body").localRotation = turnAbout(axis::forward, degrees); }

void CarFigure::dropWheel(int wheel, float drop) {
    const Rig& rig = renderer.model().data().rig;
    const int joint = rig.find(wheelJoints.at(wheel)).value();
    renderer.joint(joint).localPosition = rig.joints[joint].origin - axis::up * drop;
}

void CarFigure::showShadow(bool shown) { renderer.joint("shadow").setActive(shown); }

void CarFigure::wearHelmet(std::string_view name) {
    const Rig& rig = ModelRef(std::string(wornHelmets))->data().rig;
    const auto look = rig.find(fmt::format("{}{}", wornLook, name));
    if (!look) return;
    Node& head = renderer.joint("head");
    // A second helmet goes on in place of the first.
    const Node* worn = head.find("Helmet");
    auto& helmet = worn ? worn->get<ModelRenderer>() : head.make<ModelRenderer>("Helmet", std::string(wornHelmets));
    for (int joint = 1; joint < std::ssize(rig.joints); ++joint)
        if (rig.joints[joint].name.starts_with(wornLook)) helmet.joint(joint).setActive(joint == *look);
    renderer.joint("helmet").setActive(false);
}

void CarFigure::turnWheels() {
    for (int wheel = 0; wheel < std::ssize(wheelJoints); ++wheel)
        renderer.joint(wheelJoints[wheel]).localRotation =
            fromEuler({rolled_, wheel < steeredWheels ? steering_ : 0, 0});
}

}  // namespace rz::racing
