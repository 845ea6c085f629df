// Writes a PNG contact sheet of symbols: their labels and frames, or a physics layout over its art.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/App.h"
#include "desktop/Folders.h"
#include "runtime/content/Library.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Surface.h"
#include "runtime/system/Files.h"

namespace {

// Empty strings, empty lists and a count of 0 stand for options that were not given, and the code
// below tests for just that.
struct Options {
    std::vector<std::string> symbols;
    std::string output = "sheet.png";
    std::string label;
    std::string over;
    std::string background = "#9fc3d6";
    std::vector<int> frames;
    // Either empty or X, Y, width and height. WriteSheet reads all four by index, relying on main
    // having asked the parser for four values.
    std::vector<double> view;
    int count = 0;
    int width = 1400;
    bool stage = false;
};

// The clip is a bare container around the symbol and its overlay, so one clip rectangle, scale and
// position serve both.
struct Cell {
    rt::ClipRef clip;
    std::string caption;
};

constexpr int kCaptionHeight = 18;

// Takes a symbol with its parameters as one line of text. Text that yields no line makes at(0)
// throw, which main reports.
rt::ClipRef Make(const std::string& words) {
    return rt::Runtime::Get().GetLibrary().Make(rt::ParseLines(words, "arguments").at(0));
}

// Explicit frames win and are passed on unchecked. A single-frame clip, or one of several symbols
// without --count, gives just the frame it starts on. Otherwise the clip is cut into sections, one
// from each label, and frames are spread over each section.
std::vector<int> ChooseFrames(const rt::Clip& clip, const Options& options) {
    if (!options.frames.empty()) return options.frames;
    if (clip.TotalFrames() == 1 || (options.symbols.size() > 1 && options.count == 0)) return {clip.CurrentFrame()};
    std::vector<rt::Label> starts = clip.GetSymbol()->labels;
    // Frames ahead of the first label get a nameless section, so the sections cover the clip from
    // frame 1.
    if (starts.empty() || starts.front().frame > 1) starts.insert(starts.begin(), {"", 1});
    // Without --count, a lone section or a chosen label gets up to 12 frames, and otherwise each
    // section gets up to 4.
    const int wanted = options.count > 0 ? options.count : starts.size() == 1 || !options.label.empty() ? 12 : 4;

    std::vector<int> frames;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (!options.label.empty() && starts[i].name != options.label) continue;
        // A section ends just before the next label, and the last one ends with the clip.
        const int first = starts[i].frame, last = i + 1 < starts.size() ? starts[i + 1].frame - 1 : clip.TotalFrames();
        const int count = std::min(wanted, std::max(last - first + 1, options.label.empty() ? 0 : 1));
        // Spreads the picks so that the last one is the section's last frame. Frames 11 to 20 with
        // 4 wanted give 13, 15, 17 and 20; with 10 wanted, each frame comes once.
        for (int k = 0; k < count; ++k) frames.push_back(first + (last - first) * (k + 1) / count);
    }
    if (frames.empty()) throw std::runtime_error("No label \"" + options.label + "\"");
    return frames;
}

/// Plays into the frame from its label, so that the clips inside have moved on as they would in the game.
rt::ClipRef MakeAt(const std::string& symbol, int frame) {
    rt::ClipRef clip = Make(symbol);
    // The last label at or before the frame, or 1 if there is none. Labels at 1, 10 and 20 give 10
    // for frame 15. This counts on the labels being in frame order.
    const int start = [&] {
        int latest = 1;
        for (const rt::Label& label : clip->GetSymbol() ? clip->GetSymbol()->labels : std::vector<rt::Label>{}) {
            if (label.frame <= frame) latest = label.frame;
        }
        return latest;
    }();
    rt::GetStage().AddChild(clip);
    // Ticks between frames but not after the last, so frame 13 from a label at 11 takes two ticks
    // and is shown as it was entered.
    for (int at = start; at <= frame; ++at) {
        clip->GotoAndStop(at);
        if (at < frame) rt::Runtime::Get().Tick();
    }
    // A last frame that jumps away is shown as the one before it.
    if (clip->CurrentFrame() != frame && frame > start) clip->GotoAndStop(frame - 1);
    clip->RemoveFromParent();
    // A clip left hidden by its frames would give an empty cell.
    clip->SetVisible(true);
    return clip;
}

// Each frame gets a fresh clip from MakeAt, so nothing that happened while playing to one frame
// carries over into the next cell.
std::vector<Cell> MakeCells(const Options& options) {
    std::vector<Cell> cells;
    for (const std::string& symbol : options.symbols) {
        // The clip made here is used just to choose frames. The list is returned by value, so it
        // outlives that clip.
        for (const int frame : ChooseFrames(*Make(symbol), options)) {
            const rt::ClipRef clip = MakeAt(symbol, frame);
            const std::string name = options.symbols.size() > 1 ? symbol : "";
            // The caption reads the frame from the clip, so it shows the real one when MakeAt had
            // to step back.
            cells.push_back(
                {rt::Clip::Create(), fmt::format("{} {} {}", name, clip->CurrentLabel(), clip->CurrentFrame())});
            cells.back().clip->AddChild(clip);
            // Added after the symbol to lie on top of it, and made anew for each cell because a
            // clip has one parent.
            if (!options.over.empty()) cells.back().clip->AddChild(Make(options.over));
        }
    }
    return cells;
}

rt::ClipRef MakeCaption(const std::string& text, rt::Vec2 place, double width) {
    const auto caption = rt::TextField::Create();
    caption->SetSize({width, kCaptionHeight});
    caption->SetFormat({.size = 13, .bold = true, .shrinkToFit = true});
    caption->SetText(text);
    caption->SetPosition(place);
    return caption;
}

// Makes all the cells first, as the grid depends on their number and joint bounds, then places
// them with captions under one sheet clip and saves a snapshot of it.
void WriteSheet(const Options& options) {
    const std::vector<Cell> cells = MakeCells(options);
    std::optional<rt::Rect> fixedView;
    if (options.stage) fixedView = {0, 0, 1000, 750};
    // Comes after --stage, so --view wins when both are given.
    if (!options.view.empty()) fixedView = {options.view[0], options.view[1], options.view[2], options.view[3]};
    rt::Rect all;
    for (const Cell& cell : cells) all = all.United(cell.clip->Bounds().Grown(6));

    // The frames of one symbol share a view; different symbols each fill a square of their own.
    const bool shared = fixedView || options.symbols.size() == 1;
    const rt::Rect sharedView = fixedView.value_or(all);
    // Height for each unit of width; the stage view gives 0.75.
    const double shape = shared ? sharedView.height / sharedView.width : 1;
    const int count = static_cast<int>(cells.size());
    // Twelve cells of shape 0.75 give the root of 11.7, about 3.42, and so 4 columns. Taking off
    // 0.01 keeps a root just above a whole number from adding a column. The clamp needs at least
    // one cell, which holds because ChooseFrames throws rather than return none.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * shape * 1.3) - 0.01)), 1, count);
    // Shared cells stop at five times the view, the same limit as the scale below, so small art
    // leaves no wide empty margins.
    const int cellWidth =
        std::min(options.width / columns, shared ? static_cast<int>(sharedView.width * 5) : options.width);
    const int cellHeight = static_cast<int>(cellWidth * shape), rowHeight = cellHeight + kCaptionHeight;

    const rt::ClipRef sheet = rt::Clip::Create();
    for (int i = 0; i < count; ++i) {
        const rt::Vec2 corner(i % columns * cellWidth, i / columns * rowHeight);
        const rt::Rect view = shared ? sharedView : cells[i].clip->Bounds().Grown(6);
        cells[i].clip->SetClipRect(view);
        // The smaller ratio fits the whole view into the cell without distorting it.
        cells[i].clip->SetScale(std::min({cellWidth / view.width, cellHeight / view.height, 5.0}));
        cells[i].clip->SetPosition(corner + rt::Vec2{0, kCaptionHeight});
        sheet->AddChild(cells[i].clip);
        sheet->AddChild(MakeCaption(cells[i].caption, corner, cellWidth));
    }

    // Needed for its renderer; the snapshot is given its own size.
    const auto surface = rt::Surface::Offscreen(64, 64);
    const rt::Color background = rt::ParseColor(options.background).value_or(rt::Color{});
    // Rounds up, so 13 cells in 4 columns take 4 rows.
    const int rows = (count + columns - 1) / columns;
    rt::WriteFileAtomically(
        options.output,
        surface->GetRenderer().Snapshot(*sheet, {}, columns * cellWidth, rows * rowHeight, background).EncodePng());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli("Writes a PNG contact sheet of content symbols.");
    cli.add_option("symbols", options.symbols, "Symbols, each with its parameters if it takes any")->required();
    cli.add_option("-o,--output", options.output)->capture_default_str();
    cli.add_option("--label", options.label, "Only this label's frames");
    cli.add_option("--count", options.count, "How many frames of each label");
    cli.add_option("--frames", options.frames, "Only these frames")->delimiter(',');
    cli.add_option("--over", options.over, "A symbol, such as a physics layout, to draw on top");
    cli.add_flag("--stage", options.stage, "Show the game's view, 1000 by 750");
    cli.add_option("--view", options.view, "Show X,Y,WIDTH,HEIGHT")->delimiter(',')->expected(4);
    cli.add_option("--width", options.width, "Of the sheet, in pixels")->capture_default_str();
    cli.add_option("--background", options.background)->capture_default_str();
    // Returns from main by itself on bad arguments or a request for help, before any runtime is
    // built.
    CLI11_PARSE(cli, argc, argv);

    try {
        // Must exist before a symbol is made, since Make reaches the library through Runtime::Get.
        // The classes are registered in between.
        rt::Runtime runtime({.contentFolder = desktop::ContentFolder(app::kName, app::kContentVariable)});
        app::RegisterClasses(runtime.GetLibrary());
        WriteSheet(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
