#pragma once
// A list of lines of text.
#include <string>

#include "Control.h"

class TForm;
class QListWidget;
class ListBoxRows;

// The lines of a list box.
class TStrings {
public:
    explicit TStrings(QListWidget* list) : list_(list) {}

    // Appends a line (UTF-8) and gives its index.
    int Add(const std::string& line);
    int Count() const;
    std::string Strings(int index) const;
    void Clear();

private:
    QListWidget* list_;
};

class TListBox final : public TWinControl {
public:
    static constexpr const char* ClassName = "TListBox";

    explicit TListBox(TForm& owner);
    ~TListBox() override;

    TStrings* Items() { return &items_; }
    const TStrings* Items() const { return &items_; }
    void Clear() { items_.Clear(); }

    // The height of every line in pixels.
    int ItemHeight() const;
    void SetItemHeight(int height);

    // Makes the two lists the columns of one table: scrolling either
    // scrolls both, and selecting a line selects the same line in the other.
    static void KeepInStep(TListBox& a, TListBox& b);

private:
    explicit TListBox(QListWidget* widget);

    QListWidget* list_;
    ListBoxRows* rows_;
    TStrings items_;
};
