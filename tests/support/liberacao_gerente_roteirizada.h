#pragma once

#include "core/interface/liberacoes/liberacao_gerente.h"

#include <QString>
#include <gtest/gtest.h>

// The manager release answered by the test while it lives: Liberar decides
// the answer, Pedidos counts the requests, each of which must ask for a
// manager.
class LiberacaoGerenteRoteirizada : public ILiberacaoGerente {
public:
    bool liberar = false;
    int pedidos = 0;
    TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget*) override
    {
        ++pedidos;
        EXPECT_TRUE(SomenteGerente);
        return {liberar, liberar ? QStringLiteral("SUPERVISOR") : QString()};
    }

private:
    Registro<ILiberacaoGerente>::Substituicao registro_{this};
};
