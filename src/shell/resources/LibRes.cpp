#include "shell/resources/LibRes.h"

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
    // A picture from the web must not hold up a frame, and a local one must arrive on the same tick in every run.
    const auto policy = rt::IsWebAddress(url) ? std::launch::async : std::launch::deferred;
    m_decoding = std::async(policy, [bytes = data] { return rt::DecodePicture(bytes); });
    awaitDecoding();
}

void ImageRes::awaitDecoding() {
    if (m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return after(0, [this] { awaitDecoding(); });
    auto pixels = m_decoding.get();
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
