#pragma once

#include "core/funcoes/relogio.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_sistema.h"
#include "printing/screens/lista_cadastro.h"

// The clock fixed, the print values cleared, the system's title the list
// reports print and the registers' list report in place.
inline void preparaAmbienteLista()
{
    relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    ValoresImpressao() = TValoresImpressao{};
    ValoresSistema().TituloSistema = QStringLiteral("Sistema de Pedidos - 1.0");
    listaCadastro::registrar();
}
