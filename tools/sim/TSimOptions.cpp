/*
 * Turns the command-line words into one options record in a single left-to-right pass, stopping at
 * the first bad one. Options that take a value pull in the following word through a shared helper,
 * and numbers go through a strict reader before their range is checked. A failure fills error and
 * returns nothing, so a half-filled record never reaches the caller. A repeated option overwrites
 * the earlier one.
 */
#include "TSimOptions.h"

#include <array>
#include <charconv>
#include <string_view>

namespace sq {

const char* const kSimUsage =
    "usage: sumpfquell-sim [--seed N] [--stock K] [--years Y] [--step minute|hour|day|week|month]\n"
    "                      [--observer] [--load FILE] [--save FILE]\n";

namespace {

// Past this the 32-bit clock would wrap; no game gets anywhere near.
constexpr std::int64_t kMostYears = 4000;

// The whole text must be one decimal number: "12x" stops before the x, so ptr differs from last
// and it fails. A leading space or plus sign fails too, as does a value too big for T, or a minus
// sign when T is unsigned.
template <typename T> bool ReadNumber(std::string_view text, T& value) {
    if (text.empty())
        return false;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), last, value, 10);
    return ec == std::errc() && ptr == last;
}

} // namespace

std::optional<TSimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    static constexpr std::array<std::string_view, 5> stepNames = {"minute", "hour", "day", "week", "month"};
    TSimOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advancing i here makes the loop skip the value. The next word is taken whatever it looks
        // like, so "--seed --csv" tries to read "--csv" as the seed.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument further along still fails the call.
            options.Help = true;
        } else if (arg == "--observer" || arg == "--displayed") {
            options.Observer = true;
        } else if (arg == "--csv") {
            // the output is always CSV; accepted so that older calls keep working
        } else if (arg == "--seed") {
            if (!value(text))
                return std::nullopt;
            if (!ReadNumber(text, options.Seed)) {
                error = "--seed wants a number from 0 to 18446744073709551615, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--stock") {
            if (!value(text))
                return std::nullopt;
            if (!ReadNumber(text, options.Stockings) || options.Stockings < 1 || options.Stockings > 5) {
                error = "--stock wants a number from 1 to 5, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--years") {
            if (!value(text))
                return std::nullopt;
            if (!ReadNumber(text, options.Years) || options.Years < 0 || options.Years > kMostYears) {
                error =
                    "--years wants a number from 0 to " + std::to_string(kMostYears) + ", not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--step") {
            if (!value(text))
                return std::nullopt;
            // Clearing the default first lets an unknown name show up as -1. The unit is the
            // name's index in stepNames, so "week" gives 3; their order matters.
            options.StepUnit = -1;
            for (std::size_t unit = 0; unit < stepNames.size(); ++unit)
                if (text == stepNames[unit])
                    options.StepUnit = static_cast<std::int32_t>(unit);
            if (options.StepUnit < 0) {
                error = "--step wants minute, hour, day, week or month, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--load") {
            if (!value(options.LoadFile))
                return std::nullopt;
            // An empty LoadFile means no file was asked for, so an empty name must be refused
            // here.
            if (options.LoadFile.empty()) {
                error = "--load wants a file name";
                return std::nullopt;
            }
        } else if (arg == "--save") {
            if (!value(options.SaveFile))
                return std::nullopt;
            if (options.SaveFile.empty()) {
                error = "--save wants a file name";
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

} // namespace sq
