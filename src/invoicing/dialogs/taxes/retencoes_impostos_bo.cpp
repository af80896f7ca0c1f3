/*
 * Proposes, recalculates and accepts the taxes withheld on a goods invoice. Propoe builds the
 * opening figures, using CalculaValor for each amount; CalculaAliquota goes the other way when the
 * amount is what is known. VerificaAliquota judges a single rate, and Confirma judges the whole
 * set before handing it back. Nothing is kept between calls.
 */
#include "invoicing/dialogs/taxes/retencoes_impostos_bo.h"

#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

#include <cmath>

namespace {

double r2Retencoes(double Valor) { return TFuncoes::Arredondar(2, Valor); }

}  // namespace

double TRetencoesImpostosBO::CalculaValor(double Aliquota, double Base)
{
    // A rate of 0.65 on 1234.56 gives 8.02464, kept as 8.02.
    return r2Retencoes(r2Retencoes(Aliquota) * r2Retencoes(Base) / 100.0);
}

double TRetencoesImpostosBO::CalculaAliquota(double Valor, double Base)
{
    const double base = r2Retencoes(Base);
    // Once rounded, a base is either 0 or at least 0.01 in size, so 0.005 separates the two and
    // avoids dividing by zero. On small bases the rate does not survive the round trip: 0.65 on
    // 1.00 gives 0.01, which reads back as 1.00.
    if (std::fabs(base) < 0.005)
        return 0;
    return r2Retencoes(r2Retencoes(Valor) / base * 100.0);
}

TRetencoesimpostosprodutos TRetencoesImpostosBO::Propoe(const std::optional<TRetencoesimpostosprodutos>& Atuais,
                                                        const TCliente& Cliente, double BasePIS, double BaseCOFINS,
                                                        double ValorNota, double AliqIRRFCidade)
{
    TRetencoesimpostosprodutos r;
    const auto paratlm = TParametrosBO::get()->RetornaParatlm();
    // Tested before Atuais, so without order parameters even retentions already entered come back
    // as zeros.
    if (!paratlm)
        return r;
    if (Atuais)
        return *Atuais;
    r.SetBasePis(BasePIS);
    r.SetBaseCofins(BaseCOFINS);
    // This mark governs PIS, COFINS and the INSS rate, and CSLL further down. The bases are filled
    // even when it is off.
    const bool retemPisCofins = Cliente.GetRetempisconfis() == QLatin1String("S");
    if (retemPisCofins) {
        r.SetAliqPis(paratlm->GetPercpis());
        r.SetVlrPis(CalculaValor(r.GetAliqPis(), r.GetBasePis()));
        r.SetAliqCofins(paratlm->GetPerccofins());
        r.SetVlrCofins(CalculaValor(r.GetAliqCofins(), r.GetBaseCofins()));
        r.SetAliqInss(paratlm->GetAliquotainss());
    }
    r.SetBaseCsll(ValorNota);
    r.SetBaseIrrf(ValorNota);
    r.SetBaseInss(ValorNota);
    if (Cliente.GetOptantesimples() != QLatin1String("S")) {
        if (retemPisCofins) {
            // CSLL moves from the invoice value to the COFINS base when it is withheld, and its
            // rate falls back to 1 when the parameter is not above 0.
            r.SetBaseCsll(BaseCOFINS);
            r.SetAliqCsll(paratlm->GetPerccsll() > 0 ? paratlm->GetPerccsll() : 1);
        }
        if (Cliente.GetPessoa_fj() != QLatin1String("F")) {
            // The first rate above 0 wins: customer, then city, then parameters. With 0, 1.5 and 1
            // the proposal is 1.5.
            if (Cliente.GetAliqIRRFProd() > 0)
                r.SetAliqIrrf(Cliente.GetAliqIRRFProd());
            else if (AliqIRRFCidade > 0)
                r.SetAliqIrrf(AliqIRRFCidade);
            else if (paratlm->GetAliqIRRFProd() > 0)
                r.SetAliqIrrf(paratlm->GetAliqIRRFProd());
        }
    }
    // Done last because the rates and bases above must be final; a rate never set gives an amount
    // of 0.
    r.SetVlrCsll(CalculaValor(r.GetAliqCsll(), r.GetBaseCsll()));
    r.SetVlrIrrf(CalculaValor(r.GetAliqIrrf(), r.GetBaseIrrf()));
    r.SetVlrInss(CalculaValor(r.GetAliqInss(), r.GetBaseInss()));
    return r;
}

QString TRetencoesImpostosBO::VerificaAliquota(double Aliquota, const QString& Imposto)
{
    // Exactly 0 and exactly 100 are accepted.
    if (Aliquota < 0)
        return QStringLiteral("A alíquota de ") + Imposto + QStringLiteral(" não pode ser menor que zero.");
    if (Aliquota > 100)
        return QStringLiteral("A alíquota de ") + Imposto + QStringLiteral(" não pode ser maior que 100%.");
    return {};
}

bool TRetencoesImpostosBO::Confirma(const TRetencoesimpostosprodutos& Informadas, double TotalNF,
                                    std::optional<TRetencoesimpostosprodutos>& Resultado)
{
    const double total = Informadas.GetTotalRetencoes();
    // Equality is refused as well, so an invoice total of 0 never passes, even with nothing
    // withheld.
    if (total >= TotalNF) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O valor total de retenções de impostos não pode ser maior que o "
                                                   "valor da nota fiscal. \rVerifique os valores lançados."));
        return false;
    }
    // The tolerance only absorbs floating-point noise; a difference of one cent is refused.
    // Resultado is untouched on either refusal.
    if (std::fabs(Informadas.GetBasePis() - Informadas.GetBaseCofins()) > 0.000001) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O valor da base do PIS deve ser igual a base do COFINS."));
        return false;
    }
    // Bases without any amount withheld give no record at all, rather than one full of zeros.
    if (total > 0)
        Resultado = Informadas;
    else
        Resultado.reset();
    return true;
}
