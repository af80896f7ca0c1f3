/*
 * Totals and tests the digital payments of a list by their status. Both methods fetch items
 * through pagamentoDaLista, which turns a missing item into an exception opening with the caller's
 * own message.
 */
#include "model/pagamentos/digital/pagamento_digital.h"

#include "core/funcoes/excecao.h"

namespace {

// The wallet whose charges count as paid from the moment they are made.
constexpr int kCarteiraPagaNaCobranca = 20;

const TPagamentoDigital& pagamentoDaLista(const TColPagamentoDigital& Lista, int Indice, const QString& Falha)
{
    const TPagamentoDigital* p = Lista.GetItem(Indice);
    if (!p)
        throw Exception(Falha + QStringLiteral("\rPagamento digital não informado."));
    return *p;
}

}  // namespace

TPagamentoDigital::TPagamentoDigital() = default;

double TColPagamentoDigital::TotalEfetivado() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i) {
        const TPagamentoDigital& p =
            pagamentoDaLista(*this, i, QStringLiteral("Erro ao obter total geral dos pagamentos digitais."));
        // Status 1 is left out: 10.00 at status 2, 5.00 at status 1 and 3.00 at status 0 on wallet
        // 20 total 13.00.
        if (p.GetStatus() == 2 || (p.GetStatus() == 0 && p.GetIdCarteiraDigital() == kCarteiraPagaNaCobranca))
            total += p.GetValor();
    }
    return total;
}

bool TColPagamentoDigital::PossuiEfetivados() const
{
    for (int i = 0; i < Count(); ++i) {
        const TPagamentoDigital& p =
            pagamentoDaLista(*this, i, QStringLiteral("Erro ao verificar pagamentos digitals efetivados."));
        // Stops at the first match, so later items are not examined. Wallet 20 at status 0 does
        // not count here, though the total includes it.
        if (p.GetStatus() == 1 || p.GetStatus() == 2)
            return true;
    }
    return false;
}
