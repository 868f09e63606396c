/*
 * Replaces the Java bridge by a log of calls and a table of prepared answers. Objects it hands out
 * refer back to the one bridge, so calls on nested objects join the same log in the order they
 * were made; the bridge has to outlive them. A test fills the answers first, runs the code, and
 * then reads the log or drains it. Answers are found by bare name, so methods and fields of the
 * same name share one, whatever their class.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/JavaBridge.h"

namespace gorath {

/// Java as the plugins' tests see it: each call is noted as "Class.method", with its arguments,
/// and answered from `answers` by method name, null for none.
struct FakeJava : IJavaBridge {
    struct Call {
        std::string name;
        std::vector<JavaValue> arguments;
    };

    struct Object : IJavaObject {
        Object(FakeJava& java, std::string className)
            : java(java), className(std::move(className)) {}

        JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) override {
            // Objects are logged by the last part of their class name, "Intent.addFlags" for
            // android.content.Intent, while the static calls below keep the full name.
            java.calls.push_back({ShortName() + "." + std::string(method), arguments});
            const auto answer = java.answers.find(std::string(method));
            return answer == java.answers.end() ? JavaValue() : answer->second;
        }
        void SetField(std::string_view field, const JavaValue& value) override {
            // Setting a field is not logged. The value also becomes the answer to a method of the
            // same name.
            java.answers[std::string(field)] = value;
        }
        JavaValue GetField(std::string_view field) override {
            return java.answers[std::string(field)];
        }
        /// The object answered is named after the method.
        std::unique_ptr<IJavaObject> CallObject(std::string_view method,
                                                const std::vector<JavaValue>& arguments) override {
            // Called for the log alone; a prepared answer is dropped. For example, getClass on
            // currentActivity is noted as "currentActivity.getClass", and a call on the result as
            // "getClass.getName".
            Call(method, arguments);
            return std::make_unique<Object>(java, std::string(method));
        }
        // Without a dot rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
        std::string ShortName() const { return className.substr(className.rfind('.') + 1); }

        FakeJava& java;
        std::string className;
    };

    std::unique_ptr<IJavaObject> New(std::string_view className) override {
        calls.push_back({"new " + std::string(className), {}});
        return std::make_unique<Object>(*this, std::string(className));
    }
    JavaValue GetStatic(std::string_view, std::string_view field) override {
        return answers[std::string(field)];
    }
    std::unique_ptr<IJavaObject> CallStatic(std::string_view className,
                                            std::string_view method) override {
        calls.push_back({std::string(className) + "." + std::string(method), {}});
        return std::make_unique<Object>(*this, std::string(className));
    }

    JavaValue CallStaticValue(std::string_view className, std::string_view method) override {
        calls.push_back({std::string(className) + "." + std::string(method), {}});
        return answers[std::string(method)];
    }
    // Not logged, so the field shows up only as the prefix of later calls, as in
    // "currentActivity.startActivity".
    std::unique_ptr<IJavaObject> GetStaticObject(std::string_view,
                                                 std::string_view field) override {
        return std::make_unique<Object>(*this, std::string(field));
    }
    std::unique_ptr<IJavaObject> Construct(std::string_view className,
                                           const std::vector<JavaValue>& arguments) override {
        calls.push_back({"new " + std::string(className), arguments});
        return std::make_unique<Object>(*this, std::string(className));
    }
    std::optional<std::string> TakePendingException() override {
        // Reading also clears it, so one exception is reported once.
        return std::exchange(pendingException, std::nullopt);
    }

    /// The names of the calls since the last time.
    std::vector<std::string> TakeNames() {
        // The arguments are lost with the clearing; a test that needs them copies the calls
        // beforehand.
        std::vector<std::string> names;
        for (const Call& call : calls) names.push_back(call.name);
        calls.clear();
        return names;
    }

    std::map<std::string, JavaValue> answers;
    std::vector<Call> calls;
    std::optional<std::string> pendingException;
};

}  // namespace gorath
