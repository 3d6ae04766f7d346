#pragma once
// Reading a form description: the text that says which controls a window has,
// where they are and which handlers their events call. Plain C++, no window
// system, so the reader can be exercised on any text.
//
// The format, one block per control, nested inside the window's block:
//
//   # a comment runs to the end of the line
//   Form1 : TForm1 {
//       Caption = "Form1"            text in double quotes, \" and \\ escaped
//       Width = 594                  whole numbers, decimal or 0x hexadecimal
//       Enabled = false              names: true, false, colours, handlers
//       Font {                       a group: its properties read Font.Name ...
//           Name = "MS Sans Serif"
//       }
//       Button1 : TButton {          a nested control
//           OnClick = Button1Click
//       }
//   }
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FormError.h"

struct FormValue {
    enum class Kind { Integer, Text, Name };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;  // Kind::Integer: within 32 bits (hexadecimal as a 32-bit pattern)
    std::string text;          // Kind::Text: the unescaped UTF-8 text; Kind::Name: the name
};

struct FormProperty {
    std::string name;  // "Left", or "Font.Name" for a property inside a group
    FormValue value;
    int line = 0;
};

struct FormObject {
    std::string name;       // "Button1"
    std::string className;  // "TButton"
    int line = 0;           // the line of the block's header
    std::vector<FormProperty> properties;  // in the order written
    std::vector<FormObject> children;      // in the order written
};

// The one top-level block of the text. Raises EFormError, naming the line,
// for anything else: unreadable tokens, a missing brace, a property given
// twice in a block, a number out of range, blocks nested too deeply.
FormObject ReadFormDescription(std::string_view text);
