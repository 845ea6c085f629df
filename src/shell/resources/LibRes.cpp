#include "shell/resources/LibRes.h"

#include "runtime/system/Background.h"
#include "runtime/system/Decoding.h"
#include "shell/resources/Movie.h"

namespace shell {

void LibRes::completeHandler() {
    try {
        content = CodeDomain::getInstance().load(Movie::parse(data, path), path);
    } catch (const rt::ContentError& error) {
        return reject(error.what());
    }
    linkageClass = content->SymbolName();
    finish();
}

void ImageRes::completeHandler() {
    // A picture from the web must hold up neither a frame nor the app's end, and a local one must arrive on the
    // same tick in every run. The bytes, which may be megabytes, go along and come back rather than be copied.
    auto decode = [bytes = std::move(data)]() mutable {
        auto pixels = rt::DecodePicture(bytes);
        return Decoded{std::move(bytes), std::move(pixels)};
    };
    m_decoding = rt::IsWebAddress(url) ? rt::RunDetached(std::move(decode))
                                       : std::async(std::launch::deferred, std::move(decode));
    awaitDecoding();
}

void ImageRes::awaitDecoding() {
    if (m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return after(0, [this] { awaitDecoding(); });
    auto [bytes, pixels] = m_decoding.get();
    data = std::move(bytes);
    if (!pixels) return reject("not a picture, or too large a one");
    bitmap = std::make_shared<rt::Bitmap>(std::move(*pixels));
    content = rt::Clip::Create(bitmap);
    finish();
}

bool ImageRes::dispose() {
    bitmap.reset();
    content.reset();
    return LibRes::dispose();
}

}  // namespace shell
