#pragma once
// The keyed data tables: songs, cat-house slots and texts, each by integer id in table order.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/cat_house_building.h"
#include "game/data/datatable_level.h"
#include "game/data/language_table.h"

// A map from id to row that remembers the order of the table's members.
template <class Row>
class TableMap {
public:
    using Entry = std::pair<int, Row>;

    bool empty() const { return rows_.empty(); }
    std::size_t size() const { return rows_.size(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    const Row* Find(int id) const {
        const auto it = index_.find(id);
        return it == index_.end() ? nullptr : &rows_[it->second].second;
    }
    // A repeated id replaces the earlier row in its place.
    void Add(int id, Row row) {
        if (const auto it = index_.find(id); it != index_.end()) {
            rows_[it->second].second = std::move(row);
            return;
        }
        index_.emplace(id, rows_.size());
        rows_.emplace_back(id, std::move(row));
    }

private:
    std::vector<Entry> rows_;
    std::map<int, std::size_t> index_;
};

class DataCfg {
public:
    static inline std::map<std::string, bool, std::less<>> flags;
    static inline TableMap<datatable_level> datatable_levels;
    static inline TableMap<cat_house_building> cat_house_buildings;
    static inline TableMap<language_table> language_tables;

    // Requests the three tables; once per process.
    static void Init();
    // Every requested table is in (also before any was requested).
    static bool hasInit();

    // Parse one table's text into its field; false, with the reason, when it does not parse.
    static bool ApplyTable(std::string_view name, std::string_view json, std::string* error);
};
