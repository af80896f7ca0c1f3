// The transport of a several-orders invoice: the weights and volumes of its
// goods lines, and the transport data window of the screen.

#include "core/sessao/sessao_atual.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/kits/kitpadrao_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/unidades/unidades_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"

#include <cmath>

namespace {

// The unit's conversion to the stock unit: divided by the factor for "D",
// multiplied otherwise.
double converte(double Valor, const QString& MultDivide, double Fator)
{
    // Example: 12 with factor 4 gives 3 for "D" and 48 otherwise. A zero factor under "D" returns
    // the value unchanged instead of dividing by zero.
    if (MultDivide.trimmed() == QLatin1String("D"))
        return Fator != 0 ? Valor / Fator : Valor;
    return Valor * Fator;
}

// The defaults are neutral: a blank MultDivide multiplies, and by 1, so converte returns its
// input.
struct TUnidade {
    QString MultDivide;
    double Fator = 1;
};

// A unit without a registered conversion gets those neutral defaults, so weights in it are taken
// as they stand.
TUnidade unidade(const QString& Unidade)
{
    TUnidade u;
    if (const auto conversao = TUnidadesDao(conexaoNfVarPed()).Conversao(Unidade)) {
        u.MultDivide = conversao->first;
        u.Fator = conversao->second;
    }
    return u;
}

}  // namespace

bool TCabecalhoNfVarPed::FProdutoKit(const QString& CodProd)
{
    return TKitpadraoDao(conexaoNfVarPed()).EhKit(CodProd);
}

// Sums component quantity times kit quantity times unit weight. The conversion belongs to the unit
// the kit is sold in, hence one lookup for all components, and it is applied only to components
// whose own output unit differs. Example: 2 kits with 3 pieces of 0.5 each add 3. A kit without
// components weighs 0.
double TCabecalhoNfVarPed::FPesoKit(const QString& CodKit, const QString& Unidade, double Quantidade)
{
    const std::vector<TConsultasNfVarPed::TComponenteKit> componentes =
        TConsultasNfVarPed(conexaoNfVarPed()).ComponentesKit(CodKit);
    const TUnidade u = unidade(Unidade);
    double peso = 0;
    for (const TConsultasNfVarPed::TComponenteKit& c : componentes) {
        double unitario = c.Peso;
        if (c.UnidadeSaida.trimmed() != Unidade.trimmed())
            unitario = converte(unitario, u.MultDivide, u.Fator);
        peso += c.Quantidade * Quantidade * unitario;
    }
    return peso;
}

// Weight of one line in the unit it is sold in. Kits are sent to FPesoKit, and a product that is
// not found weighs 0, so the line simply adds nothing to the total.
double TCabecalhoNfVarPed::FPesoItem(const QString& CodProd, const QString& Unidade, double Quantidade)
{
    if (FProdutoKit(CodProd))
        return FPesoKit(CodProd, Unidade, Quantidade);
    const auto produto = TProdutoDaoImpl(conexaoNfVarPed()).PesoEUnidade(CodProd);
    if (!produto)
        return 0;
    double unitario = produto->first;
    // A blank line unit is taken as the product's own. Example: a product of weight 2, sold in a
    // unit that multiplies by 12, gives 24 a unit and 72 for a quantity of 3.
    if (!Unidade.trimmed().isEmpty() && produto->second.trimmed() != Unidade.trimmed()) {
        const TUnidade u = unidade(Unidade);
        unitario = converte(unitario, u.MultDivide, u.Fator);
    }
    return Quantidade * unitario;
}

// Returns the transport for the invoice as a copy. Only the carrier and the branch are written to
// transporte_; the volumes and weights worked out here go into the copy, so what was entered in
// the transport window is not overwritten by them.
TTranspnf TCabecalhoNfVarPed::PPreencheTransporte(const std::vector<TItemCargaNfVarPed>& Itens)
{
    if (!transporte_)
        transporte_ = std::make_shared<TTranspnf>();
    transporte_->SetCodtransp(v_.Texto(QStringLiteral("CodTranspt")).trimmed());
    transporte_->SetCodempresa(sessaoAtual::codigoFilial());
    TTranspnf t = *transporte_;
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Without a carrier, without parameters or with Pesopornota other than 0, the volumes and
    // weights go out just as transporte_ holds them.
    if (t.GetCodtransp().isEmpty() || !parafat || parafat->GetPesopornota() != 0)
        return t;
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const bool porMultiplo = paranf && paranf->GetVolumeMultiplo().trimmed() == QLatin1String("S");
    double volumes = 0;
    double peso = 0;
    TProdutoDaoImpl produtos(conexaoNfVarPed());
    for (const TItemCargaNfVarPed& i : Itens) {
        const double m = produtos.Multiplo(i.CodProd);
        // The division is cut line by line, so rests of several lines do not join into a further
        // volume. Example: with multiple 10, two lines of 25 give 2 + 2 = 4 volumes. Without the
        // parameter, or with a multiple of 0, the quantity itself counts, here 50.
        volumes += porMultiplo && m > 0 ? std::trunc(i.Quantidade / m) : i.Quantidade;
        peso += FPesoItem(i.CodProd, i.Unidade, i.Quantidade);
    }
    // Volumes the clerk informed stay; the weights are those of the lines.
    if (t.GetQtdvolumes() == 0)
        t.SetQtdvolumes(std::trunc(volumes));
    // Gross and net weight get the same sum, because the lines carry just one weight per product.
    // Unlike the volumes, they replace whatever weights were in the copy.
    t.SetPesobruto(peso);
    t.SetPesoliq(peso);
    return t;
}

// Gathers the lines that have weight and volume from the loaded orders, leaving out cancelled
// items and services. The list is empty while no orders are loaded.
std::vector<TItemCargaNfVarPed> TCabecalhoNfVarPed::FItensCargaSelecao()
{
    std::vector<TItemCargaNfVarPed> itens;
    if (!m_.PedidosCarregados())
        return itens;
    TProdutoDaoImpl produtos(conexaoNfVarPed());
    for (int i = 0; i < m_.PedidosCarregados()->Count(); ++i) {
        const TPedidoc* p = m_.PedidosCarregados()->GetItem(i);
        if (!p || !p->GetItens())
            continue;
        for (int j = 0; j < p->GetItens()->Count(); ++j) {
            const TPedidoi* item = p->GetItens()->GetItem(j);
            if (!item || item->GetCancelado() == QLatin1String("S"))
                continue;
            // A product whose type is not found counts as goods and stays in the load.
            const bool servico = produtos.TipoProduto(item->GetCodprod()).value_or(QString()) == QLatin1String("S");
            if (!servico)
                itens.push_back({item->GetCodprod(), item->GetUnidadesaida(), item->GetQuantidade()});
        }
    }
    return itens;
}

// Prepares transporte_ from the screen and the selected orders, lets the window edit it and writes
// the carrier back to the screen. transporte_ persists between clicks, so values already there are
// kept and only empty ones are filled.
void TCabecalhoNfVarPed::btDadosTranspClick(IDialogosNfVarPed& Dialogos)
{
    if (!transporte_)
        transporte_ = std::make_shared<TTranspnf>();
    const QString codigo = v_.Texto(QStringLiteral("CodTranspt")).trimmed();
    // An empty screen code is not copied here; the branch without carrier below clears the stored
    // one.
    if (!codigo.isEmpty() && codigo != transporte_->GetCodtransp())
        transporte_->SetCodtransp(codigo);
    double peso = 0;
    double quantidade = 0;
    for (const TItemCargaNfVarPed& i : FItensCargaSelecao()) {
        peso += FPesoItem(i.CodProd, i.Unidade, i.Quantidade);
        quantidade += i.Quantidade;
    }
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    // Fills the volumes only if none are held. The sum is truncated, so 7.8 becomes 7.
    if (paranf && paranf->GetQuantidadetransp().trimmed() == QLatin1String("S") && !(transporte_->GetQtdvolumes() > 0))
        transporte_->SetQtdvolumes(std::trunc(quantidade));
    TOpcoesDadosTransporteNfVarPed opcoes;
    opcoes.EmitirNF = v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S");
    // Without a carrier the window opens with no weights proposed and with the options at their
    // defaults, apart from EmitirNF.
    if (codigo.isEmpty()) {
        transporte_->SetCodtransp(QString());
    } else {
        // Both weights must be zero before they are filled in, so a single weight entered by the
        // clerk is enough to keep the pair.
        if (transporte_->GetPesobruto() == 0 && transporte_->GetPesoliq() == 0) {
            transporte_->SetPesobruto(peso);
            transporte_->SetPesoliq(peso);
        }
        const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
        // Weights are closed to editing when Pesopornota is 0, which is also the case in which
        // PPreencheTransporte recomputes them for the invoice and would discard an edit.
        opcoes.PesosHabilitados = !(parafat && parafat->GetPesopornota() == 0);
        // Reached with zero volumes only if the parameter above did not fill them, or if the
        // quantity truncated to 0; the untruncated sum is then passed as a mere option.
        if (transporte_->GetQtdvolumes() == 0)
            opcoes.VolumesCalculados = quantidade;
    }
    Dialogos.FDadosTransporte(*transporte_, opcoes);
    // The window can change or clear the carrier, so the screen follows transporte_. It is written
    // only on a difference, which avoids setting the same text again.
    if (v_.Texto(QStringLiteral("CodTranspt")).trimmed() != transporte_->GetCodtransp())
        v_.DefinirTexto(QStringLiteral("CodTranspt"), transporte_->GetCodtransp());
}
