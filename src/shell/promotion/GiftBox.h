#pragma once

#include "runtime/display/Scope.h"

namespace shell {

/// A present that content can place. It shows once promotion is on, and a click on it opens the window.
class GiftBox final : public rt::Clip {
public:
    GiftBox();

    static void updateAll(bool visible);
    /// A box under the `Managed` switch, which opens the window as soon as it is touched.
    static rt::ClipRef get();
    static void show();

private:
    rt::Scope m_scope;
};

}  // namespace shell
