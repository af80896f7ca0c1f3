/*
 * Checks the totals typed on the payment screen against the forms the client may use. The client's
 * text of codes is first turned into payment kinds by looking up the registered forms, then each
 * total in a fixed table is tested against those kinds. Refused totals are emptied and named
 * together in one warning.
 */
#include "sales/payment_forms/formas_liberadas_forma_pagamento.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/financeiro/forpgto.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

bool TFormasLiberadasFormaPagamento::FValidaFormasLiberadas(TMotorFormaPagamento& Motor)
{
    const std::unique_ptr<TCliente> cliente = TClienteDao(Motor.Conexao()).RetornaLinhaCliente(Motor.FCodCliente());
    // A client that is not found gives an empty text and so, like a client without a list, no
    // restriction.
    const QString liberadas = cliente ? cliente->GetFormapgtoliberado().trimmed() : QString();
    if (liberadas.isEmpty())
        return true;

    // The kinds the listed forms permit.
    bool todas = false;
    QList<int> tipos;
    TForpgtoDao dao(Motor.Conexao());
    for (const auto& [codigo, descricao] : dao.ListaPorDescricao()) {
        const QString c = codigo.trimmed();
        // A code counts when it occurs anywhere in the client's text, no separator being expected.
        // Blank codes must be skipped, since every text contains the empty string.
        if (c.isEmpty() || !liberadas.contains(c))
            continue;
        if (const std::unique_ptr<TForpgto> f = dao.Busca(codigo)) {
            todas = todas || f->GetTipopagto() == 0;
            tipos.append(f->GetTipopagto());
        }
    }

    struct TForma {
        const char* Total;
        int Tipo;
        QString Nome;
    };
    const TForma formas[] = {{"edtDinheiro", 1, u"Dinheiro"_s},
                             {"edtConvenio", 2, u"Convênio"_s},
                             {"edtFinanciamento", 3, u"Financiamento"_s},
                             {"edtCheque", 4, u"Cheque"_s},
                             {"edtBancos", 6, u"Depósito Bancário"_s}};
    IVisaoFormaPagamento& v = Motor.Visao();
    QStringList recusadas;
    for (const TForma& f : formas) {
        const QString controle = QString::fromLatin1(f.Total);
        const double valor = formatoBR::lerNumero(v.Texto(controle).trimmed()).value_or(0);
        // The cents are dropped before the test: 0.99 passes untested, while 1.00 needs its form
        // permitted.
        if (std::trunc(valor) > 0 && !todas && !tipos.contains(f.Tipo)) {
            recusadas << f.Nome;
            v.DefinirTexto(controle, {});
        }
    }
    if (recusadas.isEmpty())
        return true;
    QString nomes = recusadas.last();
    // Three refusals read "Dinheiro, Cheque ou Depósito Bancário"; a single one stands alone.
    if (recusadas.size() > 1)
        nomes = recusadas.mid(0, recusadas.size() - 1).join(u", "_s) + u" ou "_s + recusadas.last();
    TMessageUtil::MostrarAlerta(u"O cliente não tem autorização para pagar com %1."_s.arg(nomes));
    return false;
}
