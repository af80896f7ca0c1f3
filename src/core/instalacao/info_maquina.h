#pragma once

#include <QString>

// What identifies the workstation in the version register: its computer
// name and a hardware serial. Reached through get(); tests put a machine of
// their own in its place with substituir.
class TInfoMaquina {
public:
    virtual ~TInfoMaquina() = default;

    static TInfoMaquina* get();
    // The machine get() answers from now on (not owned); nullptr puts the
    // real one back.
    static void substituir(TInfoMaquina* Maquina);

    // Serial number of the first physical disk, trimmed; empty when it
    // cannot be read.
    virtual QString SerieHD();
    // Serial of the system volume as 8 upper-case hexadecimal digits; empty
    // on failure.
    virtual QString SerieVolume();
    // SerieHD, or SerieVolume when that is empty.
    QString SerieMaquina();
    virtual QString NomeComputador();
};
