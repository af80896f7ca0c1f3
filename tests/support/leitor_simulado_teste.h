#pragma once

#include "access/biometria/leitor_biometrico.h"
#include "platform/dispositivo_biometrico_simulado.h"
#include "support/pasta_temporaria.h"

#include <QFile>
#include <QString>

// The simulated fingerprint reader of a test. The test's program folder gets
// an installation that names the simulated reader (plus the extra settings
// given, one "Chave=valor" a line), and no shared reader exists until a
// screen, or criar(), makes it from the reader model. dedo() places a finger
// on the reader and lets the device report it at once.
class LeitorSimuladoTeste {
public:
    explicit LeitorSimuladoTeste(PastaProgramaTemporaria& pasta, const QString& outrasConfiguracoes = {})
        : pasta_(pasta)
    {
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                       QStringLiteral("[Instalacao]\nLeitorBiometrico=SIMULADO\n") + outrasConfiguracoes);
        leitorBiometrico::Define(nullptr);
    }
    ~LeitorSimuladoTeste() { leitorBiometrico::Define(nullptr); }
    LeitorSimuladoTeste(const LeitorSimuladoTeste&) = delete;
    LeitorSimuladoTeste& operator=(const LeitorSimuladoTeste&) = delete;

    // The shared reader made from model "1", activated.
    TLeitorBiometrico* criar()
    {
        if (TSenhaBiometrica* criado = leitorBiometrico::Cria(QStringLiteral("1")))
            criado->Ativar();
        return leitor();
    }

    TLeitorBiometrico* leitor() const { return dynamic_cast<TLeitorBiometrico*>(leitorBiometrico::Atual()); }
    TDispositivoBiometricoSimulado* dispositivo() const
    {
        return leitor() ? dynamic_cast<TDispositivoBiometricoSimulado*>(leitor()->Dispositivo()) : nullptr;
    }

    // Places the finger whose template is the text (or "ERRO:reason": a
    // capture that fails).
    void dedo(const QString& modelo) const
    {
        QFile arquivo(pasta_.arquivo(QStringLiteral("LeitorSimulado.txt")));
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            arquivo.write(modelo.toUtf8());
        arquivo.close();
        if (auto* d = dispositivo())
            d->VerificaDedo();
    }

private:
    PastaProgramaTemporaria& pasta_;
};
