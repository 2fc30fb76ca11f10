#pragma once

#include "opc/InputStream.hpp"
#include "opc/model/PartName.hpp"

#include <functional>
#include <string>

namespace opc::model {

// One part of an open package: its name, its content type and a way to read
// its bytes. Copies are cheap and keep the package's storage open, so a part
// stays readable after its Package is gone.
class Part {
public:
    using StreamOpener = std::function<InputStreamPtr()>;

    Part(PartName name, std::string contentType, StreamOpener openStream);

    PartName const& getName() const { return name_; }
    std::string const& getContentType() const { return contentType_; }

    // A fresh stream over the part's bytes, from the first byte; throws
    // PackageError when the item cannot be opened. Its errors, and those of
    // the stream, name the package file the part is in.
    InputStreamPtr getInputStream() const;

private:
    PartName name_;
    std::string contentType_;
    StreamOpener openStream_;
};

} // namespace opc::model
