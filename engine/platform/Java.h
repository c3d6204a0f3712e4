#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

/// Calls into the app's Java side. The product makes them over JNI; tests record them.
namespace engine::java {

/// What crosses the bridge: void, int or String (UTF-8 on this side).
using Value = std::variant<std::monostate, int32_t, std::string>;

enum class Receiver {
    Class,    ///< A static method of the bridge class.
    Context,  ///< An instance method of the app's context object.
};

struct Call {
    Receiver receiver = Receiver::Class;
    std::string method;
    std::vector<Value> arguments;
    /// Has the method's return type, and is the result when the call cannot be made.
    Value fallback;

    /// In JNI's notation, such as "(Ljava/lang/String;I)V".
    std::string signature() const;
};

class Bridge {
public:
    virtual ~Bridge() = default;
    /// Returns a value of the type of `call.fallback`.
    virtual Value invoke(const Call& call) = 0;
};

/// Without a bridge (null) every call yields its fallback.
void setBridge(Bridge* bridge);
Value invoke(const Call& call);

/// A Java method, called like a function. One that cannot be reached, or that throws, yields "" or 0.
template <Receiver, class Signature>
struct Method;

template <Receiver kReceiver, class Result, class... Arguments>
struct Method<kReceiver, Result(Arguments...)> {
    const char* name;

    Result operator()(const Arguments&... arguments) const {
        if constexpr (std::is_void_v<Result>) {
            invoke({kReceiver, name, {arguments...}, {}});
        } else {
            return std::get<Result>(invoke({kReceiver, name, {arguments...}, Result{}}));
        }
    }
};

template <class Signature>
using StaticMethod = Method<Receiver::Class, Signature>;
template <class Signature>
using ContextMethod = Method<Receiver::Context, Signature>;

}  // namespace engine::java
