#pragma once

#include <array>

#include "engine/core/Fields.h"
#include "widgets/Button.h"

namespace rz::racing {

struct Pertanyaan {
    std::string pertanyaan, jawabanA, JawabanB;
    int jawabanBenar = 0;                  ///< 0 for A, 1 for B
    std::string gambar, gambarA, gambarB;  ///< pictures, for a child who cannot read yet
    RZ_FIELDS(pertanyaan, jawabanA, JawabanB, jawabanBenar, gambar, gambarA, gambarB)
};

/// The question that stops the race at the start of each later lap.
class Quiz : public Widget {
public:
    Quiz();

    void PertanyaanFunc();
    const Pertanyaan& question() const { return listPertanyaan.at(randPertanyaan); }

private:
    Button& addAnswer(int jawaban);
    Routine dropIn();
    void PauseInvoke();
    void JawabanFunc(int jawaban);
    Routine jawabannyaadalah(int jawab);

    std::vector<Pertanyaan> listPertanyaan;
    int randPertanyaan = 0;
    bool isJawab = false;

    Ref<Widget> dimming_, popupPertanyaan;
    Ref<PictureBox> picture_;
    Ref<Label> pertanyaanTxt;
    std::array<Ref<Button>, 2> answers_;
};

}  // namespace rz::racing
