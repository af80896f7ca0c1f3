#pragma once

#include "core/instalacao/info_maquina.h"

#include <QString>

// The workstation of a test: the name and disk serials it answers are the
// test's own (no serial unless the test gives one), and it stands in for the
// real machine while it lives.
class MaquinaDeTeste : public TInfoMaquina {
public:
    explicit MaquinaDeTeste(QString Nome = QStringLiteral("ESTACAO1")) : nome(std::move(Nome)) { substituir(this); }
    ~MaquinaDeTeste() override { substituir(nullptr); }
    MaquinaDeTeste(const MaquinaDeTeste&) = delete;
    MaquinaDeTeste& operator=(const MaquinaDeTeste&) = delete;

    QString SerieHD() override { return serieHD; }
    QString SerieVolume() override { return serieVolume; }
    QString NomeComputador() override { return nome; }

    QString nome;
    QString serieHD;
    QString serieVolume;
};
