#pragma once

namespace sq {

// A game without a sound server stays silent, and says nothing about it either: Qt's sound backend
// would otherwise complain on the console each time it looks for the server. Everything else that
// is logged passes through. Set up once, before the first sound.
void QuietenSoundServerComplaints();

} // namespace sq
