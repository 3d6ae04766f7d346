/*
 * Reads the text of a form description into a tree of FormObject, checking its grammar but not
 * whether its classes and properties exist. The Lexer cuts the text into tokens and counts lines;
 * the Parser holds one token ahead and descends from block to block, adding properties and child
 * blocks to the object being read. The first mistake throws an EFormError with its line, so a tree
 * is returned only for a text read to its end.
 */
#include "FormReader.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "Convert.h"

// The line is put into the message for the user and kept apart in line_ for the program.
EFormError::EFormError(int line, const std::string& problem)
    : Exception("Form description, line " + std::to_string(line) + ": " + problem), line_(line)
{
}

namespace {

// Deep enough for any window, shallow enough that a hostile text cannot
// exhaust the stack.
constexpr int MaxNesting = 16;

// A new token is an End, which is what Next returns when the text has run out.
struct Token {
    enum class Kind { Name, Integer, Text, Colon, Equals, Open, Close, End };
    Kind kind = Kind::End;
    std::string text;          // Name: the name; Text: the unescaped text; Integer: as written
    std::int64_t integer = 0;  // Integer
    int line = 1;
};

// Plain ASCII comparisons, so the result depends neither on the locale nor on whether char is
// signed.
bool IsNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string Shown(char c)
{
    // Without the cast a char above 0x7F could be negative, and byte >> 4 would index outside
    // digits. As it is, 0xC3 gives 12 and 3, shown as byte 0xC3.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7F)
        return std::string("'") + c + "'";
    static const char digits[] = "0123456789ABCDEF";
    return std::string("byte 0x") + digits[byte >> 4] + digits[byte & 15];
}

// Keeps only a view, so the text has to outlive the Lexer; the tokens hold copies of their own.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    // Chooses the kind of token by its first character. At the end of the text it returns End
    // however often it is called.
    Token Next()
    {
        SkipBlanksAndComments();
        Token token;
        token.line = line_;
        if (pos_ >= text_.size())
            return token;
        const char c = text_[pos_];
        if (IsNameStart(c))
            return ReadName(token);
        if (IsDigit(c) || c == '-')
            return ReadInteger(token);
        if (c == '"')
            return ReadText(token);
        ++pos_;
        switch (c) {
        case ':': token.kind = Token::Kind::Colon; return token;
        case '=': token.kind = Token::Kind::Equals; return token;
        case '{': token.kind = Token::Kind::Open; return token;
        case '}': token.kind = Token::Kind::Close; return token;
        default: throw EFormError(line_, "unexpected " + Shown(c));
        }
    }

private:
    void SkipBlanksAndComments()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '#') {
                // Stops before the newline, which the outer loop then counts; skipping it here
                // would put later messages one line off.
                while (pos_ < text_.size() && text_[pos_] != '\n')
                    ++pos_;
            } else {
                return;
            }
        }
    }

    // A name has no dots: Font.Name written out fails at the '.', and such names arise only from a
    // group.
    Token ReadName(Token& token)
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_]))
            ++pos_;
        token.kind = Token::Kind::Name;
        token.text = std::string(text_.substr(start, pos_ - start));
        return token;
    }

    // Reads a decimal number with an optional minus, or a hexadecimal one without. In -0x10 the 0
    // is taken as decimal, and the x after it makes the whole an error.
    Token ReadInteger(Token& token)
    {
        const std::size_t start = pos_;
        const bool negative = text_[pos_] == '-';
        if (negative)
            ++pos_;
        std::int64_t value = 0;
        bool hex = false;
        if (!negative && pos_ + 1 < text_.size() && text_[pos_] == '0' &&
            (text_[pos_ + 1] == 'x' || text_[pos_ + 1] == 'X')) {
            hex = true;
            pos_ += 2;
        }
        const std::size_t digitsStart = pos_;
        // Digits are collected even past the limit so that the whole number
        // is named in the message; the value stops growing once too large.
        constexpr std::int64_t tooLarge = std::int64_t{1} << 33;
        while (pos_ < text_.size()) {
            const int digit = hex ? HexDigitValue(text_[pos_]) : (IsDigit(text_[pos_]) ? text_[pos_] - '0' : -1);
            if (digit < 0)
                break;
            // With value held at 2^33, the next step is at most 2^33 * 16 + 15, far inside 64
            // bits, and 2^33 is still above every limit below.
            value = std::min(tooLarge, value * (hex ? 16 : 10) + digit);
            ++pos_;
        }
        token.text = std::string(text_.substr(start, pos_ - start));
        // A minus alone, or 0x with nothing after it.
        if (pos_ == digitsStart)
            throw EFormError(line_, "'" + token.text + "' is not a number");
        // Keeps 12ab from being read as the number 12 followed by the name ab.
        if (pos_ < text_.size() && IsNameChar(text_[pos_]))
            throw EFormError(line_, "'" + token.text + text_[pos_] + "...' is not a number");
        // Hexadecimal numbers reach 0xFFFFFFFF, decimal ones 2147483647, and with a minus
        // 2147483648, so that the smallest 32-bit integer can be written.
        const std::int64_t limit = hex ? std::int64_t{0xFFFFFFFF}
                                       : std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
        if (value > limit)
            throw EFormError(line_, "the number " + token.text + " is out of range");
        token.kind = Token::Kind::Integer;
        token.integer = negative ? -value : value;
        return token;
    }

    Token ReadText(Token& token)
    {
        ++pos_;  // the opening quote
        std::string text;
        while (true) {
            // A text may not run over a line end. This keeps an unclosed quote from swallowing the
            // rest, and leaves SkipBlanksAndComments the only place that has to count lines.
            if (pos_ >= text_.size() || text_[pos_] == '\n')
                throw EFormError(token.line, "a text is not closed by '\"' on its line");
            const char c = text_[pos_++];
            if (c == '"')
                break;
            // The character after the backslash is taken as it is: \" does not close the text, and
            // \n is refused, not turned into a line break.
            if (c == '\\') {
                if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\\'))
                    throw EFormError(line_, "only \\\" and \\\\ may follow a backslash in a text");
                text += text_[pos_++];
            } else {
                text += c;
            }
        }
        token.kind = Token::Kind::Text;
        token.text = std::move(text);
        return token;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// Names a token for the "found" part of a message; numbers appear as they were written, texts
// without their content.
std::string Describe(const Token& token)
{
    switch (token.kind) {
    case Token::Kind::Name: return "'" + token.text + "'";
    case Token::Kind::Integer: return "the number " + token.text;
    case Token::Kind::Text: return "a text in quotes";
    case Token::Kind::Colon: return "':'";
    case Token::Kind::Equals: return "'='";
    case Token::Kind::Open: return "'{'";
    case Token::Kind::Close: return "'}'";
    case Token::Kind::End: return "the end of the description";
    }
    return "?";
}

// current_ is the token not yet used. A method that reads an item leaves current_ on the first
// token after it, which is what its caller tests next.
class Parser {
public:
    // Reads the first token at once, so a bad first character already throws here.
    explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

    FormObject ReadAll()
    {
        if (current_.kind == Token::Kind::End)
            throw EFormError(current_.line, "the description is empty: a block 'Name : Class { ... }' is needed");
        const Token name = Expect(Token::Kind::Name, "the name of the window's block");
        FormObject root = ReadBlock(name, 1);
        if (current_.kind != Token::Kind::End)
            throw EFormError(current_.line, "only one top-level block is allowed, found " + Describe(current_));
        return root;
    }

private:
    void Advance() { current_ = lexer_.Next(); }

    Token Expect(Token::Kind kind, const std::string& what)
    {
        if (current_.kind != kind)
            throw EFormError(current_.line, "expected " + what + ", found " + Describe(current_));
        // Copied first, because Advance overwrites current_.
        Token token = current_;
        Advance();
        return token;
    }

    // After the block's name: ": Class { items }".
    FormObject ReadBlock(const Token& name, int depth)
    {
        // Tested before anything of the block is read, which bounds the recursion: the window's
        // block is depth 1, depth 16 still passes, 17 throws.
        if (depth > MaxNesting)
            throw EFormError(name.line, "blocks are nested more than " + std::to_string(MaxNesting) + " deep");
        FormObject object;
        object.name = name.text;
        object.line = name.line;
        Expect(Token::Kind::Colon, "':' and a class name after '" + name.text + "'");
        object.className = Expect(Token::Kind::Name, "a class name after '" + name.text + " :'").text;
        Expect(Token::Kind::Open, "'{' after '" + name.text + " : " + object.className + "'");
        while (current_.kind != Token::Kind::Close) {
            if (current_.kind == Token::Kind::End)
                throw EFormError(current_.line, "the block '" + object.name + "' of line " +
                                                    std::to_string(object.line) + " is not closed by '}'");
            const Token itemName = Expect(Token::Kind::Name, "a property or a block in '" + object.name + "'");
            // The token after the name decides: ':' starts a child block, '{' a group, and
            // anything else must be the '=' of a property.
            if (current_.kind == Token::Kind::Colon) {
                object.children.push_back(ReadBlock(itemName, depth + 1));
            } else if (current_.kind == Token::Kind::Open) {
                ReadGroup(object, itemName);
            } else {
                AddProperty(object, itemName.text, itemName.line);
            }
        }
        Advance();  // the closing brace
        return object;
    }

    // After a group's name: "{ Name = value ... }".
    void ReadGroup(FormObject& object, const Token& group)
    {
        Advance();  // the opening brace
        while (current_.kind != Token::Kind::Close) {
            if (current_.kind == Token::Kind::End)
                throw EFormError(current_.line, "the group '" + group.text + "' of line " +
                                                    std::to_string(group.line) + " is not closed by '}'");
            const Token name = Expect(Token::Kind::Name, "a property of the group '" + group.text + "'");
            // Groups are flattened into dotted names, Font { Name = "x" } becoming Font.Name. They
            // cannot be nested, as AddProperty demands '=' where an inner '{' would stand.
            AddProperty(object, group.text + "." + name.text, name.line);
        }
        Advance();  // the closing brace
    }

    // After a property's name: "= value".
    void AddProperty(FormObject& object, const std::string& name, int line)
    {
        Expect(Token::Kind::Equals, "'=' after '" + name + "'");
        FormProperty property;
        property.name = name;
        property.line = line;
        switch (current_.kind) {
        case Token::Kind::Integer:
            property.value.kind = FormValue::Kind::Integer;
            property.value.integer = current_.integer;
            break;
        case Token::Kind::Text:
            property.value.kind = FormValue::Kind::Text;
            property.value.text = current_.text;
            break;
        case Token::Kind::Name:
            property.value.kind = FormValue::Kind::Name;
            property.value.text = current_.text;
            break;
        // Catches a missing value, such as '}' straight after the '='.
        default:
            throw EFormError(current_.line, "expected a value for '" + name + "', found " + Describe(current_));
        }
        Advance();
        // Compares the full dotted name, so two Font groups in one block are accepted as long as
        // they do not repeat a property.
        for (const FormProperty& earlier : object.properties)
            if (earlier.name == name)
                throw EFormError(line, "'" + name + "' is given twice in '" + object.name + "' (first on line " +
                                           std::to_string(earlier.line) + ")");
        object.properties.push_back(std::move(property));
    }

    Lexer lexer_;
    Token current_;
};

}  // namespace

FormObject ReadFormDescription(std::string_view text)
{
    // The tree holds its own strings, so the text need not outlive this call.
    return Parser(text).ReadAll();
}
