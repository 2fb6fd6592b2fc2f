/*
 * Keeps one process-wide map from class name to component factory; registering a name again
 * replaces its factory, and an unknown name finds an empty one.
 */
#include "layout/ClassRegistry.h"

#include <map>

namespace {
std::map<QByteArray, ClassRegistry::TComponentFactory>& Classes() {
    static std::map<QByteArray, ClassRegistry::TComponentFactory> classes;
    return classes;
}
} // namespace

void ClassRegistry::Register(const QByteArray& ClassName, TComponentFactory Factory) {
    Classes()[ClassName] = std::move(Factory);
}

ClassRegistry::TComponentFactory ClassRegistry::Find(const QByteArray& ClassName) {
    const auto it = Classes().find(ClassName);
    return it == Classes().end() ? TComponentFactory() : it->second;
}
