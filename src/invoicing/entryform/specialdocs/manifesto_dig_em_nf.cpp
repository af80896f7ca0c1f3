/*
 * Works out how much of a product can still be sold from a manifest order and words the result for
 * the clerk. One query supplies the initial, sold and returned totals, and the text is appended to
 * the message the caller has begun.
 */
#include "invoicing/entryform/specialdocs/manifesto_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/consultas_devolucao_dig_em_nf.h"

#include <algorithm>
#include <cmath>

double TManifestoDigEmNf::FSaldoPedidoManifesto(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido, const QString& CodProd,
                                                const QString& CodGrade, QString& Mensagem)
{
    const auto saldos =
        TConsultasDevolucaoDigEmNf(m_.Conexao()).SaldosManifesto(CodEmpresa, TipoPedido, CodPedido, CodProd, CodGrade);
    // When the query finds nothing, Mensagem is left exactly as the caller began it.
    if (!saldos)
        return 0;
    const double inicial = saldos->Inicial;
    const double devolvido = saldos->Devolvido;
    const double vendido = saldos->Vendido;
    // The balance is never negative: 100 initial, 70 sold and 40 returned would give -10 and
    // becomes 0.
    const double saldo = std::max(0.0, inicial - vendido - devolvido);
    const auto numero = [](double Valor) { return formatarMascara(QStringLiteral("###,###,##0.00"), Valor); };
    // The tolerance absorbs floating-point residue: 10 - 9.7 - 0.3 leaves a tiny positive number,
    // which must read as no balance.
    if (std::fabs(saldo) > 0.001)
        Mensagem += QStringLiteral("uma quantidade maior do que ") + numero(saldo)
            + QStringLiteral(", pois essa é a quantidade\rde saldo restante deste produto para o pedido de manifesto \"")
            + CodPedido + QStringLiteral("\".");
    else
        Mensagem += QStringLiteral("este produto, pois não há saldo restante para o pedido de manifesto \"") + CodPedido
            + QStringLiteral("\".");
    Mensagem += QStringLiteral("\r");
    // Figures within the tolerance are left out of the message.
    if (inicial > 0.001)
        Mensagem += QStringLiteral("Saldo inicial: ") + numero(inicial) + QStringLiteral(".\r");
    if (vendido > 0.001)
        Mensagem += QStringLiteral("Saldo vendido: ") + numero(vendido) + QStringLiteral(".\r");
    if (devolvido > 0.001)
        Mensagem += QStringLiteral("Saldo devolvido: ") + numero(devolvido) + QStringLiteral(".\r");
    return saldo;
}
