/*
 * Gathers the rows of the five families into one name table, built on the first lookup and kept
 * for later ones.
 */
#include "script/EditOperations.h"

#include <cassert>
#include <unordered_map>

namespace skerrowin::EditOperations {

Apply find(std::string_view op) {
    static const std::unordered_map<std::string_view, Apply> byName = [] {
        std::unordered_map<std::string_view, Apply> table;
        for (const std::span<const Row> family :
             {clickRows(), noteRows(), measureRows(), repeatRows(), textRows()})
            for (const Row& row : family) {
                // emplace keeps the row already there, so with assertions compiled out a repeated
                // name would resolve to the earlier family's row.
                [[maybe_unused]] const bool added = table.emplace(row.op, row.apply).second;
                assert(added && "an operation name stands in two rows");
            }
        return table;
    }();
    const auto found = byName.find(op);
    return found == byName.end() ? nullptr : found->second;
}

}  // namespace skerrowin::EditOperations
