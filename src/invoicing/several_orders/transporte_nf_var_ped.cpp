// The transport of a several-orders invoice: the weights and volumes of its
// goods lines, and the transport data window of the screen.

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/several_orders/conexao_nf_var_ped.h"
#include "invoicing/several_orders/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "invoicing/several_orders/visao_nf_var_ped.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"

#include <cmath>

namespace {

// The unit's conversion to the stock unit: divided by the factor for "D",
// multiplied otherwise.
double converte(double Valor, const QString& MultDivide, double Fator)
{
    // With "D" and factor 12, a weight of 6 becomes 0.5. A factor of zero returns the value
    // unchanged, so there is no division by zero.
    if (MultDivide.trimmed() == QLatin1String("D"))
        return Fator != 0 ? Valor / Fator : Valor;
    // An empty MultDivide also ends up here, and with the default factor of 1 the value does not
    // change.
    return Valor * Fator;
}

// The defaults make a conversion that changes nothing: an empty MultDivide multiplies, and it
// multiplies by 1.
struct TUnidade {
    QString MultDivide;
    double Fator = 1;
};

// A unit with no row in UNIDADES keeps those defaults, so a weight in that unit is taken as it
// stands instead of failing.
TUnidade unidade(const QString& Unidade)
{
    TUnidade u;
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT MULTDIVIDE, FATORCONVERSAO FROM UNIDADES WHERE UNIDADE = :U");
    q.ParamByName(QStringLiteral("U")).SetAsString(Unidade);
    q.Open();
    if (!q.Eof()) {
        u.MultDivide = q.FieldByName(QStringLiteral("MULTDIVIDE")).AsString();
        u.Fator = q.FieldByName(QStringLiteral("FATORCONVERSAO")).AsFloat();
    }
    return u;
}

}  // namespace

// A product counts as a kit when KITPADRAO has at least one row under its code. FIRST 1 is enough,
// since just the presence of a row matters.
bool TMotorNfVarPed::FProdutoKit(const QString& CodProd)
{
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT FIRST 1 1 AS TEM FROM KITPADRAO WHERE CODKIT = :K");
    q.ParamByName(QStringLiteral("K")).SetAsString(CodProd);
    q.Open();
    return !q.Eof();
}

// Sums component quantity times kits sold times the component's unit weight. Two kits of 3 pieces
// at 0.5 and 1 piece at 2 weigh 3 + 4 = 7. The inner join leaves out components that have no
// PRODUTO row.
double TMotorNfVarPed::FPesoKit(const QString& CodKit, const QString& Unidade, double Quantidade)
{
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT K.QUANTIDADE, P.PESO, P.UNIDADESAIDA FROM KITPADRAO K JOIN PRODUTO P ON "
                              "P.CODPROD = K.CODPROD WHERE K.CODKIT = :K");
    q.ParamByName(QStringLiteral("K")).SetAsString(CodKit);
    q.Open();
    // The unit is that of the kit line, the same for all components, so one lookup before the loop
    // serves every row.
    const TUnidade u = unidade(Unidade);
    double peso = 0;
    for (; !q.Eof(); q.Next()) {
        double unitario = q.FieldByName(QStringLiteral("PESO")).AsFloat();
        if (q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString().trimmed() != Unidade.trimmed())
            unitario = converte(unitario, u.MultDivide, u.Fator);
        peso += q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() * Quantidade * unitario;
    }
    return peso;
}

// A kit's weight comes from its components, not from the PESO of its own product row. Other
// products use PESO, converted when the line's unit is not the product's UNIDADESAIDA: 24 units
// with PESO 6 and a "D" factor of 12 weigh 24 * 0.5 = 12. An unknown product weighs 0.
double TMotorNfVarPed::FPesoItem(const QString& CodProd, const QString& Unidade, double Quantidade)
{
    if (FProdutoKit(CodProd))
        return FPesoKit(CodProd, Unidade, Quantidade);
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT PESO, UNIDADESAIDA FROM PRODUTO WHERE CODPROD = :P");
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.Open();
    if (q.Eof())
        return 0;
    double unitario = q.FieldByName(QStringLiteral("PESO")).AsFloat();
    // A line without a unit is taken to be in the product's own exit unit, so its weight needs no
    // conversion.
    if (!Unidade.trimmed().isEmpty() &&
        q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString().trimmed() != Unidade.trimmed()) {
        const TUnidade u = unidade(Unidade);
        unitario = converte(unitario, u.MultDivide, u.Fator);
    }
    return Quantidade * unitario;
}

// Calculates volumes and weights only when a carrier is given, the billing parameters exist and
// their Pesopornota is 0. Otherwise the transport goes back with just carrier and company
// refreshed.
TTranspnf TMotorNfVarPed::PPreencheTransporte(const std::vector<TItemCargaNfVarPed>& Itens)
{
    if (!Transporte)
        Transporte = std::make_shared<TTranspnf>();
    Transporte->SetCodtransp(v_.Texto(QStringLiteral("CodTranspt")).trimmed());
    Transporte->SetCodempresa(sessaoAtual::codigoFilial());
    // The copy is taken after the carrier and company are set, so both objects have them. The
    // volumes and weights below go to the copy alone, and Transporte keeps its own.
    TTranspnf t = *Transporte;
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    if (t.GetCodtransp().isEmpty() || !parafat || parafat->GetPesopornota() != 0)
        return t;
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const bool porMultiplo = paranf && paranf->GetVolumeMultiplo().trimmed() == QLatin1String("S");
    // The sum stays fractional and is truncated once at the end: two lines of 1.5 give 3 volumes,
    // not 2.
    double volumes = 0;
    double peso = 0;
    TSQLQuery multiplo(conexaoNfVarPed());
    multiplo.SQL() << QStringLiteral("SELECT MULTIPLO FROM PRODUTO WHERE CODPROD = :P");
    for (const TItemCargaNfVarPed& i : Itens) {
        multiplo.ParamByName(QStringLiteral("P")).SetAsString(i.CodProd);
        multiplo.Open();
        const double m = multiplo.Eof() ? 0 : multiplo.FieldByName(QStringLiteral("MULTIPLO")).AsFloat();
        multiplo.Close();
        // By multiples, 25 units with a multiple of 10 count as 2 volumes and the remaining 5 add
        // none. A product without a positive multiple counts its plain quantity.
        volumes += porMultiplo && m > 0 ? std::trunc(i.Quantidade / m) : i.Quantidade;
        peso += FPesoItem(i.CodProd, i.Unidade, i.Quantidade);
    }
    // Volumes the clerk informed stay; the weights are those of the lines.
    if (t.GetQtdvolumes() == 0)
        t.SetQtdvolumes(std::trunc(volumes));
    t.SetPesobruto(peso);
    t.SetPesoliq(peso);
    return t;
}

// Gathers the goods lines of all loaded orders, leaving out cancelled items and services. With no
// orders loaded the list is empty.
std::vector<TItemCargaNfVarPed> TMotorNfVarPed::FItensCargaSelecao()
{
    std::vector<TItemCargaNfVarPed> itens;
    if (!PedidosCarregados_)
        return itens;
    TSQLQuery tipo(conexaoNfVarPed());
    tipo.SQL() << QStringLiteral("SELECT TIPOPROD FROM PRODUTO WHERE CODPROD = :P");
    for (int i = 0; i < PedidosCarregados_->Count(); ++i) {
        const TPedidoc* p = PedidosCarregados_->GetItem(i);
        if (!p || !p->GetItens())
            continue;
        for (int j = 0; j < p->GetItens()->Count(); ++j) {
            const TPedidoi* item = p->GetItens()->GetItem(j);
            if (!item || item->GetCancelado() == QLatin1String("S"))
                continue;
            tipo.ParamByName(QStringLiteral("P")).SetAsString(item->GetCodprod());
            tipo.Open();
            // A product missing from PRODUTO is not taken for a service, so its line stays in the
            // list.
            const bool servico = !tipo.Eof() && tipo.FieldByName(QStringLiteral("TIPOPROD")).AsString() ==
                                                    QLatin1String("S");
            tipo.Close();
            if (!servico)
                itens.push_back({item->GetCodprod(), item->GetUnidadesaida(), item->GetQuantidade()});
        }
    }
    return itens;
}

// Prepares Transporte itself, not a copy, and hands it to the dialog, so what is set here stays
// for the next click and for PPreencheTransporte.
void TMotorNfVarPed::btDadosTranspClick(IDialogosNfVarPed& Dialogos)
{
    if (!Transporte)
        Transporte = std::make_shared<TTranspnf>();
    const QString codigo = v_.Texto(QStringLiteral("CodTranspt")).trimmed();
    if (!codigo.isEmpty() && codigo != Transporte->GetCodtransp())
        Transporte->SetCodtransp(codigo);
    double peso = 0;
    double quantidade = 0;
    for (const TItemCargaNfVarPed& i : FItensCargaSelecao()) {
        peso += FPesoItem(i.CodProd, i.Unidade, i.Quantidade);
        quantidade += i.Quantidade;
    }
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    // Runs before the VolumesCalculados test below: once this sets a non-zero count, nothing is
    // suggested there. A total of 12.7 is stored as 12, while 0.5 is stored as 0 and still reaches
    // the dialog as a suggestion.
    if (paranf && paranf->GetQuantidadetransp().trimmed() == QLatin1String("S") && !(Transporte->GetQtdvolumes() > 0))
        Transporte->SetQtdvolumes(std::trunc(quantidade));
    TOpcoesDadosTransporteNfVarPed opcoes;
    opcoes.EmitirNF = v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S");
    if (codigo.isEmpty()) {
        // The step above ignores an empty code, so a carrier erased on the screen has to be
        // cleared here.
        Transporte->SetCodtransp(QString());
    } else {
        // Both weights must be zero before the calculated one goes in; a single informed weight
        // keeps the pair as it is.
        if (Transporte->GetPesobruto() == 0 && Transporte->GetPesoliq() == 0) {
            Transporte->SetPesobruto(peso);
            Transporte->SetPesoliq(peso);
        }
        const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
        // Weights are locked in the same setting in which PPreencheTransporte recalculates them
        // from the lines. Without billing parameters they stay open.
        opcoes.PesosHabilitados = !(parafat && parafat->GetPesopornota() == 0);
        if (Transporte->GetQtdvolumes() == 0)
            opcoes.VolumesCalculados = quantidade;
    }
    Dialogos.FDadosTransporte(*Transporte, opcoes);
    // Brings the screen back in line when the carrier code differs after the dialog.
    if (v_.Texto(QStringLiteral("CodTranspt")).trimmed() != Transporte->GetCodtransp())
        v_.DefinirTexto(QStringLiteral("CodTranspt"), Transporte->GetCodtransp());
}
