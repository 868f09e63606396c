#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/lists/AbstractListAdapter.h"

namespace gorath {

/// An adapter that works on the caller's own list, which must outlive it. An index outside the list
/// throws `std::out_of_range`.
template <class T>
class ListAdapter : public AbstractListAdapter {
public:
    explicit ListAdapter(std::vector<T>& list) : dataList(list) {}

    int GetCount() const override { return static_cast<int>(dataList.size()); }
    T& GetItem(int index) const { return dataList.at(index); }

    void AddItem(T element) { dataList.push_back(std::move(element)); }
    void AddMany(std::vector<T> list) { std::ranges::move(list, std::back_inserter(dataList)); }
    void Insert(int index, T element) {
        dataList.insert(At(index, GetCount()), std::move(element));
    }
    void Clear() { dataList.clear(); }

    void RemoveItem(const T& element) {
        const auto found = std::ranges::find(dataList, element);
        if (found != dataList.end()) dataList.erase(found);
    }

    /// Does nothing on an empty list.
    void RemoveItemAt(int index) {
        if (!dataList.empty()) dataList.erase(At(index, GetCount() - 1));
    }

protected:
    std::vector<T>& dataList;

private:
    auto At(int index, int last) const {
        if (index < 0 || index > last) throw std::out_of_range("index");
        return dataList.begin() + index;
    }
};

}  // namespace gorath
