namespace desktop {
const char* Version() { return NELVA_VERSION; }
}  // namespace desktop
