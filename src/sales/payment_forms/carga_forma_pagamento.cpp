// The stored payment around the screen: emptying the composite before it is
// written back, the forms the customer may pay with, and the cash-regime
// check of the payment handed back.
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "model/impostos/regime/valida_regime_tributario.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/consultas_carga_forma_pagamento.h"
#include "sales/payment_forms/financiamento_forma_pagamento.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/totais_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

#include <algorithm>

#include <QStringList>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

// Must run before the tabs' Devolver methods, which add to these lists without clearing them. The
// composite itself stays in place, so references to it remain valid, but pointers to its former
// entries must not be used afterwards.
void TMotorFormaPagamento::PLimpaFormasPagamento(TFormaPagamentoMovanta& Forma)
{
    const auto esvazia = [](auto& Lista) {
        // Removing the first entry until none is left avoids keeping an index while the list
        // shrinks.
        while (Lista.Count() > 0)
            Lista.Remover(0);
    };
    esvazia(Forma.Convenios());
    esvazia(Forma.Bancos());
    esvazia(Forma.Cheques());
    esvazia(Forma.CarteiraDigital());
    // The financing is a single part of the composite, not a list, so it is reset in place.
    TFinanciamentoFormaPagamento::PLimpa(Forma.Financiamento());
}

bool TMotorFormaPagamento::FValidaFormasLiberadas()
{
    TConsultasCargaFormaPagamento consultas(e_.Conexao);
    const std::optional<QString> liberadas = consultas.FormasLiberadas(codClienteLiberacao_);
    // No stored list, or a blank one, means the customer is unrestricted, not that every form is
    // forbidden.
    if (!liberadas || liberadas->trimmed().isEmpty())
        return true;

    // The kinds of FORPGTO.TIPOPAGTO: 0 every form; then cash, covenant,
    // financing and cheque; 6 bank deposit. Other kinds permit nothing here.
    enum { Dinheiro, Convenio, Financiamento, Cheque, Deposito, Quantas };
    bool permitida[Quantas] = {};
    for (const auto& [codigo, tipo] : consultas.TiposFormas()) {
        // An empty code has to be skipped because QString::contains finds an empty string in any
        // text, which would count that form as released.
        if (codigo.isEmpty() || !liberadas->contains(codigo))
            continue;
        switch (tipo) {
        case 0:
            // Permissions add up and are not withdrawn later in the loop, so the order of the
            // forms does not matter. With kinds 1 and 6 released, cash and deposit pass and a
            // cheque is refused.
            std::fill(std::begin(permitida), std::end(permitida), true);
            break;
        case 1:
            permitida[Dinheiro] = true;
            break;
        case 2:
            permitida[Convenio] = true;
            break;
        case 3:
            permitida[Financiamento] = true;
            break;
        case 4:
            permitida[Cheque] = true;
            break;
        case 6:
            permitida[Deposito] = true;
            break;
        default:
            break;
        }
    }

    const struct {
        int forma;
        const char* caixa;
        QString nome;
    } formas[] = {{Dinheiro, "edtDinheiro", u"Dinheiro"_s},
                  {Convenio, "edtConvenio", u"Convênio"_s},
                  {Financiamento, "edtFinanciamento", u"Financiamento"_s},
                  {Cheque, "edtCheque", u"Cheque"_s},
                  {Deposito, "edtBancos", u"Depósito Bancário"_s}};
    QStringList recusadas;
    for (const auto& f : formas) {
        // The amount is cut to whole units first: 0.99 becomes 0 and is not checked, 1.00 is. A
        // refused form has its box emptied at once, and the loop goes on so that one warning can
        // name them all.
        if (std::trunc(totais_->Valor(f.caixa)) > 0 && !permitida[f.forma]) {
            recusadas.append(f.nome);
            v_.DefinirTexto(QString::fromLatin1(f.caixa), {});
        }
    }
    if (recusadas.isEmpty())
        return true;
    // The last name is taken off to be joined with "ou": three refusals read "Dinheiro, Cheque ou
    // Depósito Bancário", a single one stands alone. The return above guarantees that there is a
    // name to take.
    QString nomes = recusadas.takeLast();
    if (!recusadas.isEmpty())
        nomes = recusadas.join(u", "_s) + u" ou "_s + nomes;
    TMessageUtil::MostrarAlerta(u"O cliente não tem autorização para pagar com %1."_s.arg(nomes));
    return false;
}

// The regime of the logged branch is loaded before the check that uses it. The check gets a
// pointer to Forma, not a copy, and its result is dropped, so callers learn nothing from this
// method about a refusal.
void TMotorFormaPagamento::PValidaRegimeTributario(const TFormaPagamentoMovanta& Forma)
{
    TDadosEmpresa empresa;
    TValidaRegimeTributario::PCarregaRegimeEmpresa(e_.Conexao, sessaoAtual::codigoFilial(), empresa);
    TDadosPrazoPagamento prazo;
    prazo.CodPrazo = Forma.GetCondicao().GetCodPrazo();
    prazo.DataEmissao = FDataEmissaoDoc;
    prazo.FormaPagamento = &Forma;
    (void)TValidaRegimeTributario::FPagamentoNaoPermitido(e_.Conexao, empresa, prazo);
}
