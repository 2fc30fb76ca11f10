/*
 * getInputStream runs the stored opener anew on each call, so errors in opening an item surface
 * there, not at construction.
 */
#include "opc/model/Part.hpp"

namespace opc::model {

Part::Part(PartName name, std::string contentType, StreamOpener openStream)
    : name_(std::move(name)), contentType_(std::move(contentType)), openStream_(std::move(openStream))
{
}

InputStreamPtr Part::getInputStream() const { return openStream_(); }

} // namespace opc::model
