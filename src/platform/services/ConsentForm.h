#pragma once
// A loaded consent form. It can be shown once; the user's answer (or a
// dismissal) ends it and calls back on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class ConsentService;

struct FormError {
    static constexpr int kInternalError = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kFormUnavailable = 3;
    static constexpr int kFormAlreadyUsed = 4;

    int code = kInternalError;
    std::string message;
};

class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
public:
    // `onDismissed` runs on the main thread once the user has answered or
    // closed the form, or with an error when it cannot be shown.
    void Show(std::function<void(std::optional<FormError>)> onDismissed);
    bool used() const { return used_; }

private:
    friend class ConsentService;
    explicit ConsentForm(std::weak_ptr<ConsentService*> service) : service_(std::move(service)) {}

    std::weak_ptr<ConsentService*> service_;
    bool used_ = false;
};

}  // namespace engine
