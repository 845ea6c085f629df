#include "runtime/system/Decoding.h"
#include "runtime/system/Gif.h"
#include "shell/ShellTest.h"
#include "shell/resources/CallLater.h"
#include "shell/resources/ResManager.h"

namespace shell {

class ResourcesTest : public ShellTest {
protected:
    ResourcesTest() {
        for (const char* name : {"a", "b", "c", "pack/d"}) writeAppFile(name, std::string("<") + name + ">");
        for (const char* type : {"start", "ioError", "complete"})
            scope.On(ResLoader::getInstance("double"), type, [this, type] { heard.push_back(type); });
    }

    void request(const std::string& path, ResOptions options = {}) {
        resources.getResAsync(
            path, [this](Res& res) { heard.push_back(res.data); }, std::move(options));
    }

    ResManager& resources = ResManager::getInstance();
    Lines heard;
};

TEST_F(ResourcesTest, AQueueLoadsTwoAtATimeAndTheCacheAnswersAtOnce) {
    for (const char* path : {"a", "a", "b"}) request(path);
    EXPECT_THAT(heard, ElementsAre("start", "start"));
    tick(2);
    request("b");
    EXPECT_THAT(heard, ElementsAre("start", "start", "start", "<a>", "<a>", "complete", "<b>", "<b>"));
}

TEST_F(ResourcesTest, OneSlotFetchesAPathOnce) {
    for (int i = 0; i < 2; ++i) request("a", {.numThreads = 1});
    tick(2);
    EXPECT_THAT(heard, ElementsAre("start", "<a>", "complete", "<a>"));
}

TEST_F(ResourcesTest, AMissingFileAndARefusedAddressAreTriedThreeTimes) {
    for (const char* path : {"lost", "ftp://host/a"}) {
        heard.clear();
        request(path);
        tick(10);
        EXPECT_THAT(heard, ElementsAre("start", "start", "start", "ioError", "complete"));
    }
}

TEST_F(ResourcesTest, AKindThatCannotBeMadeGivesWayToTheExtensions) {
    request("a", {.resFactory = [](const std::string&) -> ResRef { throw std::runtime_error("no"); }});
    tick();
    EXPECT_THAT(heard, Contains("<a>"));
}

TEST_F(ResourcesTest, TheRootPathLeadsRelativePathsButNotVirtualFiles) {
    resources.rootPath = "pack/";
    resources.addFile("x/y/", "");
    resources.addFile("x/y/z", "virtual");
    resources.mark();
    request("d");
    request("x/y/z");
    tick();
    EXPECT_EQ(resources.getRes("d")->path, "pack/d");
    EXPECT_EQ(resources.getRes("x/y/z")->data, "virtual");
    EXPECT_THAT(resources.list("x/"), ElementsAre("x/y/"));
    EXPECT_THROW(resources.addFile("nowhere/z", "?"), std::invalid_argument);
    resources.removeToLastMark();
    EXPECT_FALSE(resources.getRes("d") || resources.getRes("x/y/z"));

    for (const char* path : {"http://h", "C:/a", "file:///a"}) EXPECT_EQ(resources.getAbsoluteURL(path), path);
    for (const char* path : {"a:b", "://h", "a:////b", "a:/", "a.b:/c"})
        EXPECT_NE(resources.getAbsoluteURL(path), path);
}

TEST_F(ResourcesTest, LaterCallsRunInOrderWithThoseTheyQueue) {
    callLater([&] {
        heard.push_back("a");
        callLater([&] { heard.push_back("c"); });
    });
    callLater([&] { heard.push_back("b"); });
    EXPECT_THAT(heard, IsEmpty());
    tick();
    EXPECT_THAT(heard, ElementsAre("a", "b", "c"));
}

TEST(DecodePicture, ReadsAGifOnlyAsFarAsItsFirstImageAndBoundsThatImageAndNotOnlyItsCanvas) {
    using namespace std::string_literals;
    const std::string canvas = "GIF89a\1\0\1\0\x80\0\0\xff\0\0\0\0\0"s, control = "!\xf9\4\0\0\0\0\0"s;
    const auto image = [](const std::string& size) { return ",\0\0\0\0"s + size + "\0\2\2\x44\1\0"s; };
    const std::string red = canvas + control + image("\1\0\1\0"s);
    EXPECT_THAT(rt::DecodePicture(red + ";").value().data, ElementsAre(0xffff0000));
    for (const std::string& rest : {control + image("\xff\xff\xff\xff"s) + ";", "\x99 no block at all"s})
        EXPECT_THAT(rt::DecodePicture(red + rest).value().data, ElementsAre(0xffff0000)) << "what follows is not read";
    EXPECT_EQ(rt::FirstImageOfGif(red + control + image("\1\0\1\0"s) + ";"), red + ";");
    for (const std::string& broken :
         {canvas + control + image("\1\x20\1\x20"s) + ";", red.substr(0, red.size() - 1), canvas + control})
        EXPECT_FALSE(rt::DecodePicture(broken));
}

}  // namespace shell
