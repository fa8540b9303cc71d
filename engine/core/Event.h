#pragma once
// Event<Args...>: a multicast callback list. Subscribe returns a token that unsubscribes it.
// Handlers may subscribe or unsubscribe (themselves or others) while the event is raised: a handler
// removed during a raise is not called later in that raise; one added is called from the next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct Subscription {
    uint64_t id = 0;
    [[nodiscard]] bool IsValid() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        uint64_t id = nextId_++;
        handlers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return {id};
    }
    void Unsubscribe(Subscription s) {
        for (auto& h : handlers_)
            if (h.id == s.id) h.fn.reset();
        if (raising_ == 0) Compact();
    }
    void Clear() {
        for (auto& h : handlers_) h.fn.reset();
        if (raising_ == 0) Compact();
    }
    // A handler that throws ends this raise (the exception reaches the caller); the list stays sound.
    void Invoke(Args... args) {
        struct Guard {
            Event* e;
            ~Guard() {
                if (--e->raising_ == 0) e->Compact();
            }
        } guard{this};
        ++raising_;
        size_t n = handlers_.size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<Handler> fn = handlers_[i].fn;  // keeps it alive while it runs
            if (fn) (*fn)(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }
    [[nodiscard]] size_t Count() const {
        size_t n = 0;
        for (auto& h : handlers_) n += h.fn ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> fn;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> handlers_;
    uint64_t nextId_ = 1;
    int raising_ = 0;
};

// Unsubscribes when it goes out of scope.
template <class... Args>
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Event<Args...>& e, typename Event<Args...>::Handler h)
        : event_(&e), sub_(e.Subscribe(std::move(h))) {}
    ~ScopedSubscription() { Reset(); }
    ScopedSubscription(ScopedSubscription&& o) noexcept : event_(o.event_), sub_(o.sub_) {
        o.event_ = nullptr;
    }
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        Reset();
        event_ = o.event_;
        sub_ = o.sub_;
        o.event_ = nullptr;
        return *this;
    }
    void Reset() {
        if (event_) event_->Unsubscribe(sub_);
        event_ = nullptr;
    }

private:
    Event<Args...>* event_ = nullptr;
    Subscription sub_;
};

}  // namespace engine
