// Placeholder until the property sheet lands.
