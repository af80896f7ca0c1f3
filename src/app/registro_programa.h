#pragma once

// What every library offers the layers below it, registered from the ground
// up; the program runs it once at start-up, after the core's screens, before
// the database is opened. The start-up test runs it too.
void registrarPrograma();
