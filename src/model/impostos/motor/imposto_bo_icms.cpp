/*
 * Chooses the ICMS rate, base percentage, CST and CSOSN of an item and calculates from them its
 * base, value, FCP, deferral, relief and Simples Nacional credit, with the results kept in the
 * item's TICMS. CarregarAliquotaICMS comes first, because CalcularICMS, CalcularReducaoBaseICMS
 * and CalcularICMSDesonerado read the rate, base percentage and CST it leaves there. CalcularICMS
 * deals with the cases that end early, then builds the base step by step, and calls the DIFAL
 * methods of the same class before it sets the FCP. Rows that stay the same during a calculation
 * are read once into TCachesIcms and kept until LimparCachesIcms.
 */
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/difal/st_por_uf_dao.h"

#include "core/texto/rotinas_texto.h"

#include "access/sessao/sessao.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "core/validacoes/inscricao_estadual.h"
#include "model/impostos/difal/aliquota_fcp_dao.h"
#include "model/impostos/difal/equip_reducao_base_difal.h"
#include "model/impostos/difal/equip_reducao_base_difal_dao.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/ii.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/anp/produtoanp_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"

#include <QHash>
#include <QVariant>

#include <optional>
#include <type_traits>

// Rows that do not change during one calculation, read at their first use.
struct TImpostoBO::TCachesIcms {
    // The DIFAL methods keep their own copy of these rates, so a change to the table needs both
    // LimparCachesIcms and LimparCachesDifal.
    std::optional<TAliquotasFCP> AliquotasFCP;
    std::optional<QHash<int, double>> ReducoesEquipamento;
    // ADREMICMS by fuel code; no value when the code has no row.
    QHash<QString, std::optional<double>> AdRemCombustivel;
    std::optional<bool> DesoneradoOrgaoPublicoSemArredondamento;
    std::optional<bool> ConsiderarCSOSNPerfil;
};

namespace {

// Amounts count as positive only above this.
constexpr double kTolerancia = 0.001;

// The PARADIV key of the per-installation option: relieved ICMS of sales to
// public bodies (motive 8) kept unrounded. Off without a row.
const QString kDesoneradoOrgaoPublicoSemArredondamento =
    QStringLiteral("ICMS_DESONERADO_ORGAO_PUBLICO_SEM_ARREDONDAMENTO");

double R(double Valor) { return FArredonda(2, Valor); }
// Used for purchase returns whose operation asks for cut amounts: 109.998 becomes 109.99, where R
// gives 110.00.
double T(double Valor) { return FTruncaDecimais(2, Valor); }


// The two digits after the origin digit of an ICMS CST.
QString situacao(const QString& CST) { return CST.mid(1, 2); }

// A substring test that, like the lists it reads, finds nothing for an
// empty code.
bool ocorre(const QString& Codigo, const QString& Lista) { return !Codigo.isEmpty() && Lista.contains(Codigo); }

bool umDe(const QString& Codigo, std::initializer_list<const char*> Codigos)
{
    for (const char* c : Codigos)
        if (Codigo == QLatin1String(c))
            return true;
    return false;
}

// The prefix of an operation's failure before the failure itself.
[[noreturn]] void falhar(const QString& Prefixo, const std::exception& e)
{
    throw Exception(Prefixo + QStringLiteral("\rMotivo: ") + MensagemDe(e));
}

template <class T>
T& exigido(T* Valor, const char* Nome)
{
    // Failing here with the name of what is missing lets the callers work with references and
    // leave out null tests.
    if (!Valor)
        throw Exception(QStringLiteral("O cálculo de ICMS não tem %1.").arg(QLatin1String(Nome)));
    return *Valor;
}

TPedidoc& pedidoDe(const TItem& Item)
{
    TVenda* venda = Item.GetVenda();
    return exigido(venda ? venda->vCabecalho.get() : nullptr, "o pedido do item");
}

TCliente& clienteDe(const TItem& Item) { return exigido(pedidoDe(Item).GetCliente().get(), "o cliente do pedido"); }

TProduto& produtoDe(const TItem& Item) { return exigido(Item.GetProduto().get(), "o produto do item"); }

// The operation type the order carries (a loaded one has its code), else
// the engine's.
const TCdoperc& operacaoDoPedido(const TPedidoc& Pedido, const TCdoperc* DoCalculo)
{
    const TCdoperc* doPedido = Pedido.GetCdoperc().get();
    if (doPedido && !doPedido->GetCodoper().isEmpty())
        return *doPedido;
    return exigido(DoCalculo, "o tipo de operação");
}

TICMS& icmsDe(TItem& Item) { return *Item.GetImpostos()->GetICMS(); }

void exigirDetalhe(const TProduto& Produto)
{
    // The CSOSN fallback in CarregarAliquotaICMS reads the detail record without a test, so this
    // check has to run before it.
    if (!Produto.GetProdutodetalhe())
        throw Exception(QStringLiteral("O cadastro do produto ") + Produto.GetCodprod() + QStringLiteral(" - ")
                        + Produto.GetDescricao() + QStringLiteral(" ")
                        + QStringLiteral("encontra-se desatualizado. Acesse o cadastro ")
                        + QStringLiteral("deste produto, atualize suas informações e salve."));
}

// One of the product's ICMS rate sets: the four regions, the customer-kind
// set and the segment set.
enum class TConjunto { Regiao00, Regiao01, Regiao02, Regiao03, Diversos, Diversos2 };

struct TValoresConjunto {
    double Aliquota;
    // The percentage of the value that is taxed: 100 means no reduction, 61.11 leaves 38.89
    // untaxed.
    double BasePerc;
    QString CST;
    QString Mensagem;
    int Motivo;
};

TValoresConjunto valoresDe(const TProduto& P, TConjunto Conjunto)
{
    switch (Conjunto) {
    case TConjunto::Regiao00:
        return {P.GetAliqicmsreg00(), P.GetBaseicmsreg00(), P.GetCodtribut00(), P.GetMensagem00(),
                P.GetMotivoDesoneracao00()};
    case TConjunto::Regiao01:
        return {P.GetAliqicmsreg01(), P.GetBaseicmsreg01(), P.GetCodtribut01(), P.GetMensagem01(),
                P.GetMotivoDesoneracao01()};
    case TConjunto::Regiao02:
        return {P.GetAliqicmsreg02(), P.GetBaseicmsreg02(), P.GetCodtribut02(), P.GetMensagem02(),
                P.GetMotivoDesoneracao02()};
    case TConjunto::Regiao03:
        return {P.GetAliqicmsreg03(), P.GetBaseicmsreg03(), P.GetCodtribut03(), P.GetMensagem03(),
                P.GetMotivoDesoneracao03()};
    case TConjunto::Diversos:
        return {P.GetAliqicmsdiversos(), P.GetBaseicmsdiversos(), P.GetCodtributdiversos(), P.GetMensagemdiversos(),
                P.GetMotivoDesoneracaoDiversos()};
    case TConjunto::Diversos2:
        break;
    }
    return {P.GetAliqicmsdiversos2(), P.GetBaseicmsdiversos2(), P.GetCodtributdiversos2(), P.GetMensagemdiversos2(),
            P.GetMotivoDesoneracaoDiversos2()};
}

// The engine's current profile, whether the engine owns it or only points
// at it.
template <class P>
const TPerfilimposto* perfilDe(const P& Perfil)
{
    if constexpr (std::is_pointer_v<P>)
        return Perfil;
    else
        return Perfil.get();
}

// The per-state rows of the loaded profile's taxation.
QList<TPerfilimposto_tributacao_uf*> linhasPorEstado(const TPerfilimposto* Perfil)
{
    if (!Perfil || !Perfil->GetTributacoesUF())
        return {};
    return Perfil->GetTributacoesUF()->Itens();
}

// Differs from ultimaLinha when a state has two rows. The rate choice takes the first one; the FCP
// fallback of CalcularICMS and the motive of relief take the last.
TPerfilimposto_tributacao_uf* primeiraLinha(const TPerfilimposto* Perfil, const QString& UF)
{
    for (TPerfilimposto_tributacao_uf* l : linhasPorEstado(Perfil))
        if (l->GetUf() == UF)
            return l;
    return nullptr;
}

TPerfilimposto_tributacao_uf* ultimaLinha(const TPerfilimposto* Perfil, const QString& UF)
{
    TPerfilimposto_tributacao_uf* achada = nullptr;
    for (TPerfilimposto_tributacao_uf* l : linhasPorEstado(Perfil))
        if (l->GetUf() == UF)
            achada = l;
    return achada;
}

// The value relief, reduction and the own ICMS start from: the net total when
// the discount reduces the ICMS base (PARANF or the customer's state), else
// the gross total.
double valorInicial(TItem& Item, const TParanf& Paranf, const TEstados& EstadoCliente)
{
    return MarcaSim(Paranf.GetDescabateicms()) || EstadoCliente.DescAbateIcms ? Item.GetTotalLiquido()
                                                                          : Item.GetTotalBruto();
}

}  // namespace

TImpostoBO::TCachesIcms& TImpostoBO::CachesIcms()
{
    if (!cachesIcms_)
        cachesIcms_ = std::make_shared<TCachesIcms>();
    return *cachesIcms_;
}

void TImpostoBO::LimparCachesIcms()
{
    cachesIcms_.reset();
}

// Returns false, with Base at 0, when the product has no guideline price. Otherwise the base is
// price times quantity times the number formed by the digits in the unit: a price of 2.50, a
// quantity of 3 and the unit CX12 give 2.50 * 3 * 12 = 90. A unit without digits counts as 1.
bool TImpostoBO::BasePautaFiscal(const TItem& Item, double& Base)
{
    Base = 0;
    const TProduto* produto = Item.GetProduto().get();
    const TProdutodetalhe* detalhe = produto ? produto->GetProdutodetalhe() : nullptr;
    if (!detalhe || detalhe->GetVlrpautafiscal() <= kTolerancia)
        return false;
    QString digitos;
    for (QChar c : Item.GetUnidade())
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    int multiplicador = 1;
    if (!digitos.isEmpty()) {
        bool ok = false;
        multiplicador = digitos.toInt(&ok);
        // The string holds nothing but digits, so the conversion fails when the number is too
        // large for an int.
        if (!ok)
            throw Exception(QStringLiteral("'%1' não é um número inteiro válido.").arg(digitos));
    }
    Base = detalhe->GetVlrpautafiscal() * Item.GetQuantidade() * multiplicador;
    return true;
}

// ---- rates of an item --------------------------------------------------------

namespace {

// The FCP rules of the rate choice without a profile. F and FST are asked
// for only when a rule takes them.
enum class TRegraFCP { ConsumidorFinal, PorTipoCliente, Zerar };

}  // namespace

// Sets rate, base percentage, CST, CSOSN and FCP rates, and leaves as soon as they are settled.
// With a profile the row of the right state decides; without one, one of the product's rate sets
// does, or the rate of the destination state when no set fits. The amounts are left to
// CalcularICMS.
void TImpostoBO::CarregarAliquotaICMS(TItem& Item)
{
    try {
        TPedidoc& pedido = pedidoDe(Item);
        TCliente& cliente = clienteDe(Item);
        TProduto& produto = produtoDe(Item);
        TICMS& icms = icmsDe(Item);
        TFiliais& filial = exigido(Filial.get(), "a filial");
        const TParacad& paracad = exigido(Paracad.get(), "os parâmetros de cadastro");

        if (!Cdoperc || Cdoperc->GetCodoper().isEmpty()) {
            TCdopercDaoImpl dao(Conexao);
            std::unique_ptr<TCdoperc> lido = dao.BuscaPorCodigo(pedido.GetCodoper());
            if (!lido)
                throw Exception(QStringLiteral("O tipo de operação %1 não está cadastrado.").arg(pedido.GetCodoper()));
            // The type read here stays in the engine, so later methods that rely on Cdoperc find
            // it.
            Cdoperc = std::move(lido);
        }
        const TCdoperc& operacao = *Cdoperc;
        const bool devCompra = MarcaSim(operacao.GetDevcmp());

        // The early returns below count on these zeros: an operation that stops there is left with
        // no rate.
        icms.SetAliquota(0);
        icms.SetBasePerc(0);

        const QString ufCliente = cliente.GetEstado();
        const QString ufFilial = filial.GetEstado();
        // The delivery state, when there is one, is what the region lists are asked about, while
        // FCP rates and mesmoEstado still go by the customer's state.
        const TEstados* destino = EstadoEntrega ? EstadoEntrega : EstadoCliente;
        const bool consumidorFinal = cliente.GetTipocliente() == QLatin1String("0");

        auto aliquotaFCP = [&] { return AliquotaFCPProduto(produto.GetCodprod(), ufCliente); };
        // The FCP ST rate of the ST-by-state register, read only for a CST
        // "010" item.
        auto aliquotaFCPST = [&] { return TSTPorUFDao(Conexao).RetornarAliquotaFCP(produto.GetCodprod(), ufCliente); };

        auto diferimento = [&] {
            // CST 51 means deferral. The CST has to be final before this runs, and it is compared
            // without its origin digit.
            if (situacao(icms.GetCST()) == QLatin1String("51"))
                icms.SetPercDiferimento(produto.GetPercPadraoDiferimento());
        };
        auto zerarFCPST = [&] {
            if (!devCompra)
                icms.GetFCPST()->SetAliquota(0);
        };
        // Takes a function instead of a number so that the register is read just for a CST of 010.
        auto fcpSTDoCST = [&](auto Aliquota) {
            if (icms.GetCST() == QLatin1String("010"))
                icms.GetFCPST()->SetAliquota(Aliquota());
            else
                zerarFCPST();
        };
        // Reads the rate and CST of the item, so both must be set first. ConsumidorFinal leaves
        // the FCP rates of other customers alone, and PorTipoCliente gives a final consumer the
        // FCP and anyone else the FCP ST.
        auto aplicarFCP = [&](TRegraFCP Regra) {
            switch (Regra) {
            case TRegraFCP::ConsumidorFinal:
                if (consumidorFinal) {
                    icms.GetFCP()->SetAliquota(icms.GetAliquota() > 0 ? aliquotaFCP() : 0);
                    fcpSTDoCST(aliquotaFCPST);
                }
                break;
            case TRegraFCP::PorTipoCliente:
                if (consumidorFinal)
                    icms.GetFCP()->SetAliquota(icms.GetAliquota() > 0 ? aliquotaFCP() : 0);
                else
                    fcpSTDoCST(aliquotaFCPST);
                break;
            case TRegraFCP::Zerar:
                icms.GetFCP()->SetAliquota(0);
                zerarFCPST();
                break;
            }
        };
        // Serves product codes that begin with P: the default rate on the full base, with no FCP.
        auto aliquotaPadrao = [&] {
            icms.SetAliquota(paracad.GetIcmspadrao());
            icms.SetBasePerc(100);
            icms.SetCST(QStringLiteral("000"));
            icms.GetFCP()->SetAliquota(0);
            icms.GetFCPST()->SetAliquota(0);
        };
        auto isencaoSimples = [&] {
            // With false, a CSOSN 900 item can be exempted here; CalcularICMS passes true, which
            // keeps that item taxable.
            if (IsentoPeloSimplesNacional(Item, false)) {
                icms.SetAliquota(0);
                icms.SetBasePerc(0);
                icms.SetCST(QStringLiteral("041"));
                icms.GetFCP()->SetAliquota(0);
                icms.GetFCPST()->SetAliquota(0);
            }
        };
        auto stNaoContribuinte = [&] {
            if (GeraICMSSTNaoContribuinte(Item)) {
                // Keeps the origin digit and changes the situation to taxed with substitution: 000
                // becomes 010 and 100 becomes 110. The CFOP is set again afterwards, since it has
                // to go with the new CST.
                icms.SetCST(icms.GetCST().left(1) + QStringLiteral("10"));
                DefinirCFOP(Item);
            }
        };
        auto semLinhaDoPerfil = [&] {
            // The exemption runs first; the other way round it could overwrite the substitution
            // CST with 041.
            isencaoSimples();
            stNaoContribuinte();
        };
        // The CSOSN of a profile row, else of the CSOSN rules, else of the
        // product.
        auto csosnDoPerfil = [&](const TPerfilimposto_tributacao_uf& Linha) {
            if (ConsiderarCSOSNPerfilDoCalculo() && !Linha.GetCsosn().trimmed().isEmpty()) {
                icms.SetCSOSN(Linha.GetCsosn());
                return;
            }
            QString texto;
            MontaMensagemCSOSN(Item, texto);
            if (!texto.trimmed().isEmpty())
                icms.SetCSOSN(texto);
            else if (!Linha.GetCsosn().trimmed().isEmpty())
                icms.SetCSOSN(Linha.GetCsosn().trimmed());
            else
                icms.SetCSOSN(produto.GetProdutodetalhe()->GetCodcsosn());
        };

        if (UsaPerfil) {
            icms.SetMensagemTrib(QString());
            exigirDetalhe(produto);
            // With a profile, an operation without ICMS stops here only when
            // GetFaturamentoEntregaFutura is 2. Otherwise the rates are still loaded, and
            // CalcularICMS sets base and value to zero.
            if (!MarcaSim(operacao.GetIcms()) && operacao.GetFaturamentoEntregaFutura() == 2)
                return;
            if (produto.GetCodprod().startsWith(QLatin1Char('P'))) {
                aliquotaPadrao();
                return;
            }
            const QString codOper = pedido.GetCodoper();
            const TPerfilimposto_tributacao_uf* linha = nullptr;
            // The branch's state is passed as a list of one, so this asks whether the goods stay
            // in that state.
            if (EstadoNaLista(destino, ufFilial)) {
                linha = primeiraLinha(perfilDe(PerfilImposto), ufFilial);
                if (!linha) {
                    semLinhaDoPerfil();
                    return;
                }
                icms.SetCST(linha->GetCst());
                // When PrioridadeSimplesNacional returns true its codes are final, and rate and
                // base percentage stay at the zeros set at the start. When it returns false the
                // row's rate is still taken below.
                if (UsaPerfilImposto(Item) && pedido.GetTipopedidoimportado() != QLatin1String("56")
                    && operacao.GetImprimenf() != QLatin1String("N") && operacao.GetDevvenda() == QLatin1String("N")) {
                    // A Simples Nacional branch of a state that gives the
                    // profile priority takes its codes from the branch's own
                    // profile row.
                    if (PrioridadeSimplesNacional(Item, codOper))
                        return;
                } else {
                    csosnDoPerfil(*linha);
                    // A row may hold no CST for a branch that works with CSOSN; 041, untaxed, then
                    // fills the gap.
                    if (icms.GetCST().isEmpty()
                        && (MarcaSim(filial.GetRegimetributario()) || produto.GetTipoprod() == QLatin1String("S")))
                        icms.SetCST(QStringLiteral("041"));
                }
                icms.SetAliquota(linha->GetAliqicms());
                icms.SetBasePerc(linha->GetBaseicms());
                // Inside the state the FCP rates apply to a final consumer; outside it, further
                // down, the row's FCP rate is taken for any customer.
                if (consumidorFinal) {
                    icms.GetFCP()->SetAliquota(icms.GetAliquota() > 0 ? linha->GetAliqfcp() : 0);
                    fcpSTDoCST([&] { return linha->GetAliqfcpst(); });
                }
                diferimento();
                return;
            }
            linha = primeiraLinha(perfilDe(PerfilImposto), ufCliente);
            if (!linha) {
                semLinhaDoPerfil();
                return;
            }
            icms.SetCST(linha->GetCst());
            if (icms.GetCST().isEmpty()
                && (MarcaSim(filial.GetRegimetributario()) || produto.GetTipoprod() == QLatin1String("S")))
                icms.SetCST(QStringLiteral("041"));
            csosnDoPerfil(*linha);
            icms.SetAliquota(linha->GetAliqicms());
            icms.SetBasePerc(linha->GetBaseicms());
            icms.GetFCP()->SetAliquota(linha->GetAliqfcp());
            if (!devCompra)
                icms.GetFCPST()->SetAliquota(linha->GetAliqfcpst());
            diferimento();
            return;
        }

        // The CST of set 00 is the starting one; it stands when the operation has no ICMS, and may
        // stand when no set is chosen below.
        icms.SetCST(produto.GetCodtribut00());
        icms.SetMensagemTrib(QString());
        exigirDetalhe(produto);
        QString textoCSOSN;
        MontaMensagemCSOSN(Item, textoCSOSN);
        icms.SetCSOSN(!textoCSOSN.trimmed().isEmpty() ? textoCSOSN : produto.GetProdutodetalhe()->GetCodcsosn());
        if (!MarcaSim(operacao.GetIcms()))
            return;
        if (produto.GetCodprod().startsWith(QLatin1Char('P'))) {
            aliquotaPadrao();
            return;
        }

        const TParafat& parafat = exigido(Parafat.get(), "os parâmetros de faturamento");
        const bool mesmoEstado = ufFilial == ufCliente;
        const bool pessoaFisica = cliente.GetPessoa_fj() == QLatin1String("F");
        const bool tipoDiversos = ocorre(cliente.GetTipocliente(), produto.GetTipodiversos());
        const bool temConjunto03 = !produto.GetCodtribut03().isEmpty();

        // The first test that fits wins, so their order is part of the rule. A customer of the
        // product's segment in a listed region gets Diversos2, not Regiao01, because the segment
        // is tested before the regions. The second part of the pair says how the FCP rates follow.
        // RetornaMotivoDesoneracao has its own chain over the same sets, so look at it when this
        // one changes.
        std::optional<std::pair<TConjunto, TRegraFCP>> caso;
        if (!MarcaSim(paracad.GetIcmsporregiao()))
            caso = {TConjunto::Regiao00, TRegraFCP::ConsumidorFinal};
        else if (mesmoEstado && MarcaSim(parafat.GetTribunicaregiao00()))
            caso = {TConjunto::Regiao00, TRegraFCP::PorTipoCliente};
        else if (paracad.GetICMSPFForaUFProdSTEnt() == 1 && pessoaFisica && MarcaSim(produto.GetSubstrib()) && temConjunto03
                 && !tipoDiversos && !mesmoEstado)
            caso = {TConjunto::Regiao03, TRegraFCP::ConsumidorFinal};
        else if (!produto.GetSegmentoicmdiversos().isEmpty() && !cliente.GetCodsegmento().isEmpty()
                 && produto.GetSegmentoicmdiversos() == cliente.GetCodsegmento())
            caso = {TConjunto::Diversos2, TRegraFCP::Zerar};
        else if (pessoaFisica && !tipoDiversos && temConjunto03 && mesmoEstado)
            caso = {TConjunto::Regiao03, TRegraFCP::ConsumidorFinal};
        else if (mesmoEstado && tipoDiversos)
            caso = {TConjunto::Diversos, TRegraFCP::Zerar};
        else if (mesmoEstado)
            caso = {TConjunto::Regiao00, TRegraFCP::Zerar};
        else if (EstadoNaLista(destino, parafat.GetRegiao01()))
            caso = {TConjunto::Regiao01, TRegraFCP::ConsumidorFinal};
        else if (EstadoNaLista(destino, parafat.GetRegiao02()))
            caso = {TConjunto::Regiao02, TRegraFCP::ConsumidorFinal};

        if (caso) {
            const TValoresConjunto valores = valoresDe(produto, caso->first);
            icms.SetAliquota(valores.Aliquota);
            icms.SetBasePerc(valores.BasePerc);
            icms.SetCST(valores.CST);
            icms.SetMensagemTrib(valores.Mensagem);
            // Has to follow the rate and CST set above, as does the deferral, because these are
            // read back from the item.
            aplicarFCP(caso->second);
            diferimento();
            return;
        }
        // Another state outside both region lists: its own rate applies to the full base, and the
        // CST of set 00 stands unless one of the next two steps changes it.
        icms.SetAliquota(exigido(destino, "o estado de destino").GetAliqicm());
        icms.SetBasePerc(100);
        isencaoSimples();
        stNaoContribuinte();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao retornar alíquota de ICMS.\r\r") + MensagemDe(e));
    }
}

// Takes codes from the first row of the profile of the logged-in branch. True, given for CSOSN
// 0201 and 0202, tells CarregarAliquotaICMS to stop; false lets it go on, though CSOSN and CST may
// have been filled by then. Codes the item already has are kept, since seVazio fills empty ones.
bool TImpostoBO::PrioridadeSimplesNacional(TItem& Item, const QString& CodOper)
{
    TICMS& icms = icmsDe(Item);
    const QString ufFilial = Filial->GetEstado();
    TFiliais* logada = TSessao::get()->RetornaFilial();
    const QString codLogada = logada->GetCodempresa();
    const QString ufLogada = logada->GetEstado();
    const QString codProd = produtoDe(Item).GetCodprod();
    auto seVazio = [](const QString& Atual, const QString& Novo) { return Atual.isEmpty() ? Novo : Atual; };

    TPerfilImpostoController* perfis = TPerfilImpostoController::getInstancia();
    std::unique_ptr<TPerfilimposto> perfil = perfis->RetornaPerfilImposto(codProd, codLogada, CodOper, {}, {});
    const QList<TPerfilimposto_tributacao_uf*> linhas = linhasPorEstado(perfil.get());
    if (linhas.isEmpty())
        return false;
    const TPerfilimposto_tributacao_uf& r = *linhas.first();
    if (r.GetUf() != ufFilial)
        return false;
    const QString csosn = r.GetCsosn();
    if (umDe(csosn, {"0101", "0102"})) {
        QString operacaoST;
        RetornaOperacaoST(codProd, ufLogada, operacaoST, codLogada);
        std::unique_ptr<TPerfilimposto> perfilST =
            perfis->RetornaPerfilImpostoST(codProd, codLogada, operacaoST, {}, {});
        const QList<TPerfilimposto_tributacao_uf*> linhasST = linhasPorEstado(perfilST.get());
        if (linhasST.isEmpty()) {
            icms.SetCSOSN(seVazio(icms.GetCSOSN(), QStringLiteral("0202")));
            return false;
        }
        for (const TPerfilimposto_tributacao_uf* l : linhasST)
            if (l->GetUf() == ufLogada && umDe(l->GetCsosn(), {"0201", "0202"})) {
                // The first fitting row fills the code; for later ones it is no longer empty, so
                // they change nothing.
                icms.SetCSOSN(seVazio(icms.GetCSOSN(), l->GetCsosn()));
                icms.SetCST(seVazio(icms.GetCST(), QStringLiteral("060")));
            }
        return false;
    }
    if (csosn == QLatin1String("0500")) {
        icms.SetCSOSN(seVazio(icms.GetCSOSN(), csosn));
        icms.SetCST(seVazio(icms.GetCST(), QStringLiteral("041")));
        return false;
    }
    if (umDe(csosn, {"0201", "0202"})) {
        icms.SetCSOSN(seVazio(icms.GetCSOSN(), csosn));
        icms.SetCST(seVazio(icms.GetCST(), QStringLiteral("060")));
        return true;
    }
    return false;
}

// True means that a Simples Nacional branch charges no ICMS of its own on this item. Regime code
// 2, adjustment notes, purchase returns, an empty CST and the situations 30, 60 and 61 rule that
// out, and so do foreign operations and return CFOPs. Cdoperc and the sale must be present; both
// callers have checked them before they come here.
bool TImpostoBO::IsentoPeloSimplesNacional(TItem& Item, bool ConsideraCSOSN900)
{
    TICMS& icms = icmsDe(Item);
    const QString cst = icms.GetCST();
    if (!MarcaSim(exigido(Filial.get(), "a filial").GetRegimetributario())
        || exigido(Paranfe.get(), "os parâmetros de NF-e").GetCodregtribut() == QLatin1String("2")
        || Cdoperc->GetNfeajuste() == QLatin1String("1") || MarcaSim(Cdoperc->GetDevcmp()) || cst.isEmpty()
        || umDe(situacao(cst), {"30", "60", "61"}))
        return false;
    // The code is read after its origin digit: 0900 gives 900. This situation can carry ICMS, so
    // CalcularICMS asks for it to be spared.
    if (ConsideraCSOSN900 && icms.GetCSOSN().mid(1, 3) == QLatin1String("900"))
        return false;
    return !EhOperacaoExterior(*Item.GetVenda()) && !EhOperacaoRetornoCFOP(Cdoperc.get());
}

double TImpostoBO::AliquotaFCPProduto(const QString& CodProd, const QString& UF)
{
    TCachesIcms& caches = CachesIcms();
    if (!caches.AliquotasFCP)
        caches.AliquotasFCP = TAliquotaFCPDao(Conexao).RetornarTodas();
    return caches.AliquotasFCP->Aliquota(CodProd, UF);
}

bool TImpostoBO::ConsiderarCSOSNPerfilDoCalculo()
{
    TCachesIcms& caches = CachesIcms();
    if (!caches.ConsiderarCSOSNPerfil)
        caches.ConsiderarCSOSNPerfil = TPerfilImpostoController::getInstancia()->ConsiderarCSOSNPerfil();
    return *caches.ConsiderarCSOSNPerfil;
}

double TImpostoBO::RetornaAliquotaUF(const QString& UF)
{
    TAliquotaFCPDao dao(Conexao);
    QVariant valor;
    dao.RetornarCampo(TCondicaoSQL(QStringLiteral("UF = :UF"), {{QStringLiteral("UF"), UF}}),
                      QStringLiteral("ALIQUOTA"), valor, 0.0);
    return valor.toDouble();
}

double TImpostoBO::RetornaAliquotaInterestadual(TItem& Item)
{
    const TProduto* produto = Item.GetProduto().get();
    if (!produto)
        return 0;
    if (produto->GetTipoprod() == QLatin1String("I"))
        return 4;
    return RetornaAliquotaInterestadualRegioes(exigido(Filial.get(), "a filial").GetEstado(),
                                               clienteDe(Item).GetEstado());
}

// Gives 7 from the south or south-east to the other regions and 12 for the rest. ES lies in the
// south-east but counts with the other regions on both sides: SP to BA and SP to ES give 7, while
// BA to SP, SP to RJ and ES to BA give 12.
double TImpostoBO::RetornaAliquotaInterestadualRegioes(const QString& UFOrigem, const QString& UFDestino)
{
    // Regions: 0 south (also any unknown code), 1 south-east, 2 north,
    // 3 north-east, 4 centre-west.
    auto ehES = [](const QString& UF) { return UF.compare(QLatin1String("ES"), Qt::CaseInsensitive) == 0; };
    const int origem = TRegioesUtil::RetornaRegiao(UFOrigem);
    const int destino = TRegioesUtil::RetornaRegiao(UFDestino);
    const bool origemSulSudeste = origem <= 1 && !ehES(UFOrigem);
    const bool destinoNorteNordesteCentroOeste = destino >= 2 || ehES(UFDestino);
    return origemSulSudeste && destinoNorteNordesteCentroOeste ? 7 : 12;
}

// ---- calculation -------------------------------------------------------------

void TImpostoBO::CalcularICMS(TItem& Item)
{
    // The order of the steps matters. Cases without ordinary ICMS leave first; then come the base
    // and value, the destination base, the freight, the deferral, the DIFAL base and the FCP,
    // working on what the steps before them left in the TICMS.
    try {
        TPedidoc& pedido = pedidoDe(Item);
        TCliente& cliente = clienteDe(Item);
        TProduto& produto = produtoDe(Item);
        TImposto& impostos = *Item.GetImpostos();
        TICMS& icms = *impostos.GetICMS();
        const TCdoperc& operacao = exigido(Cdoperc.get(), "o tipo de operação");
        const TEstados& estadoCliente = exigido(EstadoCliente, "o estado do cliente");
        const TEstados& estadoFilial = exigido(EstadoFilial, "o estado da filial");
        const TParanf& paranf = exigido(Paranf.get(), "os parâmetros de nota fiscal");
        const TParatlm& paratlm = exigido(Paratlm.get(), "os parâmetros de telemarketing");

        const bool perfilAlteraUFDest = UsaPerfil && PerfilImposto && PerfilImposto->GetTributacao()
                                        && PerfilImposto->GetTributacao()->GetAlteraValorTagICMSUFDest();
        const double aliqUfDest = perfilAlteraUFDest ? icms.GetAliquota() : estadoCliente.GetAliqicm();
        // Set before the early returns because CalcularDIFAL needs the destination rate even for a
        // CST 60 item, which leaves further down.
        icms.SetAliqIcmsUfDest(aliqUfDest);

        double reducaoEquipamento = 0;
        // Both states have to use the agreement; with one alone the reduction stays at 0.
        const bool aplicaReducao = estadoFilial.UsaConvenioICMS5291 == 1 && estadoCliente.UsaConvenioICMS5291 == 1;
        if (aplicaReducao)
            reducaoEquipamento = PercentualReducaoEquipamento(produto.GetTipoEqpReducaoBaseDifal());

        auto zerarFCP = [](TFCP& FCP) {
            FCP.SetBase(0);
            FCP.SetAliquota(0);
            FCP.SetValor(0);
        };

        if (IsentoPeloSimplesNacional(Item, true)) {
            icms.SetAliquota(0);
            icms.SetBasePerc(0);
            icms.SetBase(0);
            icms.SetValor(0);
            icms.SetCST(QStringLiteral("041"));
            icms.SetMensagemTrib(QString());
            zerarFCP(*icms.GetFCP());
            zerarFCP(*icms.GetFCPST());
            return;
        }
        // These items keep their CST, and the FCP ST is left alone, because situations 30 and 60
        // both involve substitution. A purchase return keeps its FCP too.
        if (!icms.GetCST().isEmpty() && umDe(situacao(icms.GetCST()), {"30", "60"})) {
            icms.SetAliquota(0);
            icms.SetBasePerc(0);
            icms.SetBase(0);
            icms.SetValor(0);
            icms.SetMensagemTrib(QString());
            if (!MarcaSim(operacao.GetDevcmp()))
                zerarFCP(*icms.GetFCP());
            return;
        }
        if (CalcularICMSMonofasico(Item))
            return;
        if (!MarcaSim(operacao.GetIcms())) {
            // An operation without ICMS has no ICMS base or value, whatever
            // an earlier run of this item left.
            icms.SetBase(0);
            icms.SetValor(0);
            CalcularExclusaoICMSBasePisCofins(Item);
            return;
        }
        if (MarcaSim(operacao.GetDevvenda()))
            OperacoesOrigem = RetornaOperacoesOrigem(Item);

        double pauta = 0;
        const bool ehPauta = BasePautaFiscal(Item, pauta);
        const double aliquota = icms.GetAliquota();
        const double basePerc = icms.GetBasePerc();
        const bool truncar = MarcaSim(operacao.GetDevcmp()) && operacao.GetTruncaValoresDevCompra() == 1;

        if (ehPauta) {
            icms.SetBase(R(basePerc / 100 * pauta));
            icms.SetValor(truncar ? T(aliquota / 100 * pauta) : R(aliquota / 100 * pauta));
        } else {
            const double v0 = valorInicial(Item, paranf, estadoCliente);
            // Has to use the same test as valorInicial, because the discount below may come off
            // only when v0 is the net total.
            const bool v0Liquido = MarcaSim(paranf.GetDescabateicms()) || estadoCliente.DescAbateIcms;
            const int modoImportacao = paranf.GetCalcbaseicmsimportacao();
            // Whether the document is an import is asked only where the
            // answer changes the base.
            std::optional<bool> exterior;
            auto ehExterior = [&] {
                if (!exterior)
                    exterior = EhOperacaoExterior(*Item.GetVenda());
                return *exterior;
            };
            auto modo = [&](std::initializer_list<int> Modos) {
                return std::find(Modos.begin(), Modos.end(), modoImportacao) != Modos.end();
            };
            TII& ii = *impostos.GetII();

            // The steps add to the sum so far, and some import modes divide it near the end, so an
            // amount added after a division would not be raised by it.
            double base = v0;
            // A complementary import note starts from a base that contains its own ICMS: with 800,
            // an IPI of 20, a rate of 18 and 100 percent, 820 / 0.82 = 1000.
            if (operacao.GetTpoperacao() == QLatin1String("D") && operacao.GetNotaComplementoImportacao() == 1)
                base = (basePerc / 100) / ((100 - aliquota) / 100) * (impostos.GetIPI()->GetValor() + base);
            if (MarcaSim(operacao.GetIpisemprebaseicm()) || ehExterior())
                base += impostos.GetIPI()->GetValor();
            if (pedido.GetTipofrete() != QLatin1String("3")
                && (MarcaSim(operacao.GetFreteincideicms()) || (modo({1}) && ehExterior()))) {
                base += Item.GetFreteRateado();
                base += ii.GetAFRMM();
            }
            if (MarcaSim(operacao.GetOutrasdespesastributadas()) || (modo({1, 10}) && ehExterior()))
                base += Item.GetOutrasDespRateado();
            if ((!MarcaSim(operacao.GetIcmsbasereduzida()) || basePerc >= 100) && v0Liquido)
                base -= Item.GetDescontoRateado();
            if (MarcaSim(operacao.GetSeguroincideicms()))
                base += Item.GetSeguroRateado();
            // Modes outside this list add nothing more for an import. Some numbers occur in
            // several tests below, so a mode is the sum of the steps that name it: mode 3 adds PIS
            // and COFINS, then II, and then divides.
            if (modo({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) && ehExterior()) {
                if (modo({3, 4, 6}))
                    base += impostos.GetPIS()->GetValor() + impostos.GetCOFINS()->GetValor();
                if (modo({5}))
                    base += ii.GetValor();
                if (modo({6, 12})) {
                    base += ii.GetValor();
                    base += ii.GetDespAdu();
                    // Raises the sum so that it contains its own ICMS: 820 at 18 percent becomes
                    // 1000, and 18 percent of that is the missing 180. The rate has to be below
                    // 100.
                    base = base / (1 - aliquota / 100);
                }
                if (modo({10}))
                    base += ii.GetValor();
                // Mode 7 drops what was added so far and goes back to the net total.
                if (modo({7}))
                    base = Item.GetTotalLiquido();
                if (modo({8, 9, 11}))
                    base += Item.GetOutrasDespRateado();
                if (modo({1, 3, 4, 8, 9, 11})) {
                    if (!modo({9}))
                        base += ii.GetValor();
                    // Insurance was added further up when the operation taxes it; adding it
                    // otherwise makes it count once in both cases.
                    if (MarcaSim(operacao.GetSeguroincideicms()))
                        base = base / (1 - aliquota / 100);
                    else
                        base = (base + Item.GetSeguroRateado()) / (1 - aliquota / 100);
                }
            }
            // Rounded before the percentage is applied and again after it. With 1000, 61.11
            // percent and a rate of 18, the base is 611.10 and the value 109.998, which gives
            // 110.00 rounded or 109.99 cut.
            base = R(base);
            icms.SetBase(R(basePerc / 100 * base));
            icms.SetValor(truncar ? T(aliquota / 100 * icms.GetBase()) : R(aliquota / 100 * icms.GetBase()));
        }
        // The base of the own ICMS or, for a guideline item, its fixed base.
        auto baseOuPauta = [&] { return ehPauta ? pauta : icms.GetBase(); };

        // A sales return of this type that brings a destination base is spared the two general
        // assignments of it, here and after the DIFAL step.
        const bool retornoComBaseDestino = icms.GetBaseDest() > 0 && MarcaSim(operacao.GetDevvenda())
                                           && pedido.GetTipopedidodevolucao() == QLatin1String("51");
        if (!retornoComBaseDestino) {
            icms.SetBaseDest(R(baseOuPauta()));
            // Scales the base so that the destination rate yields the reduced percentage: 9 over
            // 18 on 1000 gives 500, and 18 percent of 500 equals 9 percent of 1000.
            if (aliqUfDest > 0 && reducaoEquipamento > 0)
                icms.SetBaseDest(R(reducaoEquipamento / aliqUfDest * baseOuPauta()));
        }

        // Taxes goods and freight at separate rates and replaces the base and value found above.
        // With goods of 1000 at 12 percent, freight of 100 at 18 and the full base, the base is
        // 1100 and the value 120 + 18 = 138.
        auto icmsDoFrete = [&](double AliquotaFrete) {
            const double bruto = Item.GetTotalBruto();
            icms.SetBase(ehPauta ? pauta : basePerc * (bruto + Item.GetFreteRateado()) / 100);
            const double valor = aliquota * (basePerc * bruto / 100) / 100;
            icms.SetFrete(R(basePerc * Item.GetFreteRateado() / 100 * AliquotaFrete / 100));
            icms.SetValor(R(icms.GetFrete() + valor));
        };
        if (MarcaSim(paratlm.GetIcmsfretemaioraliquota()) && MarcaSim(operacao.GetFreteincideicms()))
            icmsDoFrete(RetornaMaiorAliquotaICMS(Item));
        // With both options on, this second run wins, because it starts again from the item's
        // totals and not from the first result.
        if (MarcaSim(paratlm.GetIcmsfreteestado()) && MarcaSim(operacao.GetFreteincideicms()))
            icmsDoFrete(estadoCliente.GetAliqicm());

        // Deferral takes its share of the value found so far: 33.33 percent of 180 is 59.99, which
        // leaves 120.01. Without it the deferred amount is set to 0, so none is left from an
        // earlier run.
        if (icms.GetValor() > kTolerancia && icms.GetPercDiferimento() > 0.0001) {
            icms.SetVlrICMSDiferido(R(icms.GetValor() * icms.GetPercDiferimento() / 100));
            icms.SetValor(icms.GetValor() - icms.GetVlrICMSDiferido());
        } else {
            icms.SetVlrICMSDiferido(0);
        }

        if (VerificaIsencaoDIFAL(Item)) {
            const double baseDifal = CalcularBaseDIFAL(Item, true, false);
            // The formula's base is taken when it is larger by more than the tolerance, so
            // rounding noise does not trigger a new value. Base, value and destination base then
            // change together.
            if (baseDifal > kTolerancia && baseDifal - icms.GetBase() > kTolerancia) {
                icms.SetBase(ehPauta ? pauta : baseDifal);
                icms.SetValor(R(aliquota / 100 * icms.GetBase()));
                icms.SetBaseDest(icms.GetBase());
            }
        }
        // Follows the final base after freight and DIFAL; an equipment reduction set above must
        // not be undone, hence the second test.
        if (!retornoComBaseDestino && !aplicaReducao)
            icms.SetBaseDest(baseOuPauta());

        TFCP& fcp = *icms.GetFCP();
        // Second chance for an FCP rate that was not loaded, as can happen with customers who are
        // not final consumers; an item without an ICMS rate gets none.
        if (aliquota > 0 && fcp.GetAliquota() == 0) {
            if (UsaPerfil) {
                if (const TPerfilimposto_tributacao_uf* linha = ultimaLinha(perfilDe(PerfilImposto), cliente.GetEstado()))
                    fcp.SetAliquota(linha->GetAliqfcp());
            } else {
                fcp.SetAliquota(AliquotaFCPProduto(produto.GetCodprod(), estadoCliente.GetEstado()));
            }
        }
        if (fcp.GetAliquota() > 0) {
            const QString ufLogada = TSessao::get()->RetornaFilial()->GetEstado();
            // For a non-contributing final consumer in another state the FCP is worked out by
            // CalcularDIFAL, so the ordinary one is cleared and not charged twice.
            if (ufLogada != cliente.GetEstado() && cliente.GetTipocliente() == QLatin1String("0")
                && cliente.GetContribuinteICMS() == 0) {
                zerarFCP(fcp);
            } else {
                fcp.SetBase(baseOuPauta());
                fcp.SetValor(R(fcp.GetAliquota() / 100 * fcp.GetBase()));
            }
        }
        // Comes last so that no step above can put the FCP back: neither a Simples Nacional branch
        // nor an item with one of these CSOSN codes carries it.
        if ((MarcaSim(Filial->GetRegimetributario()) || ocorre(icms.GetCSOSN(), QStringLiteral("0201,0202,0203,0900")))
            && (fcp.GetAliquota() > 0 || fcp.GetValor() > 0))
            zerarFCP(fcp);
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao realizar o cálculo de ICMS:"), e);
    }
}

double TImpostoBO::PercentualReducaoEquipamento(int Id)
{
    TCachesIcms& caches = CachesIcms();
    if (!caches.ReducoesEquipamento) {
        QHash<int, double> reducoes;
        TEquipReducaoBaseDifalDao dao(Conexao);
        if (std::unique_ptr<TColEquipReducaoBaseDifal> lista = dao.RetornarLista())
            for (const TEquipReducaoBaseDifal* r : lista->Itens())
                reducoes.insert(r->GetID(), r->GetPERCENTUAL());
        // Stored once the list is complete, so a read that fails halfway is not kept as the cache.
        // An ID without a row gives 0, which turns the reduction off in CalcularICMS.
        caches.ReducoesEquipamento = std::move(reducoes);
    }
    return caches.ReducoesEquipamento->value(Id, 0);
}

// Handles CST 61, fuel whose ICMS was collected once at an earlier stage. True tells CalcularICMS
// to stop; false means the item takes the ordinary route.
bool TImpostoBO::CalcularICMSMonofasico(TItem& Item)
{
    const TProduto* produto = Item.GetProduto().get();
    if (!produto)
        return false;
    TICMS& icms = icmsDe(Item);
    const QString cst = icms.GetCST().trimmed();
    if (cst.isEmpty() || situacao(cst) != QLatin1String("61"))
        return false;

    TCachesIcms& caches = CachesIcms();
    const QString codigo = produto->GetCodprodanp();
    auto achado = caches.AdRemCombustivel.find(codigo);
    if (achado == caches.AdRemCombustivel.end()) {
        std::optional<double> adRem;
        if (std::unique_ptr<TCodProdANP> linha = TProdutoanpDAO(Conexao).RetornaProdutoANP(codigo))
            adRem = linha->GetAdremicms();
        achado = caches.AdRemCombustivel.insert(codigo, adRem);
    }
    // The item is still CST 61, so the ordinary calculation must not run; its fields stay as they
    // are.
    if (!achado.value())
        return true;

    // The ordinary ICMS goes to zero so that the item shows just the tax already collected, set
    // below.
    icms.SetAliquota(0);
    icms.SetBasePerc(0);
    icms.SetBase(0);
    icms.SetValor(0);
    icms.SetMensagemTrib(QString());
    icms.GetFCP()->SetAliquota(0);
    icms.GetFCP()->SetValor(0);
    icms.GetFCPST()->SetBase(0);
    icms.GetFCPST()->SetAliquota(0);
    icms.GetFCPST()->SetValor(0);
    const double peso = Item.GetPeso();
    // An item with a weight is measured by weight times quantity, 0.75 * 1000 = 750; without one
    // the quantity itself is the base.
    icms.SetBCMonoRet(peso > kTolerancia ? R(peso * Item.GetQuantidade()) : R(Item.GetQuantidade()));
    icms.SetAdRemICMSRet(FArredonda(4, *achado.value()));
    icms.SetICMSMonoRet(R(icms.GetBCMonoRet() * icms.GetAdRemICMSRet() / 100));
    return true;
}

// Works out the part of the ICMS that a reduced base saves. With 61.11 percent taxed, the
// reduction is 38.89: on 1000 that is a base of 388.90 and, at 18 percent, 70.00.
void TImpostoBO::CalcularReducaoBaseICMS(TItem& Item)
{
    try {
        TICMS& icms = icmsDe(Item);
        const TCdoperc& operacao = exigido(Cdoperc.get(), "o tipo de operação");
        if (!MarcaSim(operacao.GetIcmsbasereduzida()) || icms.GetBasePerc() >= 100) {
            icms.SetBaseICMSReducao(0);
            icms.SetValorICMSReducao(0);
            return;
        }
        icms.SetPercReducaoBase(100 - icms.GetBasePerc());
        // Adds the same charges as CalcularICMS under the operation's flags, so a change to one
        // list usually belongs in the other; import charges and the discount are left out here.
        double x = valorInicial(Item, exigido(Paranf.get(), "os parâmetros de nota fiscal"),
                                exigido(EstadoCliente, "o estado do cliente"));
        if (MarcaSim(operacao.GetIpisemprebaseicm()))
            x += Item.GetImpostos()->GetIPI()->GetValor();
        if (pedidoDe(Item).GetTipofrete() != QLatin1String("3") && MarcaSim(operacao.GetFreteincideicms()))
            x += Item.GetFreteRateado();
        if (MarcaSim(operacao.GetOutrasdespesastributadas()))
            x += Item.GetOutrasDespRateado();
        if (MarcaSim(operacao.GetSeguroincideicms()))
            x += Item.GetSeguroRateado();
        icms.SetBaseICMSReducao(icms.GetPercReducaoBase() * x / 100);
        const double valor = icms.GetAliquota() * icms.GetBaseICMSReducao() / 100;
        const bool truncar = MarcaSim(operacao.GetDevcmp()) && operacao.GetTruncaValoresDevCompra() == 1;
        icms.SetValorICMSReducao(truncar ? T(valor) : R(valor));
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao realizar o cálculo de redução do ICMS:"), e);
    }
}

// Used to tax freight at the highest rate of the document. It reads the rate the items hold, so
// the rates of the whole document have to be loaded before CalcularICMS runs on the first item.
// Without a sale or items the answer is 0.
double TImpostoBO::RetornaMaiorAliquotaICMS(TItem& Item)
{
    try {
        TVenda* venda = Item.GetVenda();
        double maior = 0;
        if (venda && venda->vItens)
            for (const std::shared_ptr<TItem>& i : venda->vItens->Itens()) {
                // A cancelled item is no longer part of the document.
                if (i->GetStatus() == tsCancelado)
                    continue;
                maior = std::max(maior, icmsDe(*i).GetAliquota());
            }
        return maior;
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao retornar a maior alíquota de ICMS:"), e);
    }
}

// ---- relief and Simples Nacional credit --------------------------------------

bool TImpostoBO::EhCSTSemTributacaoICMS(const QString& CST)
{
    // Situation 90 can be taxed, so CalcularICMSDesonerado also asks for a zero rate and base
    // percentage.
    return umDe(situacao(CST), {"30", "40", "41", "50", "90"});
}

// Returns the code of the reason for the relief, or 0 when none is required or none is found. With
// a profile the row of the customer's state supplies it; otherwise it comes from the product's set
// that fits the sale.
int TImpostoBO::RetornaMotivoDesoneracao(TItem& Item)
{
    TPedidoc& pedido = pedidoDe(Item);
    TCliente& cliente = clienteDe(Item);
    TProduto& produto = produtoDe(Item);
    TICMS& icms = icmsDe(Item);
    const TCdoperc& operacao = operacaoDoPedido(pedido, Cdoperc.get());
    if (!TMotivoDesoneracaoController::get()->ExigeIcmsDesonerado(icms.GetCST(), operacao.GetGeraicmsdesonerado(),
                                                                   &cliente, icms.GetAliquota(), icms.GetBasePerc(),
                                                                   icms.GetBasePercICMSST(), false))
        return 0;
    if (UsaPerfil) {
        const TPerfilimposto_tributacao_uf* linha = ultimaLinha(perfilDe(PerfilImposto), cliente.GetEstado());
        const int motivo = linha ? linha->GetMotivoDesoneracao() : 0;
        // An imported order must not go without a reason when relief is required, so 9, other
        // reasons, takes the place of 0.
        return !pedido.GetCodpedidoimportado().trimmed().isEmpty() && motivo == 0 ? 9 : motivo;
    }
    if (icms.GetCST().trimmed().isEmpty())
        return 0;

    auto motivo = [&](TConjunto Conjunto) {
        const TValoresConjunto valores = valoresDe(produto, Conjunto);
        // The reason belongs to the CST of its set, so it is dropped when the item has ended up
        // with another CST.
        return icms.GetCST() == valores.CST ? valores.Motivo : 0;
    };
    const TParacad& paracad = exigido(Paracad.get(), "os parâmetros de cadastro");
    const TParafat& parafat = exigido(Parafat.get(), "os parâmetros de faturamento");
    const QString ufFilial = exigido(Filial.get(), "a filial").GetEstado();
    const bool mesmoEstado = ufFilial == cliente.GetEstado();
    const bool pessoaFisica = cliente.GetPessoa_fj() == QLatin1String("F");
    const bool tipoDiversos = ocorre(cliente.GetTipocliente(), produto.GetTipodiversos());
    const bool temConjunto03 = !produto.GetCodtribut03().isEmpty();
    const TEstados* destino = EstadoEntrega ? EstadoEntrega : EstadoCliente;

    if (!MarcaSim(paracad.GetIcmsporregiao()))
        return motivo(TConjunto::Regiao00);
    if (mesmoEstado && MarcaSim(parafat.GetTribunicaregiao00()))
        return motivo(TConjunto::Regiao00);
    if (paracad.GetICMSPFForaUFProdSTEnt() == 1 && pessoaFisica && MarcaSim(produto.GetSubstrib()) && temConjunto03
        && !tipoDiversos && !mesmoEstado)
        return motivo(TConjunto::Regiao03);
    if (pessoaFisica && !tipoDiversos && temConjunto03 && mesmoEstado)
        return motivo(TConjunto::Regiao03);
    if (!mesmoEstado) {
        if (EstadoNaLista(destino, parafat.GetRegiao01()))
            return motivo(TConjunto::Regiao01);
        if (EstadoNaLista(destino, parafat.GetRegiao02()))
            return motivo(TConjunto::Regiao02);
        return 0;
    }
    if (tipoDiversos)
        return motivo(TConjunto::Diversos);
    if (!produto.GetSegmentoicmdiversos().isEmpty() && !cliente.GetCodsegmento().isEmpty()
        && produto.GetSegmentoicmdiversos() == cliente.GetCodsegmento())
        return motivo(TConjunto::Diversos2);
    return motivo(TConjunto::Regiao00);
}

// Works out the ICMS that was waived, in one of three ways. An untaxed item has no rate of its
// own, so one is looked up; with GetGeraicmsdesonerado at 1 the relief is full tax less reduced
// tax; otherwise the value is raised to the price with tax and the difference taken. The result is
// both stored and returned.
double TImpostoBO::CalcularICMSDesonerado(TItem& Item)
{
    try {
        TICMS& icms = icmsDe(Item);
        if (!Item.GetTemICMSDesonerado()) {
            icms.SetValorICMSDesonerado(0);
            return 0;
        }
        TPedidoc& pedido = pedidoDe(Item);
        const TCdoperc& operacao = operacaoDoPedido(pedido, Cdoperc.get());
        const TEstados& estadoCliente = exigido(EstadoCliente, "o estado do cliente");
        const double q = valorInicial(Item, exigido(Paranf.get(), "os parâmetros de nota fiscal"), estadoCliente);
        const double aliquota = icms.GetAliquota();
        const double basePerc = icms.GetBasePerc();

        double valor = 0;
        if (EhCSTSemTributacaoICMS(icms.GetCST()) && basePerc == 0 && aliquota == 0) {
            const TProduto& produto = produtoDe(Item);
            const TParacad& paracad = exigido(Paracad.get(), "os parâmetros de cadastro");
            const TParafat& parafat = exigido(Parafat.get(), "os parâmetros de faturamento");
            double taxa = 0;
            if (paracad.GetIcmsporregiao() != QLatin1String("N")) {
                if (EstadoNaLista(&estadoCliente, parafat.GetRegiao00()))
                    taxa = produto.GetAliqicmsreg00();
                else if (EstadoNaLista(&estadoCliente, parafat.GetRegiao01()))
                    taxa = produto.GetAliqicmsreg01();
                else if (EstadoNaLista(&estadoCliente, parafat.GetRegiao02()))
                    taxa = produto.GetAliqicmsreg02();
                else if (EstadoNaLista(&estadoCliente, parafat.GetRegiao03()))
                    taxa = produto.GetAliqicmsreg03();
            } else {
                taxa = produto.GetAliqicmsreg00();
                if (taxa <= kTolerancia && VendaZonaFranca(Item))
                    taxa = estadoCliente.GetAliqicm();
            }
            // The branch's rate and then the default rate step in when the search above found
            // none: 1000 at 17 percent gives 170.
            const double taxaFilial = exigido(EstadoFilial, "o estado da filial").GetAliqicm();
            if (taxa > 0)
                valor = taxa / 100 * q;
            else if (taxaFilial > 0)
                valor = taxaFilial / 100 * q;
            else if (paracad.GetIcmspadrao() > 0)
                valor = paracad.GetIcmspadrao() / 100 * q;
        } else if (operacao.GetGeraicmsdesonerado() == 1) {
            // On 1000 with a rate of 18 and 61.11 percent taxed: 180 - 109.998 = 70.002.
            valor = aliquota / 100 * q - aliquota / 100 * (basePerc / 100 * q);
        } else {
            const double a = aliquota / 100;
            // Here q is the price after relief. At 18 percent, 820 with nothing taxed gives 820 /
            // 0.82 - 820 = 180; with half the base taxed it gives 0.91 * 1000 - 820 = 90. The rate
            // has to be below 100.
            valor = (1 - a * basePerc / 100) * q / (1 - a) - q;
        }

        // Cutting for purchase returns goes before the public-body option, which leaves the value
        // unrounded.
        if (MarcaSim(operacao.GetDevcmp()) && operacao.GetTruncaValoresDevCompra() == 1)
            valor = T(valor);
        else if (!(Item.GetMotivoDesoneracao() == 8 && DesoneradoOrgaoPublicoSemArredondamento()))
            valor = R(valor);
        icms.SetValorICMSDesonerado(valor);
        return valor;
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao realizar o cálculo de ICMS desonerado:"), e);
    }
}

// Recognises a sale to the free zones by all its marks together, so one differing code is enough
// for the answer to be false. Motive 7 is the SUFRAMA relief, 6109 a CFOP for such sales, CST 06
// the zero rate of PIS and COFINS, and the states are those that hold the zones.
bool TImpostoBO::VendaZonaFranca(TItem& Item)
{
    TImposto& impostos = *Item.GetImpostos();
    return Item.GetMotivoDesoneracao() == 7 && impostos.GetCFOP() == QLatin1String("6109")
           && situacao(impostos.GetICMS()->GetCST()) == QLatin1String("40")
           && impostos.GetPIS()->GetCST() == QLatin1String("06") && impostos.GetCOFINS()->GetCST() == QLatin1String("06")
           && umDe(exigido(EstadoCliente, "o estado do cliente").GetEstado(), {"AC", "AM", "AP", "RO", "RR"});
}

bool TImpostoBO::DesoneradoOrgaoPublicoSemArredondamento()
{
    TCachesIcms& caches = CachesIcms();
    if (!caches.DesoneradoOrgaoPublicoSemArredondamento)
        caches.DesoneradoOrgaoPublicoSemArredondamento =
            TParametrosBO::getInstancia()->RetornaParaDiv(kDesoneradoOrgaoPublicoSemArredondamento)->GetCampoInteger()
            == 1;
    return *caches.DesoneradoOrgaoPublicoSemArredondamento;
}

// Gives the credit rate a Simples Nacional branch may pass on, or 0. It does not store the rate:
// CalcularAproveitamentoCreditoICMS reads it from the item, so it has to be put there first.
double TImpostoBO::RetornaAliquotaCreditoICMS(TItem& Item)
{
    try {
        const TParanfe& paranfe = exigido(Paranfe.get(), "os parâmetros de NF-e");
        const bool concede = produtoDe(Item).GetTipoprod() != QLatin1String("S")
                             && !umDe(icmsDe(Item).GetCSOSN(), {"0102", "0202", "0500"})
                             && paranfe.GetCodregtribut() == QLatin1String("1")
                             && MarcaSim(exigido(Filial.get(), "a filial").GetRegimetributario())
                             && MarcaSim(paranfe.GetPermcredito());
        return concede ? paranfe.GetAliqcredito() : 0;
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao obter a alíquota de crédito ICMS:"), e);
    }
}

void TImpostoBO::CalcularAproveitamentoCreditoICMS(TItem& Item)
{
    try {
        TICMS& icms = icmsDe(Item);
        // Amounts from an earlier run are cleared for items that pass on no credit.
        if (produtoDe(Item).GetTipoprod() == QLatin1String("S") || umDe(icms.GetCSOSN(), {"0102", "0202", "0500"})) {
            icms.SetAliquotaAprovCreditoICMS(0);
            icms.SetBaseAprovCreditoICMS(0);
            icms.SetVlrAprovCreditoICMS(0);
            return;
        }
        const TParanfe& paranfe = exigido(Paranfe.get(), "os parâmetros de NF-e");
        if (paranfe.GetCodregtribut() == QLatin1String("1") && MarcaSim(exigido(Filial.get(), "a filial").GetRegimetributario())
            && MarcaSim(paranfe.GetPermcredito())) {
            // Net total plus freight and other expenses less discount: 1000 + 50 + 10 - 60 = 1000,
            // which at 2.5 percent gives a credit of 25.
            icms.SetBaseAprovCreditoICMS(Item.GetTotalLiquido() + Item.GetFreteRateado() + Item.GetOutrasDespRateado()
                                         - Item.GetDescontoRateado());
            icms.SetVlrAprovCreditoICMS(icms.GetAliquotaAprovCreditoICMS() * icms.GetBaseAprovCreditoICMS() / 100);
        }
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao realizar o cálculo de aproveitamento de crédito ICMS:"), e);
    }
}
