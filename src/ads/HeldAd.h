#pragma once
// The ad object the controller holds for one kind, and its flags: whether a
// request of it is in flight, and (for the kinds that report it) whether a
// load answer came. A callback counts only while it comes from the held ad:
// a destroyed or replaced one sends nothing that matters.
#include <memory>

template <class Ad>
class HeldAd {
public:
    std::shared_ptr<Ad> ad;
    bool requesting = false;
    bool loaded = false;

    explicit operator bool() const { return static_cast<bool>(ad); }
    bool Holds(const std::weak_ptr<Ad>& from) const
    {
        const std::shared_ptr<Ad> sender = from.lock();
        return sender && sender == ad;
    }
    // Destroys the held ad and lets it go.
    void Drop()
    {
        if (ad) ad->Destroy();
        ad.reset();
    }
};
