/*
 * Keeps strings in one JSON object, which is read and parsed again for each call, so no state
 * lives in memory between calls. A change loads the whole store, replaces one member and writes
 * everything back; booleans are stored as the strings "true" and "false".
 */
#include "engine/platform/Settings.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "engine/platform/Files.h"

namespace engine::settings {
namespace {

std::string storePath() {
    return files::writableFolder() + "settings.json";
}

/// A missing or damaged store is an empty one.
rapidjson::Document load() {
    rapidjson::Document store;
    // The iterative parser keeps its stack on the heap, so deep nesting in a damaged file cannot
    // exhaust the call stack.
    store.Parse<rapidjson::kParseIterativeFlag>(files::read(storePath()).value_or("").c_str());
    if (store.HasParseError() || !store.IsObject()) store.SetObject();
    return store;
}

}  // namespace

std::string getString(const std::string& key) {
    const rapidjson::Document store = load();
    const auto entry = store.FindMember(key.c_str());
    if (entry == store.MemberEnd() || !entry->value.IsString()) return "";
    return {entry->value.GetString(), entry->value.GetStringLength()};
}

void setString(const std::string& key, const std::string& value) {
    rapidjson::Document store = load();
    // AddMember does not look for duplicates, and a lookup would go on finding the older entry.
    store.RemoveMember(key.c_str());
    // StringRef copies nothing: key and value must outlive the document, as they do here.
    store.AddMember(rapidjson::StringRef(key.c_str()), rapidjson::StringRef(value.data(), value.size()),
                    store.GetAllocator());

    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    store.Accept(writer);
    files::write(storePath(), {text.GetString(), text.GetSize()});
}

bool getBool(const std::string& key) {
    return getString(key) == "true";
}

void setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

}  // namespace engine::settings
