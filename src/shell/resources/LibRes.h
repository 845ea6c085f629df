#pragma once

#include <future>

#include "shell/resources/Res.h"

namespace shell {

/// A movie, loaded into the shell's code domain.
class LibRes : public Res {
public:
    using Res::Res;

    rt::ClipRef content;       ///< The movie's root.
    std::string linkageClass;  ///< The root's symbol.

protected:
    void completeHandler() override;
};

/// A PNG, JPEG or GIF picture, and never anything else.
class ImageRes : public LibRes {
public:
    using LibRes::LibRes;

    bool dispose() override;

    std::shared_ptr<const rt::Bitmap> bitmap;

protected:
    void completeHandler() override;

private:
    struct Decoded {
        std::string bytes;
        std::optional<rt::Pixels> pixels;
    };
    void awaitDecoding();

    std::future<Decoded> m_decoding;
};

}  // namespace shell
