#pragma once

// Every kind of the requirement data model.

#include "vorda/datamodel/attribute_item.hpp"
#include "vorda/datamodel/attribute_registry.hpp"
#include "vorda/datamodel/comment.hpp"
#include "vorda/datamodel/handles.hpp"
#include "vorda/datamodel/link.hpp"
#include "vorda/datamodel/link_set.hpp"
#include "vorda/datamodel/link_type.hpp"
#include "vorda/datamodel/linkable_item.hpp"
#include "vorda/datamodel/reference.hpp"
#include "vorda/datamodel/requirement_item.hpp"
#include "vorda/datamodel/requirement_set.hpp"
