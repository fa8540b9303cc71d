#pragma once
// Calls on phone-side objects by class and method name, as the app makes them on a phone. On the
// desktop they reach the stand-in classes that AndroidBridge defines. References are move-only and
// released when they go out of scope or by Dispose (AndroidBridge::LiveReferences counts them).
// A failure on the phone side raises AndroidJavaException with that side's error text. Main
// thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

struct AndroidInstance;

// A value passed to or returned from a bridged call; std::monostate is the phone side's null.
using AndroidValue = std::variant<std::monostate, bool, int, std::int64_t, float, double,
                                  std::string, std::shared_ptr<AndroidInstance>>;

// One call made on an instance: the method's name and its arguments.
struct AndroidCall {
    std::string method;
    std::vector<AndroidValue> args;
};

// The phone-side object a reference points at. Its calls are kept in order, so stand-in methods
// (and tests) can read what was done to it.
struct AndroidInstance : std::enable_shared_from_this<AndroidInstance> {
    std::string className;
    std::vector<AndroidValue> constructorArgs;
    std::map<std::string, AndroidValue, std::less<>> fields;
    std::vector<AndroidCall> calls;
};

// An error raised on the phone side; what() carries its type and message, e.g.
// "java.lang.NoSuchMethodError: ...".
class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AndroidJavaObject;

namespace android_detail {

AndroidValue ToValue(const AndroidJavaObject& object);
inline AndroidValue ToValue(std::nullptr_t) {
    return std::monostate{};
}
inline AndroidValue ToValue(bool v) {
    return v;
}
inline AndroidValue ToValue(int v) {
    return v;
}
inline AndroidValue ToValue(std::int64_t v) {
    return v;
}
inline AndroidValue ToValue(float v) {
    return v;
}
inline AndroidValue ToValue(double v) {
    return v;
}
inline AndroidValue ToValue(const char* v) {
    return v ? AndroidValue(std::string(v)) : AndroidValue(std::monostate{});
}
inline AndroidValue ToValue(std::string_view v) {
    return std::string(v);
}
inline AndroidValue ToValue(const std::string& v) {
    return v;
}

[[noreturn]] void ThrowCast(std::string_view wanted);

template <class R>
constexpr const char* ValueTypeName() {
    if constexpr (std::is_same_v<R, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<R, int>)
        return "int";
    else if constexpr (std::is_same_v<R, std::int64_t>)
        return "long";
    else if constexpr (std::is_same_v<R, float>)
        return "float";
    else if constexpr (std::is_same_v<R, double>)
        return "double";
    else if constexpr (std::is_same_v<R, std::string>)
        return "java.lang.String";
    else
        return "object";
}

template <class R>
R FromValue(AndroidValue value);

}  // namespace android_detail

class AndroidJavaObject {
public:
    // A null reference.
    AndroidJavaObject() = default;
    // Constructs a new phone-side object of the class; raises when the class is unknown.
    template <class... Args>
    explicit AndroidJavaObject(std::string_view className, const Args&... args)
        : AndroidJavaObject(Construct(className, {android_detail::ToValue(args)...})) {}
    // A new reference to an existing phone-side object (null stays null).
    static AndroidJavaObject FromInstance(std::shared_ptr<AndroidInstance> instance);

    ~AndroidJavaObject();
    AndroidJavaObject(AndroidJavaObject&& other) noexcept;
    AndroidJavaObject& operator=(AndroidJavaObject&& other) noexcept;
    AndroidJavaObject(const AndroidJavaObject&) = delete;
    AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;

    // Calls an instance method by name; R is void, bool, int, std::int64_t, float, double,
    // std::string or AndroidJavaObject (a null result gives a null reference).
    template <class R = void, class... Args>
    R Call(std::string_view method, const Args&... args) {
        return android_detail::FromValue<R>(Invoke(method, {android_detail::ToValue(args)...}));
    }
    // Reads and writes an instance field by name; reading a missing field raises.
    template <class R>
    [[nodiscard]] R Get(std::string_view field) const {
        return android_detail::FromValue<R>(ReadField(field));
    }
    template <class T>
    void Set(std::string_view field, const T& value) {
        WriteField(field, android_detail::ToValue(value));
    }

    [[nodiscard]] bool IsNull() const { return instance_ == nullptr; }
    [[nodiscard]] const std::string& ClassName() const;
    [[nodiscard]] const std::shared_ptr<AndroidInstance>& Instance() const { return instance_; }
    // Releases the reference now (a second call does nothing).
    void Dispose();

private:
    explicit AndroidJavaObject(std::shared_ptr<AndroidInstance> instance);
    static AndroidJavaObject Construct(std::string_view className, std::vector<AndroidValue> args);
    AndroidValue Invoke(std::string_view method, std::vector<AndroidValue> args);
    [[nodiscard]] AndroidValue ReadField(std::string_view field) const;
    void WriteField(std::string_view field, AndroidValue value);

    std::shared_ptr<AndroidInstance> instance_;
};

// A reference to a phone-side class, for its static fields and methods. Constructing one of an
// unknown class raises java.lang.ClassNotFoundException.
class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string_view className);
    ~AndroidJavaClass();
    AndroidJavaClass(AndroidJavaClass&& other) noexcept;
    AndroidJavaClass& operator=(AndroidJavaClass&& other) noexcept;
    AndroidJavaClass(const AndroidJavaClass&) = delete;
    AndroidJavaClass& operator=(const AndroidJavaClass&) = delete;

    template <class R>
    [[nodiscard]] R GetStatic(std::string_view field) const {
        return android_detail::FromValue<R>(ReadStatic(field));
    }
    template <class R = void, class... Args>
    R CallStatic(std::string_view method, const Args&... args) {
        return android_detail::FromValue<R>(
            InvokeStatic(method, {android_detail::ToValue(args)...}));
    }

    [[nodiscard]] const std::string& ClassName() const { return className_; }
    void Dispose();

private:
    [[nodiscard]] AndroidValue ReadStatic(std::string_view field) const;
    AndroidValue InvokeStatic(std::string_view method, std::vector<AndroidValue> args);

    std::string className_;
    bool held_ = false;
};

namespace android_detail {

template <class R>
R FromValue(AndroidValue value) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, AndroidJavaObject>) {
        if (std::holds_alternative<std::monostate>(value)) return AndroidJavaObject();
        auto* instance = std::get_if<std::shared_ptr<AndroidInstance>>(&value);
        if (!instance) ThrowCast("object");
        return AndroidJavaObject::FromInstance(*instance);
    } else if constexpr (std::is_same_v<R, AndroidValue>) {
        return value;
    } else {
        auto* v = std::get_if<R>(&value);
        if (!v) ThrowCast(ValueTypeName<R>());
        return std::move(*v);
    }
}

}  // namespace android_detail

}  // namespace engine
