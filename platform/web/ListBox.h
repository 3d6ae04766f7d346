#pragma once
// A list of lines of text. The list boxes of a window scroll together and
// select the same row, so that lines of the same index stay side by side.
#include <string>
#include <vector>

#include "Control.h"

class TForm;

// The lines of a list box.
class TStrings {
public:
    explicit TStrings(int element) : element_(element) {}

    // Appends a line (UTF-8) and gives its index.
    int Add(const std::string& line);
    int Count() const { return static_cast<int>(lines_.size()); }
    std::string Strings(int index) const;
    void Clear();

private:
    int element_;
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

private:
    TStrings items_;
    int itemHeight_ = 13;
};
