// The convênio tab's TEF button: the amount still owed paid by card on the
// TEF transaction screen, every approved card recorded as a covenant row.
#include "core/funcoes/message_util.h"
#include "sales/payment_forms/abas_forma_pagamento.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/totais_forma_pagamento.h"
#include "sales/tef/cartao.h"
#include "sales/tef/motor_tef.h"

using namespace Qt::Literals::StringLiterals;

void TAbaConvenio::btnTEFClick()
{
    if (m_.Totais().FValorRestante() > 0)
        PAcionarTEF();
    else
        TMessageUtil::MostrarInformacao(u"Valor restante igual a zero."_s);
}

void TAbaConvenio::PAcionarTEF()
{
    const auto& tela = Registro<TTelaTef>::atual();
    if (!tela)
        registroDetalhe::naoImplementada();
    TColCartoes cartoes;
    tela(cartoes, m_.Conexao(), QString(), m_.Totais().FValorRestante());
    // Every card the screen approved is charged: each becomes its own row.
    for (int i = 0; i < cartoes.Count(); ++i) {
        const TCartao& c = *cartoes.Items(i);
        PGravaCartaoTef({c.Codigo, c.CodigoAutorizacao, c.NumeroComprovante, c.Valor, -1});
    }
}
