#include "engine/platform/android/AndroidJavaObject.h"

#include "engine/platform/android/AndroidBridge.h"

namespace engine {
namespace {

[[noreturn]] void ThrowNull(std::string_view what) {
    throw AndroidJavaException("java.lang.NullPointerException: " + std::string(what) +
                               " on a null object reference");
}

AndroidClass& RequireClass(std::string_view name) {
    AndroidClass* cls = AndroidBridge::FindClass(name);
    if (!cls) throw AndroidJavaException("java.lang.ClassNotFoundException: " + std::string(name));
    return *cls;
}

}  // namespace

namespace android_detail {

AndroidValue ToValue(const AndroidJavaObject& object) {
    // Null travels as monostate rather than as an empty pointer, which is what lets setData with a
    // null object clear an intent's data.
    if (object.IsNull()) return std::monostate{};
    return object.Instance();
}

void ThrowCast(std::string_view wanted) {
    throw AndroidJavaException("java.lang.ClassCastException: the result is not a " +
                               std::string(wanted));
}

}  // namespace android_detail

AndroidJavaObject::AndroidJavaObject(std::shared_ptr<AndroidInstance> instance)
    : instance_(std::move(instance)) {
    // An empty handle is not counted, matching Dispose, which returns early for one.
    if (instance_) AndroidBridge::Retain();
}

AndroidJavaObject AndroidJavaObject::FromInstance(std::shared_ptr<AndroidInstance> instance) {
    return AndroidJavaObject(std::move(instance));
}

AndroidJavaObject AndroidJavaObject::Construct(std::string_view className,
                                               std::vector<AndroidValue> args) {
    AndroidClass& cls = RequireClass(className);
    auto instance = std::make_shared<AndroidInstance>();
    instance->className = std::string(className);
    instance->constructorArgs = std::move(args);
    // Runs before the handle exists, so a constructor that throws leaves the live count untouched.
    if (cls.constructor) cls.constructor(*instance);
    return AndroidJavaObject(std::move(instance));
}

AndroidJavaObject::~AndroidJavaObject() {
    Dispose();
}

// The count stays as it is: the new handle takes over the reference, and the emptied source
// releases nothing.
AndroidJavaObject::AndroidJavaObject(AndroidJavaObject&& other) noexcept
    : instance_(std::move(other.instance_)) {
    other.instance_ = nullptr;
}

AndroidJavaObject& AndroidJavaObject::operator=(AndroidJavaObject&& other) noexcept {
    if (this != &other) {
        // Gives up this handle's own reference first. With two live handles, a = std::move(b)
        // takes the count from 2 to 1; without this step it would stay at 2 for good.
        Dispose();
        instance_ = std::move(other.instance_);
        other.instance_ = nullptr;
    }
    return *this;
}

void AndroidJavaObject::Dispose() {
    if (!instance_) return;
    // Emptying the handle makes a second Dispose, or the destructor after one, do nothing;
    // otherwise the count would drop twice.
    instance_ = nullptr;
    AndroidBridge::Release();
}

const std::string& AndroidJavaObject::ClassName() const {
    static const std::string none;
    return instance_ ? instance_->className : none;
}

AndroidValue AndroidJavaObject::Invoke(std::string_view method, std::vector<AndroidValue> args) {
    if (!instance_) ThrowNull("call of " + std::string(method));
    // Keep the instance alive even if the method drops the last other reference to it.
    std::shared_ptr<AndroidInstance> self = instance_;
    // Logged before the lookup, so unknown methods and throwing handlers are recorded too, and
    // with a copy of the arguments, since the handler may change its own.
    self->calls.push_back({std::string(method), args});
    AndroidClass& cls = RequireClass(self->className);
    auto it = cls.methods.find(method);
    if (it == cls.methods.end())
        throw AndroidJavaException("java.lang.NoSuchMethodError: no method \"" +
                                   std::string(method) + "\" in class " + self->className);
    // Run a copy: a handler that replaces its own table entry, or calls Reset, would otherwise
    // destroy the function being run.
    AndroidMethod handler = it->second;
    return handler(*self, args);
}

AndroidValue AndroidJavaObject::ReadField(std::string_view field) const {
    if (!instance_) ThrowNull("read of field " + std::string(field));
    auto it = instance_->fields.find(field);
    if (it == instance_->fields.end())
        throw AndroidJavaException("java.lang.NoSuchFieldError: no field \"" + std::string(field) +
                                   "\" in class " + instance_->className);
    return it->second;
}

void AndroidJavaObject::WriteField(std::string_view field, AndroidValue value) {
    if (!instance_) ThrowNull("write of field " + std::string(field));
    // Adds the field when it is missing, whereas ReadField raises for one.
    instance_->fields[std::string(field)] = std::move(value);
}

AndroidJavaClass::AndroidJavaClass(std::string_view className) : className_(className) {
    // Must come before the count goes up: after a throw here the destructor does not run, so
    // nothing would undo a Retain.
    RequireClass(className_);
    held_ = true;
    AndroidBridge::Retain();
}

AndroidJavaClass::~AndroidJavaClass() {
    Dispose();
}

AndroidJavaClass::AndroidJavaClass(AndroidJavaClass&& other) noexcept
    : className_(std::move(other.className_)), held_(other.held_) {
    other.held_ = false;
}

AndroidJavaClass& AndroidJavaClass::operator=(AndroidJavaClass&& other) noexcept {
    if (this != &other) {
        Dispose();
        className_ = std::move(other.className_);
        held_ = other.held_;
        other.held_ = false;
    }
    return *this;
}

void AndroidJavaClass::Dispose() {
    if (!held_) return;
    held_ = false;
    AndroidBridge::Release();
}

AndroidValue AndroidJavaClass::ReadStatic(std::string_view field) const {
    // The test is held_ and not the name, which Dispose leaves in place.
    if (!held_) ThrowNull("static read of " + std::string(field));
    AndroidClass& cls = RequireClass(className_);
    auto it = cls.staticFields.find(field);
    if (it == cls.staticFields.end())
        throw AndroidJavaException("java.lang.NoSuchFieldError: no static field \"" +
                                   std::string(field) + "\" in class " + className_);
    return it->second;
}

AndroidValue AndroidJavaClass::InvokeStatic(std::string_view method,
                                            std::vector<AndroidValue> args) {
    if (!held_) ThrowNull("static call of " + std::string(method));
    AndroidClass& cls = RequireClass(className_);
    auto it = cls.staticMethods.find(method);
    if (it == cls.staticMethods.end())
        throw AndroidJavaException("java.lang.NoSuchMethodError: no static method \"" +
                                   std::string(method) + "\" in class " + className_);
    // Copy the handler: it may define classes, which must not pull it from under the call.
    AndroidStaticMethod handler = it->second;
    return handler(args);
}

}  // namespace engine
