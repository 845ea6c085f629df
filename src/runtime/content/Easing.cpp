/*
 * Turns the word for an easing into a function from time share to way share. TakeEasing searches
 * two tables, curves that end at 1 and swings that return to 0, and wraps the match so that its
 * last value is exact.
 */
#include "runtime/content/Easing.h"

namespace rt {
namespace {

using std::numbers::pi;

double Bounce(double t) {
    // A fall that ends at 0.45, then two ever lower hops.
    const auto hop = [t](double from, double to, double height) {
        // A parabola that is 1 at both ends and dips by the height halfway: hop(0.45, 0.8, 0.2) at
        // 0.625 gives 0.8.
        return 1 - 4 * height * (t - from) * (to - t) / std::pow(to - from, 2);
    };
    return t < 0.45 ? std::pow(t / 0.45, 2) : t < 0.8 ? hop(0.45, 0.8, 0.2) : hop(0.8, 1, 0.05);
}

constexpr std::pair<const char*, double (*)(double)> kCurves[] = {
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return 1 - (1 - t) * (1 - t); }},
    {"step", [](double t) { return t < 1 ? 0.0 : 1.0; }},
    {"back", [](double t) { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }},
    {"windup", [](double t) { return 2.7 * t * t * t - 1.7 * t * t; }},
    {"elastic", [](double t) { return 1 - std::pow(1 - t, 3) * std::cos(5 * pi * t); }},
    {"bounce", Bounce},
};

constexpr std::pair<const char*, double (*)(double, double)> kSwings[] = {
    {"wave", [](double t, double count) { return std::sin(2 * pi * count * t); }},
    {"shake", [](double t, double count) { return std::sin(2 * pi * count * t) * (1 - t); }},
    {"hop", [](double t, double count) { return std::abs(std::sin(pi * count * t)); }},
};

}  // namespace

Easing TakeEasing(Params& params) {
    for (const auto& [name, curve] : kCurves) {
        // The first match in table order wins; another easing word stays in the params for Finish
        // to name.
        if (params.Flag(name)) return [shape = curve](double t) { return t < 1 ? shape(t) : 1; };
    }
    for (const auto& [name, swing] : kSwings) {
        // A count such as 1.5 would leave "hop" at 1, so the end is set to 0.
        if (const auto count = params.Number(name))
            return [shape = swing, count](double t) { return t < 1 ? shape(t, *count) : 0; };
    }
    return [](double t) { return (1 - std::cos(pi * t)) / 2; };
}

}  // namespace rt
