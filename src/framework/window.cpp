/*
 * Stores each control under its key, which also becomes its objectName; QHash::insert makes a
 * repeated key replace the earlier entry.
 */
#include "framework/window.h"

namespace fw {

void ControlRegistry::Register(QWidget* w, const QString& name)
{
    w->setObjectName(name);
    controls_.insert(name, w);
}

void ControlRegistry::Register(QWidget* w, const QString& set, std::int64_t index)
{
    w->setObjectName(key(set, index));
    controls_.insert(key(set, index), w);
}

}  // namespace fw
