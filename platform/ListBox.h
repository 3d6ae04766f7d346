#pragma once
// A list of lines of text.
#include <string>
#include <vector>

#include "Control.h"

class TForm;
class TListBox;

// The lines of a list box.
class TStrings {
public:
    explicit TStrings(TListBox& owner) : owner_(owner) {}

    // Appends a line (UTF-8) and gives its index.
    int Add(const std::string& line);
    int Count() const { return static_cast<int>(lines_.size()); }
    // The line at index; empty for an index without one.
    std::string Strings(int index) const;
    // Every line away, and the selection with them.
    void Clear();

private:
    TListBox& owner_;
    std::vector<std::string> lines_;
};

class TListBox final : public TWinControl {
public:
    static constexpr const char* ClassName = "TListBox";

    explicit TListBox(TForm& owner);

    TStrings* Items() { return &items_; }
    const TStrings* Items() const { return &items_; }
    void Clear() { items_.Clear(); }

    // The height of every line in pixels.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

    // Makes the two lists the columns of one table: scrolling either
    // scrolls both, and selecting a line selects the same line in the other.
    static void KeepInStep(TListBox& a, TListBox& b);

    // The line the user last selected (a click, the keyboard); -1 for none,
    // and again once the lines are cleared.
    int ItemIndex() const { return itemIndex_; }

    // The user selected another line.
    TNotifyEvent OnClick;

private:
    friend class TStrings;
    friend void RunOnSelect(TListBox& list, int line);

    TStrings items_{*this};
    int itemHeight_ = 13;
    int itemIndex_ = -1;
};
