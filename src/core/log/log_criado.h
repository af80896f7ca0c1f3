#pragma once

class TLog;

// The shared NF-e/NFS-e log when a service created it, else nullptr: for a
// routine that writes to the log only when another one opened it, and must
// not create it with its switch off.
TLog* LogCriado();
