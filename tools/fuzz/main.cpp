// Feeds the standard input to one of the readers of outside bytes. tools/fuzz/run drives it with a fuzzer.

#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <iterator>

#include "game/save/StoredValue.h"
#include "runtime/system/Files.h"
#include "runtime/system/Log.h"
#include "runtime/system/Store.h"
#include "shell/debug/LinkFrames.h"
#include "shell/entry/GameConfig.h"
#include "shell/text/Properties.h"
#include "shell/text/ServerReplies.h"
#include "shell/text/TabTxtPaser.h"

namespace {

void ReadStore(const std::string& bytes) {
    const rt::TemporaryFolder folder;
    std::ofstream(folder.Path() / "store.json") << bytes;
    rt::Store store(folder.Path(), "store");
    store.Data()["visits"] = game::StoredInteger(store.Data(), "visits") + 1;
    if (!store.Close()) std::abort();
}

void ReadReplies(const std::string& bytes) {
    shell::parseAdReply(bytes);
    shell::parsePromotionReply(bytes);
    shell::confirmsLaunch(bytes);
}

void ReadLinkFrames(const std::string& bytes) {
    shell::LinkFrameReader reader;
    for (std::size_t at = 0; at < bytes.size(); at += 5) {
        for (const shell::LinkFrame& frame : reader.read(bytes.substr(at, 5))) shell::decodeLinkString(frame.body);
    }
}

void ReadTexts(const std::string& bytes) {
    shell::parsePreloadList(bytes);
    shell::Properties::readBytes(bytes, "=").toString();
    shell::TabTxtPaser::parse(bytes, "lower");
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(const std::string&)> readers = {
        {"store", ReadStore}, {"replies", ReadReplies}, {"link", ReadLinkFrames}, {"texts", ReadTexts}};
    if (argc != 2 || !readers.contains(argv[1])) {
        fmt::print(stderr, "Usage: fuzz store|replies|link|texts < INPUT\n");
        return 2;
    }
    rt::SetLogSink([](const std::string&) {});
    readers.at(argv[1])({std::istreambuf_iterator<char>(std::cin), {}});
    return 0;
}
