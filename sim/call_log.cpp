#include "sim/call_log.h"

#include <algorithm>
#include <cstdio>

namespace sim {

std::string Value::Describe() const {
    if (!pushed) return "(not pushed)";
    char buffer[64];
    switch (kind) {
        case 'f':
            std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(real));
            return buffer;
        case 'h':
            std::snprintf(buffer, sizeof buffer, "0x%08X", Hash());
            return buffer;
        case 'e':
        case 'x':
        case 'm':
        case 'r':
            std::snprintf(buffer, sizeof buffer, "#%d", Int());
            return buffer;
        case 'b':
            return Bool() ? "true" : "false";
        case 's':
            return isNull ? "null" : "\"" + text + "\"";
        case 'p':
            return isNull ? "null" : "&out";
        default:
            return std::to_string(Int());
    }
}

std::string Call::Describe() const {
    std::string text = "frame " + std::to_string(frame) + ": " + role + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        text += args[i].Describe();
    }
    return text + ")";
}

std::vector<const Call*> CallLog::CallsTo(const std::string& role) const {
    std::vector<const Call*> found;
    for (const Call& call : calls_)
        if (call.role == role) found.push_back(&call);
    return found;
}

size_t CallLog::IndexOf(const std::string& role, size_t from) const {
    for (size_t i = from; i < calls_.size(); ++i)
        if (calls_[i].role == role) return i;
    return calls_.size();
}

std::vector<std::string> CallLog::Roles(const std::vector<std::string>& only) const {
    std::vector<std::string> roles;
    for (const Call& call : calls_)
        if (only.empty() || std::find(only.begin(), only.end(), call.role) != only.end()) roles.push_back(call.role);
    return roles;
}

std::string CallLog::Tail(size_t count) const {
    std::string text;
    size_t start = calls_.size() > count ? calls_.size() - count : 0;
    for (size_t i = start; i < calls_.size(); ++i) text += "  " + calls_[i].Describe() + "\n";
    return text;
}

}  // namespace sim
