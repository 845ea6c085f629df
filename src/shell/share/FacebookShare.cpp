/*
 * Posts a picture at once when the user is logged in, or stores it, asks for a login and posts it
 * from the login event. init registers the listeners this relies on, so it must come before
 * postPhotoFacebook.
 */
#include "shell/share/FacebookShare.h"

#include <utility>

#include "shell/debug/Trace.h"

namespace shell {
namespace {
rt::SocialSharing& social() { return *device().extensions.social; }
}  // namespace

void FacebookShare::init() {
    using namespace rt::social_event;
    if (!social().IsSupported()) return;
    social().SetUp();
    try {
        if (social().SupportsFacebook()) social().InitFacebook(build().facebookID);
    } catch (const std::exception& error) {
        debug("[Facebook]", error.what());
    }

    // A repeated init would otherwise register each listener twice.
    m_scope.Clear();
    for (const auto type : {kLoggedIn, kLoginCancelled, kLoginFailed, kDialogCancelled, kDialogFailed, kRequestFailed,
                            kGraphReply, kAdIdReply})
        m_scope.On(social(), type, [type] { debug("[Facebook]", type); });
    m_scope.On(social(), kLoggedIn, [this] {
        // The exchange empties the slot, so a later login doesn't post the same picture again.
        if (const auto post = std::exchange(m_awaitingLogin, std::nullopt))
            social().PostPhoto(post->caption, post->picture);
    });
    for (const auto type : {kLoginFailed, kRequestFailed, kGraphReply, kAdIdReply}) {
        m_scope.On(social(), type, [this] {
            // The copy survives if the callback starts another post, which replaces m_callback.
            if (const auto callback = m_callback) callback();
        });
    }
}

void FacebookShare::postPhotoFacebook(const std::string& caption, const rt::Pixels& picture,
                                      std::function<void()> callback) {
    m_callback = std::move(callback);
    if (social().IsLoggedIn()) return social().PostPhoto(caption, picture);
    m_awaitingLogin = Post{caption, picture};
    social().LogIn("public_profile");
}

}  // namespace shell
