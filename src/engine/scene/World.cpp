// TODO: not built yet.
