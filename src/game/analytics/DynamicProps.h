#pragma once
// The super properties that ride on every analytics event. The service reads `props` itself (not a
// copy) at each event, so a value written here shows on the next one; the type of a property is
// whatever was stored last.

#include "services/analytics/ProductAnalytics.h"

class DynamicProps : public services::DynamicSuperPropertiesProvider {
public:
    DynamicProps();

    const services::PropertyMap& GetDynamicSuperProperties() override { return props; }

    services::PropertyMap props;
};
