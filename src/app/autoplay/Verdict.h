#pragma once
// What the built-in player decides where a level asks for a decision.
#include <optional>
#include <string>

namespace app::autoplay {

enum class Verdict { Right, Wrong };

inline const char* VerdictName(Verdict v) { return v == Verdict::Right ? "right" : "wrong"; }
inline std::optional<Verdict> ParseVerdict(const std::string& text)
{
    if (text == "right") return Verdict::Right;
    if (text == "wrong") return Verdict::Wrong;
    return std::nullopt;
}

}  // namespace app::autoplay
