/*
 * Computes the PIS/COFINS bases, withholdings and item shares of a document, behind two lazy
 * caches. MudouSoma drops the sums over the items, and the next read of a total rebuilds them in
 * somas(). Recalcular marks the incidence amounts and item discounts as stale, and the next read
 * through calculado() rebuilds them with CalcularTotais. Setters call one or both, according to
 * what their value feeds. Items and entries point at each other with raw pointers, which
 * AdicionarItem links and RemoverItem clears.
 */
#include "model/impostos/motor/documento.h"

#include "core/funcoes/funcoes.h"
#include "core/texto/conversao_texto.h"
#include "model/impostos/codigos/cargatrib_dao.h"
#include "model/impostos/motor/converter_tipos.h"
#include "refdata/fiscal/info_importacao_nfe.h"

#include <QHash>
#include <QPair>

namespace documentoImpostos {

namespace {

// A zero or negative divisor gives 0 instead of an infinity or a reversed share: 50 over 200 is
// 0.25, 50 over 0 is 0.
double dividir(double Valor, double Divisor)
{
    return Divisor > 0 ? Valor / Divisor : 0;
}

}  // namespace

// ---- item --------------------------------------------------------------------------

TItemDocumento::TItemDocumento(TDocumento* Documento) : documento_(Documento) {}

std::shared_ptr<TItemDocumento> TItemDocumento::Copiar(TDocumento* Documento, const TItemDocumento& Item)
{
    // The copy constructor is private, so make_shared could not reach it.
    std::shared_ptr<TItemDocumento> copia(new TItemDocumento(Item));
    copia->documento_ = Documento;
    // The copied pointers lead to the source item's entries; left in place, SetVlrIPI on the copy
    // would change the other item's IPI. AdicionarItem links the copy to entries of its own.
    copia->ipi_ = nullptr;
    copia->icmsST_ = nullptr;
    return copia;
}

void TItemDocumento::mudouSoma()
{
    if (documento_)
        documento_->MudouSoma();
}

void TItemDocumento::SetTipoProd(const QString& Valor)
{
    tipoProd_ = Valor;
    mudouSoma();
}

void TItemDocumento::SetQuantidade(double Valor)
{
    quantidade_ = Valor;
    mudouSoma();
}

void TItemDocumento::SetPrecoUnit(double Valor)
{
    precoUnit_ = Valor;
    mudouSoma();
}

void TItemDocumento::SetDescontoVlr(double Valor)
{
    descontoVlr_ = Valor;
    mudouSoma();
}

void TItemDocumento::SetAliqIcm(double Valor)
{
    aliqIcm_ = Valor;
    mudouSoma();
}

// Runs a pending recalculation first, because CalcularTotais may be what sets this base.
double TItemDocumento::BasePisCofinsDI() const
{
    if (documento_)
        documento_->calculado();
    return basePisCofinsDI_;
}

// Does not mark the document as stale: CalcularTotais calls this setter, and a Recalcular here
// would leave the document pending again after each run.
void TItemDocumento::SetBasePisCofinsDI(double Valor)
{
    basePisCofinsDI_ = Valor;
}

double TItemDocumento::DescontoTotal() const
{
    if (documento_)
        documento_->calculado();
    return descontoTotal_;
}

// The IPI and ST amounts go on to the item's entries (which recalculate the
// document) once the item is in a document.

void TItemDocumento::SetAliqIpi(double Valor)
{
    // Until the item is added there is no entry, and the field alone holds the rate; the TIpi
    // constructor copies it from there. The other IPI and ST setters work the same way.
    aliqIpi_ = Valor;
    if (ipi_)
        ipi_->SetAliquota(Valor);
}

void TItemDocumento::SetVlrIPI(double Valor)
{
    vlrIPI_ = Valor;
    if (ipi_)
        ipi_->SetValor(Valor);
}

void TItemDocumento::SetBaseIPI(double Valor)
{
    baseIPI_ = Valor;
    if (ipi_)
        ipi_->SetBase(Valor);
}

void TItemDocumento::SetVlrIcmsST(double Valor)
{
    vlrIcmsST_ = Valor;
    if (icmsST_)
        icmsST_->SetValor(Valor);
}

void TItemDocumento::SetVlrBaseIcmsST(double Valor)
{
    vlrBaseIcmsST_ = Valor;
    if (icmsST_)
        icmsST_->SetBase(Valor);
}

int TItemDocumento::TipoItem() const
{
    // Only the first letter counts and case matters; an empty type or "s" falls through to 4.
    const QString letra = tipoProd_.left(1);
    if (letra == QLatin1String("T"))
        return 0;
    if (letra == QLatin1String("P"))
        return 1;
    if (letra == QLatin1String("I"))
        return 2;
    if (letra == QLatin1String("S"))
        return 3;
    return 4;
}

// Needs an item with a document, as the pointer is not checked. Any total other than 0 is divided
// by, even a negative one, while the two shares below give 0 for that.
double TItemDocumento::Participacao() const
{
    const double total = documento_->TotalItens();
    return total != 0 ? ValorTotal() / total : 0;
}

double TItemDocumento::ParticipacaoProdutos() const
{
    return dividir(ValorTotal(), documento_->TotalProdutos());
}

double TItemDocumento::ParticipacaoICMS() const
{
    return dividir(ValorTotal(), documento_->TotalItensICMS());
}

double TItemDocumento::OutrasDespesasICMS() const
{
    return ParticipacaoICMS() * documento_->OutrasDespesas();
}

double TItemDocumento::ValorLiquidoRateado(int Tipo) const
{
    const double total = Tipo == 3   ? documento_->TotalLiquidoServicos()
                         : Tipo == 4 ? documento_->TotalLiquidoServicos() + documento_->TotalLiquidoProdutos()
                                     : documento_->TotalLiquidoProdutos();
    // With nothing to spread over, the item keeps its own net value and the division by zero is
    // avoided.
    if (total == 0)
        return ValorLiquido();
    // The total after the header discounts, percentage first and then the value. With a total of
    // 200, 10% and 20 off, it is 0.9 * 200 - 20 = 160, so an item of net value 50 becomes 50 * 160
    // / 200 = 40.
    const double efetivo = (1 - documento_->DescontoPerc() / 100) * total - documento_->DescontoVlr();
    return ValorLiquido() * efetivo / total;
}

std::optional<int> TItemDocumento::CodigoCargaTributaria() const
{
    // Tested before the product type, so a service with an NBS but no NCM gets no code either.
    if (CodigoNCM.trimmed().isEmpty())
        return std::nullopt;
    if (tipoProd_ != QLatin1String("S"))
        return conversaoTexto::converterInteiro(CodigoNCM);
    return CodigoNBS.isEmpty() ? 0 : conversaoTexto::converterInteiro(CodigoNBS);
}

void TItemDocumento::CarregarCargaTributaria(const QString& CodEmpresa, TCustomConnection* Conexao)
{
    const std::optional<int> codigo = CodigoCargaTributaria();
    if (!codigo)
        return;
    std::shared_ptr<const TRegistroCargatrib> linha = TCargatribDao(Conexao).RetornarPorTipo(CodEmpresa, tipoProd_, *codigo);
    // A row that was not found becomes an empty one, which keeps the pointer non-null for the
    // Tributo methods that dereference it unchecked.
    CargaTributaria = linha ? std::move(linha) : std::make_shared<TRegistroCargatrib>();
}

double TItemDocumento::TributoFederal() const
{
    static const QString origensNacionais = QStringLiteral("0345");
    // The origin digit picks the rate: "060" takes GetAliqnac, "160" takes GetAliqimp, and so does
    // an empty code. A rate of 10 over a spread net value of 200 gives 20.
    const bool nacional = !CodTribut.isEmpty() && origensNacionais.contains(CodTribut.at(0));
    const double aliquota = nacional ? CargaTributaria->GetAliqnac() : CargaTributaria->GetAliqimp();
    return aliquota / 100 * ValorLiquidoRateado(4);
}

double TItemDocumento::TributoEstadual() const
{
    return CargaTributaria->GetEstadual() / 100 * ValorLiquidoRateado(4);
}

double TItemDocumento::TributoMunicipal() const
{
    return CargaTributaria->GetMunicipal() / 100 * ValorLiquidoRateado(4);
}

// ---- entries -------------------------------------------------------------------------

TPisCofins::TPisCofins(TItemDocumento* Item) : item_(Item)
{
    CodProd = Item->CodProd;
    CodGrade = Item->CodGrade;
    Quantidade = Item->Quantidade();
    Valor = Item->PrecoUnit();
    ValorIPI = Item->VlrIPI();
    CstPis = Item->CstPis;
    AliqPis = Item->AliqPis;
    CstCofins = Item->CstCofins;
    AliqCofins = Item->AliqCofins;
}

// A declared base of 0 is used as it is, since only a negative one means none. Otherwise, an item
// of 100 in goods of 400, with 40 of freight in the base and a discount of 5, gives 100 + 0.25 *
// 40 - 5 = 105. A service takes no share of the header amounts.
double TPisCofins::Base() const
{
    const double declaracao = item_->BasePisCofinsDI();
    if (declaracao >= 0)
        return declaracao;
    double base = item_->ValorTotal();
    if (!item_->EhServico()) {
        const TDocumento& d = *item_->Documento();
        base += item_->ParticipacaoProdutos()
                * (d.IncOutrasDespesas() + d.IncFrete() + d.IncImpImportacao() + d.IncSeguro() + d.IncIPI()
                   + d.IncICMSST());
    }
    return base - item_->DescontoTotal();
}

double TPisCofins::ValorPisItem() const
{
    return Base() * item_->AliqPis / 100;
}

double TPisCofins::ValorCofinsItem() const
{
    return Base() * item_->AliqCofins / 100;
}

// The item's share of the document's total less discounts: with 1000 of items, 100 of discounts
// and a share of 0.3, the base is 270.
double TPisCofins::baseRetencao() const
{
    if (!item_->RetemPisCofins || !item_->EhServico())
        return 0;
    const TDocumento& d = *item_->Documento();
    return (d.TotalItens() - d.TotalDescontos()) * item_->Participacao();
}

double TPisCofins::RetencaoPis() const
{
    return item_->Documento()->PercPis * baseRetencao() / 100;
}

double TPisCofins::RetencaoCofins() const
{
    return item_->Documento()->PercCofins * baseRetencao() / 100;
}

double TPisCofins::RetencaoCsll() const
{
    return item_->Documento()->PercCsll * baseRetencao() / 100;
}

double TPisCofins::TotalRetencao() const
{
    const double total = TFuncoes::Arredondar(2, RetencaoPis()) + TFuncoes::Arredondar(2, RetencaoCofins())
                         + TFuncoes::Arredondar(2, RetencaoCsll());
    // A total equal to the minimum is still withheld; 7.25 against a minimum of 10 gives 0.
    return item_->Documento()->VlrMinPisCofins > total ? 0 : total;
}

TPisCofins* TColPisCofins::LocalizarItem(const TIdentificacaoProduto& Produto) const
{
    for (const auto& l : linhas_)
        if (l->CodProd == Produto.CodProd && l->CodGrade == Produto.CodGrade)
            return static_cast<TPisCofins*>(l.get());
    return nullptr;
}

void TColPisCofins::Remover(const TItemDocumento* Item)
{
    std::erase_if(linhas_, [Item](const std::unique_ptr<TClassPisCofins>& l) {
        return static_cast<const TPisCofins*>(l.get())->Item() == Item;
    });
}

// The minimum applies twice, first inside each entry and then to the sum. With a minimum of 10,
// entries of 6 and 7 each arrive as 0, so the result is 0 and not 13.
double TColPisCofins::TotalRetencao() const
{
    double total = 0;
    double minimo = 0;
    for (const auto& l : linhas_) {
        const auto* entrada = static_cast<const TPisCofins*>(l.get());
        total += TFuncoes::Arredondar(2, entrada->TotalRetencao());
        minimo = entrada->Item()->Documento()->VlrMinPisCofins;
    }
    return total < minimo ? 0 : total;
}

TIpi::TIpi(TItemDocumento* Item)
    : item_(Item), valor_(Item->VlrIPI()), base_(Item->BaseIPI()), aliquota_(Item->AliqIpi())
{
}

// Changes the entry, which the document's IPI sum reads, but not the item's own VlrIPI;
// TItemDocumento::SetVlrIPI updates both.
void TIpi::SetValor(double Valor)
{
    valor_ = Valor;
    item_->Documento()->Recalcular();
}

void TIpi::SetBase(double Valor)
{
    base_ = Valor;
    item_->Documento()->Recalcular();
}

void TIpi::SetAliquota(double Valor)
{
    aliquota_ = Valor;
    item_->Documento()->Recalcular();
}

TIcmsST::TIcmsST(TItemDocumento* Item) : item_(Item), valor_(Item->VlrIcmsST()), base_(Item->VlrBaseIcmsST()) {}

void TIcmsST::SetValor(double Valor)
{
    valor_ = Valor;
    item_->Documento()->Recalcular();
}

void TIcmsST::SetBase(double Valor)
{
    base_ = Valor;
    item_->Documento()->Recalcular();
}

// ---- document ----------------------------------------------------------------------

TDocumento::TDocumento(TSQLConnection* Conexao) : Conexao(Conexao) {}

TDocumento::~TDocumento() = default;

void TDocumento::LimparTotais()
{
    TotaisRetencao[0] = TotaisRetencao[1] = TotaisRetencao[2] = 0;
}

// Leaves somas_ alone, so a change that also moves the item sums needs MudouSoma as well. The
// retention totals are zeroed at once, not at the next read.
void TDocumento::Recalcular()
{
    pendente_ = true;
    LimparTotais();
}

const TDocumento::ValoresIncidentes& TDocumento::calculado() const
{
    if (pendente_) {
        // Cleared before the call, so a CalcularTotais that reads a value guarded by calculado()
        // does not start itself again without end.
        pendente_ = false;
        const_cast<TDocumento*>(this)->CalcularTotais();
    }
    return incidencias_;
}

// The item must have been created for this document: its Documento() is not changed here, and the
// entries recalculate through it. The raw pointers are taken before each std::move, which empties
// the smart pointer they come from.
void TDocumento::AdicionarItem(std::shared_ptr<TItemDocumento> Item)
{
    TItemDocumento* item = Item.get();
    itens_.append(std::move(Item));
    ColPisCofins.Adicionar(std::make_unique<TPisCofins>(item));
    ColIcms.Adicionar(std::make_unique<TIcms>(item));
    auto ipi = std::make_unique<TIpi>(item);
    item->ipi_ = ipi.get();
    ColIpi.Adicionar(std::move(ipi));
    auto st = std::make_unique<TIcmsST>(item);
    item->icmsST_ = st.get();
    ColIcmsST.Adicionar(std::move(st));
    MudouSoma();
    Recalcular();
}

TItemDocumento* TDocumento::LocalizarItem(const TIdentificacaoProduto& Produto) const
{
    for (const auto& item : itens_)
        if (item->CodProd == Produto.CodProd && item->CodGrade == Produto.CodGrade)
            return item.get();
    return nullptr;
}

void TDocumento::CarregarCargaTributaria(const QString& CodEmpresa, TCustomConnection* Conexao)
{
    // Items of the same code and kind share one read.
    QHash<QPair<bool, int>, std::shared_ptr<const TRegistroCargatrib>> lidas;
    for (const auto& item : itens_) {
        const std::optional<int> codigo = item->CodigoCargaTributaria();
        if (!codigo)
            continue;
        // An NBS and an NCM can be the same number, so the key also tells services from goods.
        const QPair<bool, int> chave(item->TipoProd() == QLatin1String("S"), *codigo);
        auto lida = lidas.constFind(chave);
        if (lida == lidas.constEnd()) {
            item->CarregarCargaTributaria(CodEmpresa, Conexao);
            lidas.insert(chave, item->CargaTributaria);
        } else {
            item->CargaTributaria = *lida;
        }
    }
}

int TDocumento::TipoOperacao() const
{
    return TConverterTipos::TipoOperacaoCFOP(Nop.left(4));
}

void TDocumento::RemoverItem(const TIdentificacaoProduto& Produto)
{
    TItemDocumento* item = LocalizarItem(Produto);
    if (!item)
        return;
    // Someone may still hold the item after its removal; without this, a later SetVlrIPI would
    // write to an entry already destroyed below.
    item->ipi_ = nullptr;
    item->icmsST_ = nullptr;
    ColPisCofins.Remover(item);
    ColIcms.Remover(item);
    ColIpi.Remover(item);
    ColIcmsST.Remover(item);
    // Comes last, because the list may hold the final reference and the calls above still use the
    // item.
    itens_.removeIf([item](const std::shared_ptr<TItemDocumento>& i) { return i.get() == item; });
    MudouSoma();
}

void TDocumento::SetFrete(double Valor)
{
    frete_ = Valor;
    Recalcular();
}

void TDocumento::SetOutrasDespesas(double Valor)
{
    outrasDespesas_ = Valor;
    Recalcular();
}

// The discount feeds both caches, TotalDescontos in the sums and each item's whole discount in the
// recalculation. Freight and insurance enter no item sum, so their setters call Recalcular alone.
void TDocumento::SetDescontoVlr(double Valor)
{
    descontoVlr_ = Valor;
    MudouSoma();
    Recalcular();
}

void TDocumento::SetDescontoPerc(double Valor)
{
    descontoPerc_ = Valor;
    MudouSoma();
    Recalcular();
}

void TDocumento::SetSeguro(double Valor)
{
    seguro_ = Valor;
    Recalcular();
}

void TDocumento::SetTipoFrete(int Valor)
{
    tipoFrete_ = Valor;
    Recalcular();
}

const TDocumento::Somas& TDocumento::somas() const
{
    if (somas_)
        return *somas_;
    Somas s;
    for (const auto& item : itens_) {
        const double total = item->ValorTotal();
        s.TotalItens += total;
        if (item->AliqIcm() > 0)
            s.TotalICMS += total;
        if (item->EhServico()) {
            s.LiquidoServicos += item->ValorLiquido();
        } else {
            s.TotalProdutos += total;
            s.LiquidoProdutos += item->ValorLiquido();
        }
    }
    // The discounts need each item's share of the total found above.
    for (const auto& item : itens_) {
        // Worked out from the local total: item->Participacao() would call somas() again while
        // somas_ is still empty and recurse without end.
        const double participacao = s.TotalItens != 0 ? item->ValorTotal() / s.TotalItens : 0;
        s.TotalDescontos +=
            item->DescontoVlr() + descontoVlr_ * participacao + descontoPerc_ * item->ValorLiquido() / 100;
    }
    somas_ = s;
    return *somas_;
}

void TDocumento::CalcularIncidencias(const TIncidenciasPisCofins& Incidencias,
                                     const std::function<double(const TItemDocumento&)>& ShareDesconto)
{
    ValoresIncidentes& inc = incidencias_;
    inc = {};
    // Reset even with the discounts flag off, or the discount of an earlier run would keep
    // lowering the base.
    for (const auto& item : itens_)
        item->descontoTotal_ = 0;
    if (Incidencias.PisCofinsIncideFrete)
        inc.Frete = frete_;
    // Encargos is a plain public field, so a new value enters only when a recalculation runs.
    if (Incidencias.PisCofinsIncideEncargos)
        inc.Encargos = Encargos;
    if (Incidencias.PisCofinsIncideSeguro)
        inc.Seguro = seguro_;
    if (Incidencias.PisCofinsIncideOutrasDespesas)
        inc.OutrasDespesas = outrasDespesas_;
    if (Incidencias.PisCofinsIncideImpImportacao && InfoImportacaoNFE)
        inc.ImpImportacao = InfoImportacaoNFE->TotalVlrII();
    if (Incidencias.PisCofinsIncideDescontos)
        for (const auto& item : itens_) {
            const double liquido = item->ValorLiquido();
            // Gross total minus what is left after all discounts. Ten units at 10 with 1 off each
            // have a net of 90; 10% takes 9 and a quarter of a header discount of 20 takes 5,
            // leaving 76, so the whole discount is 24.
            item->descontoTotal_ = item->ValorTotal()
                                   - (liquido - descontoPerc_ * liquido / 100 - descontoVlr_ * ShareDesconto(*item));
        }
    // Summed from the entries, so amounts written straight to an entry count too.
    if (Incidencias.PisCofinsIncideIpi)
        inc.IPI = ColIpi.SomaValor();
    if (Incidencias.PisCofinsIncideIcmsst)
        inc.ICMSST = ColIcmsST.SomaValor();
}

}  // namespace documentoImpostos
