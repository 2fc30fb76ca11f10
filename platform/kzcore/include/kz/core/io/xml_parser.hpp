#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/model_element.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace kz::core::io {

// A fault of an XML text, with the place where it was found.
class XmlParseError : public std::runtime_error {
public:
    // `line` and `column` count from 1 (the column in bytes); line 0 means
    // the fault has no place of its own.
    XmlParseError(std::string const& fault, std::size_t line, std::size_t column);

    std::string const& getFault() const { return fault_; }
    std::size_t getLine() const { return line_; }
    std::size_t getColumn() const { return column_; }

private:
    std::string fault_;
    std::size_t line_;
    std::size_t column_;
};

// Reads the framework's XML serialisation into a model. The document element
// is kz:model (namespace "urn:kz:core:xml:1"); each of its element children
// is a top-level element. A text with any fault raises XmlParseError and
// leaves the model as it was.
class XmlParser {
public:
    XmlParser() = default;

    void setModel(Model const& model) { model_ = model; }
    Model const& getModel() const { return model_; }

    // Reads the text into the model. Throws std::logic_error when no model is
    // set, XmlParseError for a faulty text. The text is parsed in place: pass
    // it by std::move to spare a copy.
    void parseString(std::string text);

    // The top-level elements the last successful parse read, in document order.
    std::vector<ModelElement> const& getTopLevelElements() const { return topLevelElements_; }

private:
    Model model_;
    std::vector<ModelElement> topLevelElements_;
};

} // namespace kz::core::io
