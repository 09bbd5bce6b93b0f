// The key-value store that outlives the process. Values live in memory; flush() saves what has changed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Store {
public:
    using Value = std::variant<bool, int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Observer = std::function<void(std::string_view key, const Value& value)>;

    Store();
    ~Store();

    // Starts from what `path` holds. A damaged file is set aside and a new one begun; where nothing can be
    // saved, and before any open(), the store works in memory.
    void open(const std::string& path);
    // Forgets every value. Like the end of the process, it does not flush.
    void close();

    // Numbers and flags convert into each other; the fallback stands in for an absent key or a text.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    const Values& values() const { return values_; }

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void set(std::string_view key, Value value);

    // Saves every change since the last flush, all of them or none, even if the process is killed meanwhile.
    void flush();

    // Hears every set, whether or not it changes the value.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    class Database;

    double number(std::string_view key, double fallback) const;

    std::unique_ptr<Database> database_;
    Values values_;
    std::set<std::string, std::less<>> unsaved_;
    Observer observer_;
};

Store& store();

}  // namespace engine
