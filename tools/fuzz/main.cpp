// Hands libFuzzer's inputs to the reader of outside bytes that $READER names. See tools/fuzz/run.

#include <fstream>

#include "game/save/StoredValue.h"
#include "runtime/content/Library.h"
#include "runtime/system/Files.h"
#include "runtime/system/Gif.h"
#include "runtime/system/Log.h"
#include "runtime/system/Store.h"
#include "shell/debug/LinkFrames.h"
#include "shell/entry/GameConfig.h"
#include "shell/resources/Movie.h"
#include "shell/text/Properties.h"
#include "shell/text/ServerReplies.h"
#include "shell/text/TabTxtPaser.h"

namespace {

// Opens a store on a file of arbitrary bytes, changes it and saves it. Whatever the file held,
// closing must succeed; the abort turns a failure into a crash that the fuzzer reports.
void ReadStore(const std::string& bytes) {
    const rt::TemporaryFolder folder;
    // The stream is a temporary, so the file is closed and complete before the store opens it.
    std::ofstream(folder.Path() / "store.json") << bytes;
    rt::Store store(folder.Path(), "store");
    store.Data()["visits"] = game::StoredInteger(store.Data(), "visits") + 1;
    if (!store.Close()) std::abort();
}

// The results are dropped, as the test is that no parser crashes or throws.
void ReadReplies(const std::string& bytes) {
    shell::parseAdReply(bytes);
    shell::parsePromotionReply(bytes);
    shell::confirmsLaunch(bytes);
}

void ReadLinkFrames(const std::string& bytes) {
    shell::LinkFrameReader reader;
    // Feeds one reader five bytes at a time, so that frames arrive in pieces: 12 bytes come as 5,
    // 5 and 2.
    for (std::size_t at = 0; at < bytes.size(); at += 5) {
        for (const shell::LinkFrame& frame : reader.read(bytes.substr(at, 5))) shell::decodeLinkString(frame.body);
    }
}

void ReadGif(const std::string& bytes) {
    const auto still = rt::FirstImageOfGif(bytes);
    // A still must end with the GIF trailer, and may be at most one byte longer than the input,
    // which leaves room for adding that trailer.
    if (still && (still->size() > bytes.size() + 1 || still->back() != ';')) std::abort();
}

void ReadTexts(const std::string& bytes) {
    shell::parsePreloadList(bytes);
    shell::Properties::readBytes(bytes, "=").toString();
    shell::TabTxtPaser::parse(bytes, "lower");
}

/// The bytes before the first zero are a `.clips` file, and those after it an `.svg` sheet.
void ReadContent(const std::string& bytes) {
    // With no zero, find gives npos and the whole input is clips. A zero at offset 10 of 30 bytes
    // leaves 10 bytes of clips and 19 of art.
    const std::size_t cut = std::min(bytes.find('\0'), bytes.size());
    const std::string clips = bytes.substr(0, cut);
    try {
        // A ContentError is a proper refusal of bad input. Any other exception escapes and counts
        // as a finding.
        shell::Movie::parse(clips, "one/movie.clips");
    } catch (const rt::ContentError&) {
    }
    rt::Library library;
    try {
        if (cut < bytes.size()) library.AddArt("one/sheet.svg", bytes.substr(cut + 1));
        library.AddClips("one/a.clips", clips);
    } catch (const rt::ContentError&) {
        return;
    }
    for (const std::string& name : library.Names()) {
        // Caught for each name, so one symbol that cannot be made does not keep the rest from
        // being tried.
        try {
            library.Make(name);
        } catch (const rt::ContentError&) {
        }
    }
}

/// The fuzzer reads these after every input.
[[gnu::section("__libfuzzer_extra_counters")]] std::uint8_t g_visits[1 << 16];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Runs once, on the first input, so the reader stays the same for the whole process. An
    // unknown name makes at() throw.
    static const auto read = [] {
        rt::SetLogSink([](const std::string&) {});
        const std::map<std::string, void (*)(const std::string&)> readers = {
            {"store", ReadStore}, {"replies", ReadReplies}, {"link", ReadLinkFrames},
            {"gif", ReadGif},     {"texts", ReadTexts},     {"content", ReadContent}};
        const char* name = std::getenv("READER");
        return readers.at(name ? name : "replies");
    }();
    // Builds the string from pointer and length, which keeps zero bytes inside it.
    read({reinterpret_cast<const char*>(data), size});
    return 0;
}

// GCC reports coverage by calling this in every block, which the fuzzer has no use for until it is counted.
extern "C" [[gnu::no_sanitize_coverage, gnu::no_sanitize_address]] void __wrap___sanitizer_cov_trace_pc() {
    // The multiplication scatters the caller's address over 64 bits, and the shift keeps the top
    // 16, an index from 0 to 65535 that fits the array exactly. Blocks may share a counter, and a
    // counter wraps to 0 after 255.
    ++g_visits[reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) * 0x9e3779b97f4a7c15 >> 48];
}
