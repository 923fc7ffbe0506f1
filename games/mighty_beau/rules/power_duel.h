#pragma once
#include <array>

namespace mighty_beau::rules {

/// The power of a tap duel against one geek: P grows every frame toward the geek's win, taps push
/// it back. All in doubles, as the meter shows it.
class PowerDuel {
public:
    static constexpr double kClashPower = 0.5;
    static constexpr double kGain = 0.01;
    static constexpr double kLineX = 760;     // line_dist, every level
    static constexpr double kBeamY = 360;     // arrPos, every kind
    static constexpr std::array<double, 5> kMaskX{106.6, 108, 108, 108, 106.6};  // arrPosX by kind
    static constexpr double kGeekStartX = 800;
    static constexpr double kApproachStep = 10;
    static constexpr double kGirlBeamOffX = 210;  // at or left of it the girl's beam fades out
    static constexpr double kKind4ScaleFromX = 400;
    static constexpr double kHelpMs = 3000;
    static constexpr double kWinWaitMs = 1000;
    static constexpr double kLossWaitMs = 4000;
    static constexpr double kLossWaitKind5Ms = 7000;

    enum class Outcome { None, Lost, Won };

    /// kind 1 to 5, level index 0 to 3.
    PowerDuel(int kind, int levelIndex);

    [[nodiscard]] int kind() const { return kind_; }
    [[nodiscard]] bool strong() const { return kind_ == 1; }  // bStrengthGeek
    [[nodiscard]] double power() const { return power_; }
    [[nodiscard]] double tapValue() const { return tapValue_; }
    [[nodiscard]] bool clashed() const { return clashed_; }
    [[nodiscard]] double lossWaitMs() const { return kind_ == 5 ? kLossWaitKind5Ms : kLossWaitMs; }

    void clash();
    /// One frame after the clash: the gain, then the loss test, then the win test.
    Outcome gain();
    /// A tap after the clash while P > 0; false when it had no effect.
    bool tap();
    /// Where the beams meet for a girl standing at girlX: L - |L - G| x P.
    [[nodiscard]] double clashPoint(double girlX) const;
    /// The girl's face frame once the geek is close to winning; 0 while it is not shown.
    [[nodiscard]] int faceFrame() const;

private:
    int kind_;
    double tapValue_;
    double power_ = kClashPower;
    bool clashed_ = false;
};

/// "Rounded" as the duel uses it: floor(x + 0.5).
double rounded(double x);

}  // namespace mighty_beau::rules
