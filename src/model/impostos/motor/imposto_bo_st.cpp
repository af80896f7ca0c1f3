/*
 * Works out the ICMS ST of one order item and writes the rates, base and amount into the item's
 * TICMS, together with the poverty fund charged on ST. CalcularICMSST drives the work: it picks
 * the operation value, has CarregarAliquotaBaseICMSST load the percentages unless the item's
 * taxation is already set, then refines base and amount in steps where a later one may overwrite
 * an earlier one. Own ICMS, IPI and own FCP are read from the item, so they must be calculated
 * before it runs. Both methods share the same gates and a lazily built cache, which LimparCachesSt
 * drops when its data may have changed.
 */
#include "model/impostos/motor/imposto_bo.h"

#include "core/texto/rotinas_texto.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/imposto_bo_item.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_dao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/impostos/difal/st_por_uf_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paranf.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"

#include <QHash>
#include <cmath>
#include <optional>

using impostoItem::Cliente;
using impostoItem::CodigoNaLista;
using impostoItem::Pedido;

// What ST reads that does not change during one calculation, each read
// once: the branch's key/value parameters, the ST-by-state row of each
// product and state (absent rows included), the ST operation of each
// product, state and branch, the profiles the Simples Nacional path asks
// for, and the stock row of each fuel product, branch and grade.
struct TCacheCalculoST {
    QHash<QString, int> inteirosFilial;
    // Built on the first lookup that misses stPorUF, so a calculation that does not consult that
    // table creates no DAO.
    std::unique_ptr<TSTPorUFDao> daoSTPorUF;
    // A null pointer here means the row was looked up and does not exist, which differs from a key
    // that is absent and still has to be read.
    QHash<QString, std::shared_ptr<TSTporUF>> stPorUF;
    QHash<QString, QString> operacoesST;
    TPerfisImpostoDoCalculo perfis;
    // A missing stock row is kept as null too: each later item with the same key raises the same
    // error without another read.
    QHash<QString, std::shared_ptr<TCompprod>> compprods;
};

namespace {

// The fuels whose ST was retained at entry: the petroleum agency codes.
const QString kCombustiveisST = QStringLiteral(
    "210203001,320101001,320101002,320102002,320102001,320102003,320102005,320201001,320103001,220102001,"
    "320301001,320103002,820101032,820101026,820101027,820101004,820101005,820101022,820101031,820101030,"
    "820101014,820101006,820101016,820101015,820101025,820101017,820101018,820101019,820101020,820101021,"
    "420105001,420101005,420101004,420102005,420102004,420104001,820101033,820101034,420106001,820101011,"
    "820101003,820101013,820101012,420106002,830101001,420301004,420202001,420301001,420301002,410103001,"
    "410101001,410102001,430101004,510101001,510101002,510102001,510102002,510201001,510201003,510301003,"
    "510103001,510301001");

// Wider than csosnST: these codes can carry the poverty fund on ST, while 0203 and 0900 do not
// take their ST rates from a Simples Nacional profile row.
const QString kCsosnST = QStringLiteral("0201,0202,0203,0900");


// Joins the parts of a cache key with a control character that is not expected in codes. Without a
// separator, product 12 with state code 3 and product 1 with 23 would share one entry.
QString chave(std::initializer_list<QString> Partes)
{
    return QStringList(Partes).join(QChar(0x1f));
}

// A missing state gives an empty code, so callers that compare two states must decide what two
// empty codes mean.
QString codigo(const TEstados* Estado)
{
    return Estado ? Estado->GetEstado() : QString();
}

double aliqicm(const TEstados* Estado)
{
    return Estado ? Estado->GetAliqicm() : 0.0;
}


// Tolerance for percentages held as double: 0.0005 counts as zero, 0.01 does not.
bool ehZero(double Valor)
{
    return std::fabs(Valor) <= 0.001;
}

// Clears the percentages alone. The ST base and amount of an earlier run stay until CalcularICMSST
// resets or recomputes them.
void zerarAliquotasST(TICMS& Icms)
{
    Icms.SetAliquotaICMSST(0);
    Icms.SetBasePercICMSST(0);
    Icms.SetPercMVAICMSST(0);
    Icms.SetPercReducaoBaseST(0);
    Icms.SetAliquotaICMSSTOrigem(0);
}

// The ST rates of a profile's per-state row; the origin rate is the item's
// own ICMS rate, already loaded.
void definirAliquotasST(TICMS& Icms, const TPerfilimposto_tributacao_uf& Linha)
{
    Icms.SetAliquotaICMSST(Linha.GetAliqicmsst());
    Icms.SetBasePercICMSST(Linha.GetBaseicmsst());
    Icms.SetPercMVAICMSST(Linha.GetMvaicmsst());
    // The reduction is the complement of the base percentage: a base of 70 gives a reduction of
    // 30, and a base of 100 gives none.
    Icms.SetPercReducaoBaseST(100 - Linha.GetBaseicmsst());
    Icms.SetAliquotaICMSSTOrigem(Icms.GetAliquota());
}

bool csosnST(const TPerfilimposto_tributacao_uf& Linha)
{
    return Linha.GetCsosn() == QLatin1String("0201") || Linha.GetCsosn() == QLatin1String("0202");
}

// Without a profile or without its rows the list is empty, so the callers' loops find no match and
// need no null test of their own.
QList<TPerfilimposto_tributacao_uf*> linhasUF(const TPerfilimposto* Perfil)
{
    if (!Perfil || !Perfil->GetTributacoesUF())
        return {};
    return Perfil->GetTributacoesUF()->Itens();
}

// The ST regions of the product: its ST flag, rate, base percentage and
// margin in region 0 to 4.
struct TRegiaoST {
    bool st;
    double aliquota;
    double basePerc;
    double mva;
};

// Values outside 0 to 3 fall into region 4, so a new region needs its own case before the default.
TRegiaoST regiao(const TProduto& P, int k)
{
    switch (k) {
    case 0:
        return {MarcaSim(P.GetSubstribsaida()), P.GetPercicmssubstribsaida(), P.GetPercbasesubstribsaida(),
                P.GetPercivasubstribsaida()};
    case 1:
        return {MarcaSim(P.GetSubstribsaidar1()), P.GetPercicmssubstribsaidar1(), P.GetPercbasesubstribsaidar1(),
                P.GetPercivasubstribsaida1()};
    case 2:
        return {MarcaSim(P.GetSubstribsaidar2()), P.GetPercicmssubstribsaidar2(), P.GetPercbasesubstribsaidar2(),
                P.GetPercivasubstribsaida2()};
    case 3:
        return {MarcaSim(P.GetSubstribsaidar3()), P.GetPercicmssubstribsaidar3(), P.GetPercbasesubstribsaidar3(),
                P.GetPercivasubstribsaida3()};
    default:
        return {MarcaSim(P.GetSubstribsaidar4()), P.GetPercicmssubstribsaidar4(), P.GetPercbasesubstribsaidar4(),
                P.GetPercivasubstribsaida4()};
    }
}

// The product's ST base reduction of region 0 to 4 (its detail row; 0
// without one).
double reducaoST(const TProduto& P, int k)
{
    const TProdutodetalhe* d = P.GetProdutodetalhe();
    if (!d)
        return 0;
    const double r[] = {d->GetPercbaseredst(), d->GetPercbaseredst1(), d->GetPercbaseredst2(), d->GetPercbaseredst3(),
                        d->GetPercbaseredst4()};
    // The index is not checked, so k must stay within 0 to 4. The array order has to follow the
    // region numbers used by regiao.
    return r[k];
}

// The product's own ICMS rate of region 0 to 3; region 4 takes region 3's.
double aliquotaRegiao(const TProduto& P, int k)
{
    const double r[] = {P.GetAliqicmsreg00(), P.GetAliqicmsreg01(), P.GetAliqicmsreg02(), P.GetAliqicmsreg03(),
                        P.GetAliqicmsreg03()};
    return r[k];
}

}  // namespace

// Creates the cache on first use. The reference holds until LimparCachesSt, so it must not be kept
// across that call.
TCacheCalculoST& TImpostoBO::CacheST()
{
    if (!cacheST_)
        cacheST_ = std::make_shared<TCacheCalculoST>();
    return *cacheST_;
}

// Call this before a calculation that must see changed parameters, profiles or stock rows; until
// then the values already read are served again. The next CacheST call starts an empty cache.
void TImpostoBO::LimparCachesSt()
{
    cacheST_.reset();
}

namespace {

// An integer of the branch's key/value parameters, read once per
// calculation.
int inteiroDaFilial(TCacheCalculoST& Cache, TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Chave)
{
    const QString k = chave({CodEmpresa, Chave});
    auto it = Cache.inteirosFilial.constFind(k);
    if (it != Cache.inteirosFilial.constEnd())
        return *it;
    const int valor = TParametrosBO::getInstancia(Conexao)->RetornaParaDivEmp(CodEmpresa, Chave)->GetCampoInteger();
    Cache.inteirosFilial.insert(k, valor);
    return valor;
}

// The ST-by-state row of the product and state, read once per
// calculation; nullptr when the register has none.
const TSTporUF* stPorUF(TCacheCalculoST& Cache, TSQLConnection* Conexao, const QString& CodProd, const QString& UF)
{
    const QString k = chave({CodProd, UF});
    auto it = Cache.stPorUF.constFind(k);
    if (it != Cache.stPorUF.constEnd())
        return it->get();
    if (!Cache.daoSTPorUF)
        Cache.daoSTPorUF = std::make_unique<TSTPorUFDao>(Conexao);
    std::shared_ptr<TSTporUF> linha = Cache.daoSTPorUF->Retornar(CodProd, UF);
    // The hash keeps its own share of the row, so the raw pointer returned below outlives this
    // local variable. A null result is stored as well, which spares a second query.
    Cache.stPorUF.insert(k, linha);
    return linha.get();
}

}  // namespace

// All conditions must hold together: the operation's flag, a customer who is not a contributor, a
// product margin above 0.001 and the branch parameter. The parameter comes last so that it is
// looked up only for items that pass the cheaper tests.
bool TImpostoBO::GeraICMSSTNaoContribuinte(TItem& Item)
{
    const TProduto* produto = Item.GetProduto().get();
    return Cdoperc && Cdoperc->GetGeraIcmsStNaoContribuinte() == 1 && Cliente(Item).GetContribuinteICMS() == 0
           && produto && produto->GetPercMvaNaoContribuinte() > 0.001
           && inteiroDaFilial(CacheST(), Conexao, GetCodEmpresa(), QStringLiteral("GERARICMSSTNAOCONTRIBUINTE")) == 1;
}

void TImpostoBO::RetornaOperacaoST(const QString& CodProd, const QString& UF, QString& CodOper,
                                   const QString& CodEmpresa)
{
    // Cleared first so that a failing lookup does not leave the caller with the operation of a
    // previous product.
    CodOper.clear();
    TCacheCalculoST& cache = CacheST();
    const QString k = chave({CodProd, UF, CodEmpresa});
    auto it = cache.operacoesST.constFind(k);
    if (it != cache.operacoesST.constEnd()) {
        CodOper = *it;
        return;
    }
    CodOper = TPerfilimpostoDAO(Conexao).RetornaOperacaoST(CodProd, CodEmpresa, UF);
    // An empty answer is stored too, so a product without an ST operation is queried once per
    // state and branch.
    cache.operacoesST.insert(k, CodOper);
}

namespace {

// The gates every ST step passes first, in this order: ST on exit is on,
// the operation does not take ST typed by hand, and a final consumer gets
// ST only where ST for non-contributors applies.
bool stBarradoNoInicio(const TImpostoBO& Bo, const TItem& Item, bool NaoContribuinte)
{
    return !MarcaSim(Bo.Paracad->GetSubstribsaida()) || MarcaSim(Bo.Cdoperc->GetSubstribmanual())
           || (!NaoContribuinte && Cliente(Item).GetTipocliente() == QLatin1String("0"));
}

// The later gates: without a profile, a product whose ST belongs to one
// segment gets none for a customer of another; a purchase return gets
// none.
bool stBarradoNoFim(const TImpostoBO& Bo, const TItem& Item)
{
    const QString segmento = Item.GetProduto()->GetCodsegmentosubtribsaida();
    // Blanks count as no segment, but a filled segment is compared exactly as stored. With a tax
    // profile in use the segment is not tested at all.
    if (!Bo.UsaPerfil && !segmento.trimmed().isEmpty() && segmento != Cliente(Item).GetCodsegmento())
        return true;
    return MarcaSim(Bo.Cdoperc->GetDevcmp());
}

// Whether the Simples Nacional branch takes its rates from the tax profile
// for this sale: the branch test of the frame, for a sale not imported from
// a consumer coupon under an operation that prints an invoice.
bool perfilSimplesNacional(TImpostoBO& Bo, TItem& Item)
{
    // The profile test runs last, after the two cheap comparisons on the order and the operation.
    return Pedido(Item).GetTipopedidoimportado() != QLatin1String("56")
           && Bo.Cdoperc->GetImprimenf() != QLatin1String("N") && Bo.UsaPerfilImposto(Item);
}

}  // namespace

// Chooses one source for the ST percentages, in fixed priority: non-contributor margin, tax
// profile, ST-by-state table, the customer's state record, then the product's regions. Each source
// returns as soon as it has been handled. A barred item also returns normally, with its
// percentages untouched, so the caller has to test the gates itself.
void TImpostoBO::CarregarAliquotaBaseICMSST(TItem& Item)
{
    try {
        TICMS& icms = *Item.GetImpostos()->GetICMS();
        const TProduto& produto = *Item.GetProduto();
        const TCliente& cliente = Cliente(Item);
        const TPedidoc& pedido = Pedido(Item);

        const bool naoContribuinte = GeraICMSSTNaoContribuinte(Item);
        if (stBarradoNoInicio(*this, Item, naoContribuinte))
            return;
        if (naoContribuinte) {
            // The margin is enough here: step 11 of CalcularICMSST derives the base and, where it
            // is missing, the rate. The return also skips the segment and purchase-return gates.
            icms.SetPercMVAICMSST(produto.GetPercMvaNaoContribuinte());
            return;
        }
        if (stBarradoNoFim(*this, Item))
            return;

        const QString ufFilial = codigo(EstadoFilial);
        const TEstados* entrega = EstadoEntrega ? EstadoEntrega : EstadoCliente;

        if (UsaPerfil) {
            // Starting from zero means that a profile without a row for the state yields no ST,
            // instead of keeping percentages from an earlier load.
            zerarAliquotasST(icms);
            if (perfilSimplesNacional(*this, Item)) {
                // A Simples Nacional branch selling inside its state: the
                // product's profile for this operation says, state by state,
                // whether the sale is taxed normally (0101, 0102: the ST
                // comes from the profile of the product's ST operation),
                // exempt from ST (0500) or under ST (0201, 0202).
                TPerfisImpostoDoCalculo& perfis = CacheST().perfis;
                const TPerfilimposto* perfil =
                    perfis.Perfil(produto.GetCodprod(), GetCodEmpresa(), pedido.GetCodoper(), {}, {});
                for (const TPerfilimposto_tributacao_uf* linha : linhasUF(perfil)) {
                    // Rows are matched on the branch's state and not on the customer's, because
                    // this path covers sales inside that state.
                    if (linha->GetUf() != ufFilial)
                        continue;
                    const QString csosn = linha->GetCsosn();
                    // The normal operation's profile holds no ST rates for these codes, so a
                    // second lookup follows: product and state give the ST operation, and that
                    // operation gives the profile whose 0201 or 0202 row has the rates. If no such
                    // row exists, the percentages stay at zero.
                    if (csosn == QLatin1String("0101") || csosn == QLatin1String("0102")) {
                        QString operacaoST;
                        RetornaOperacaoST(produto.GetCodprod(), ufFilial, operacaoST, GetCodEmpresa());
                        const TPerfilimposto* perfilST =
                            perfis.PerfilST(produto.GetCodprod(), GetCodEmpresa(), operacaoST, {}, {});
                        for (const TPerfilimposto_tributacao_uf* st : linhasUF(perfilST)) {
                            if (st->GetUf() == ufFilial && csosnST(*st)) {
                                definirAliquotasST(icms, *st);
                                return;
                            }
                        }
                    } else if (csosn == QLatin1String("0500")) {
                        zerarAliquotasST(icms);
                    } else if (csosnST(*linha)) {
                        definirAliquotasST(icms, *linha);
                        return;
                    }
                }
                // Ends the Simples Nacional path even when no row matched; the item's current
                // profile below is not used as a fallback.
                return;
            }
            // Delivered inside the branch's state: the row of that state;
            // otherwise the row of the customer's state.
            const QString uf = EstadoNaLista(entrega, ufFilial) ? ufFilial : cliente.GetEstado();
            // The first row of the chosen state wins. When none matches, the zeros set above
            // remain and step 7 of CalcularICMSST removes the ST of an ordinary item.
            for (const TPerfilimposto_tributacao_uf* linha : linhasUF(impostoItem::PerfilAtual(PerfilImposto))) {
                if (linha->GetUf() == uf) {
                    definirAliquotasST(icms, *linha);
                    break;
                }
            }
            return;
        }

        // Here UsaPerfil is off, so the percentages already on the item are kept as they are and
        // none of the sources below is consulted.
        if (Cdoperc->GetDevvenda() == QLatin1String("N") && perfilSimplesNacional(*this, Item))
            return;

        if (MarcaSim(Paranf->GetUsaSTnaSaidaPorUF())) {
            zerarAliquotasST(icms);
            if (MarcaSim(produto.GetSubstribsaida())) {
                // Looked up by the customer's state, not the delivery state. A product without a
                // row keeps the zeros set just above.
                if (const TSTporUF* linha = stPorUF(CacheST(), Conexao, produto.GetCodprod(), cliente.GetEstado())) {
                    icms.SetBasePercICMSST(linha->GetPercBase());
                    icms.SetPercMVAICMSST(linha->GetMVA());
                    icms.SetAliquotaICMSST(linha->GetAliquota());
                    icms.SetPercReducaoBaseST(100 - linha->GetPercBase());
                }
            }
            // Set outside the product test, so the origin rate is filled in even when the product
            // has no ST or no row.
            icms.SetAliquotaICMSSTOrigem(icms.GetAliquota());
            return;
        }

        // This source needs EstadoCliente to be loaded, since its fields are read directly. The
        // margin is stored beside the base percentage and not merged into it.
        if (MarcaSim(Parafat->GetUsarSTPorUF())) {
            icms.SetAliquotaICMSST(EstadoCliente->AliqIcmsST);
            icms.SetBasePercICMSST(EstadoCliente->BaseIcmsST);
            icms.SetPercMVAICMSST(EstadoCliente->Mva);
            return;
        }

        const bool porRegiao = MarcaSim(Paracad->GetIcmsporregiao());
        const QString ufCliente = codigo(EstadoCliente);
        // An empty code does not count as a match, so two states that failed to load are not taken
        // for a sale inside the branch's state.
        const bool naFilial = !ufCliente.isEmpty() && ufCliente == ufFilial;
        // Valid for k from 0 to 2, the regions defined by lists of states. Regions 3 and 4 have no
        // list and are decided by the customer's person type and registration prefix together with
        // the product's flag.
        auto naRegiao = [&](int k) {
            const QString listas[] = {Parafat->GetRegiao00(), Parafat->GetRegiao01(), Parafat->GetRegiao02()};
            return EstadoNaLista(EstadoCliente, listas[k]);
        };
        const bool pessoaFisicaForaPR = cliente.GetPessoa_fj() == QLatin1String("F")
                                        && cliente.GetInscest().left(2) != QLatin1String("PR");

        if (!MarcaSim(Parafat->GetUsarmvacadprodreducaobase())) {
            // ST percentages of the product, by region.
            auto valores = [&](int k) {
                const TRegiaoST r = regiao(produto, k);
                icms.SetAliquotaICMSST(r.aliquota);
                icms.SetBasePercICMSST(r.basePerc);
            };
            // When ICMS is not split by region, region 0 is used without looking at its ST flag.
            if (!porRegiao) {
                valores(0);
                return;
            }
            // The first match among regions 0 to 2 wins. The parameter for region 0 forces that
            // region inside the branch's state even when the product's ST flag for it is off.
            if ((regiao(produto, 0).st && naRegiao(0)) || (MarcaSim(Parafat->GetTribunicaregiao00()) && naFilial))
                valores(0);
            else if (regiao(produto, 1).st && naRegiao(1))
                valores(1);
            else if (regiao(produto, 2).st && naRegiao(2))
                valores(2);
            // Regions 3 and 4 are tested after the lists because they override what those set, for
            // individuals whose registration does not start with PR: region 3 inside the branch's
            // state, region 4 outside it.
            if (regiao(produto, 3).st && naFilial && pessoaFisicaForaPR) {
                valores(3);
                return;
            }
            if (regiao(produto, 4).st && !naFilial && pessoaFisicaForaPR)
                valores(4);
            return;
        }

        // Margin and base reduction of the product: outside Simples Nacional
        // the product's own rates by region, under it the states' rates.
        const bool simples = MarcaSim(Filial ? Filial->GetRegimetributario() : QString());
        const double origem = simples ? aliqicm(EstadoFilial) : produto.GetAliqicmsreg00();
        auto margem = [&](int k) {
            icms.SetPercMVAICMSST(regiao(produto, k).mva);
            icms.SetPercReducaoBaseST(reducaoST(produto, k));
            // The own-ICMS reduction is taken from region 0 whichever region supplies the margin.
            // Step 8 of CalcularICMSST uses it to reduce the own ICMS it deducts.
            icms.SetPercReducaoBase(reducaoST(produto, 0));
        };
        // Sets both rates and then the margin, whereas margem alone leaves the rates as they are.
        // The branches below rely on that difference.
        auto valores = [&](int k) {
            icms.SetAliquotaICMSST(simples ? aliqicm(EstadoCliente) : aliquotaRegiao(produto, k));
            icms.SetAliquotaICMSSTOrigem(origem);
            margem(k);
        };
        const bool condRegiao3 = regiao(produto, 3).st && naFilial && pessoaFisicaForaPR;
        const bool condRegiao4 = regiao(produto, 4).st && pessoaFisicaForaPR;
        if (!simples) {
            if (!porRegiao) {
                if (regiao(produto, 0).st)
                    valores(0);
            } else if (naRegiao(0) && regiao(produto, 0).st) {
                valores(0);
            } else if (naRegiao(1) && regiao(produto, 1).st) {
                valores(1);
            } else if (naRegiao(2) && regiao(produto, 2).st) {
                valores(2);
            }
            // Runs after the choice by list, so a match here replaces the rates, margin and
            // reduction of the region chosen above.
            if (condRegiao3)
                valores(3);
            else if (condRegiao4)
                valores(4);
        } else {
            // Under Simples Nacional region 0 is loaded first as a starting point, and the
            // regional matches then refine it.
            if (regiao(produto, 0).st)
                valores(0);
            // Region 0 needs only its margin again because its rates were just set, while regions
            // 1 and 2 replace everything.
            if (porRegiao) {
                if (naRegiao(0) && regiao(produto, 0).st)
                    margem(0);
                else if (naRegiao(1) && regiao(produto, 1).st)
                    valores(1);
                else if (naRegiao(2) && regiao(produto, 2).st)
                    valores(2);
            }
            if (condRegiao3)
                valores(3);
            else if (condRegiao4)
                margem(4);
        }
        // Folds margin and reduction into one base percentage: margin 40 and reduction 10 give 1.4
        // x 0.9 x 100 = 126. The amount formula for this path therefore must not add the margin
        // again.
        if (icms.GetAliquotaICMSST() > 0)
            icms.SetBasePercICMSST((1 + icms.GetPercMVAICMSST() / 100) * (1 - icms.GetPercReducaoBaseST() / 100) * 100);
    } catch (const std::exception& e) {
        // Adds context to the message. Percentages set before the failure are not rolled back, so
        // the item may be left partly updated.
        throw Exception(QStringLiteral("Ocorreu um erro ao retornar a alíquota e base de ICMS ST:\r") + MensagemDe(e));
    }
}

// Fills the item's ST in place and returns nothing. The item needs a product and its tax objects.
// Retained and destination values are written before the gates, so they are present even for an
// item that then gets no ST.
void TImpostoBO::CalcularICMSST(TItem& Item)
{
    try {
        TICMS& icms = *Item.GetImpostos()->GetICMS();
        const TProduto& produto = *Item.GetProduto();
        const TProdutodetalhe* detalhe = produto.GetProdutodetalhe();
        const TCliente& cliente = Cliente(Item);
        const TPedidoc& pedido = Pedido(Item);

        const bool pauta = impostoItem::TemValorPauta(&produto);
        // The rounded value serves as base; where an own ICMS is deducted from it, the unrounded
        // ValorPauta is read again.
        const double basePauta = pauta ? impostoItem::R2(impostoItem::ValorPauta(Item)) : 0.0;
        const double precoMaximo = detalhe ? detalhe->GetPrecomaxvenda() : 0.0;
        double icmsProprioRef = 0;

        // 1. The operation value of the ST base.
        double valorBase;
        // A fixed fiscal value takes precedence over the sale price and discounts. This line
        // relies on TemValorPauta being true only for products that have a detail row.
        if (pauta)
            valorBase = detalhe->GetVlrpautafiscal() * Item.GetQuantidade();
        else if (MarcaSim(Paranf->GetDescbaseicmsst()) || (EstadoCliente && EstadoCliente->DescBaseIcmsST))
            valorBase = Item.GetTotalLiquido() - Item.GetDescontoRateado();
        else
            valorBase = Item.GetTotalBruto();

        // 2. The rates, unless the item's taxation was set already.
        if (!Item.GetTributacaoAtualizada())
            CarregarAliquotaBaseICMSST(Item);

        // 3. ST retained at the entry of a fuel, in proportion to the
        // quantity sold.
        if (CodigoNaLista(produto.GetCodprodanp(), kCombustiveisST)) {
            const QString codEmpresa = impostoItem::CodEmpresaPedido(Item);
            // Stock type 4 uses the single grade 0000 in place of the item's own, and the result
            // is part of the cache key.
            const QString grade = produto.GetTipoEstoque() == 4 ? QStringLiteral("0000") : Item.GetCodGrade();
            TCacheCalculoST& cache = CacheST();
            const QString k = chave({produto.GetCodprod(), codEmpresa, grade});
            if (!cache.compprods.contains(k))
                cache.compprods.insert(k, TCompprodDaoImpl(Conexao).RetornaCompprod(produto.GetCodprod(), codEmpresa, grade));
            const TCompprod* estoque = cache.compprods.value(k).get();
            if (!estoque)
                throw Exception(QStringLiteral("Ocorreu um erro ao buscar os dados do produto:\rMotivo: Produto %1 não "
                                               "possui dados de estoque para a filial.\rEm caso de dúvidas entre em "
                                               "contato com o suporte. (Tabela \"Compprod\" não encontrada).")
                                    .arg(produto.GetCodprod()));
            // Guards the divisions below. The retained values are a unit average: an entry of 100
            // units with an ST base of 500 gives 5 per unit, so selling 10 records 50.
            if (estoque->GetQuantidadeEntrada() > 0) {
                if (estoque->GetValorBCSTEntrada() > 0)
                    icms.SetValorBCSTRetido(Item.GetQuantidade()
                                            * (estoque->GetValorBCSTEntrada() / estoque->GetQuantidadeEntrada()));
                if (estoque->GetValorICMSSTEntrada() > 0)
                    icms.SetValorICMSSTRetido(Item.GetQuantidade()
                                              * (estoque->GetValorICMSSTEntrada() / estoque->GetQuantidadeEntrada()));
            }
        }

        // 4. The ST values of the destination, informative.
        const TEstados* entrega = EstadoEntrega ? EstadoEntrega : EstadoCliente;
        if (codigo(entrega) != codigo(EstadoFilial)) {
            // Applies the product's margin to quantity times price: 10 units at 5.00 with margin
            // 30 give a base of 65.00, and a branch state rate of 18 gives 11.70.
            const double base = (1 + produto.GetLucrosubstrib() / 100) * (Item.GetQuantidade() * Item.GetPrecoVenda());
            icms.SetValorBCSTDestino(base);
            icms.SetValorICMSSTDestino(base * aliqicm(EstadoFilial) / 100);
        } else {
            icms.SetValorBCSTDestino(0);
            icms.SetValorICMSSTDestino(0);
        }

        // 5. The gates of the rates.
        const bool naoContribuinte = GeraICMSSTNaoContribuinte(Item);
        // Tested again because CarregarAliquotaBaseICMSST returns silently for a barred item, and
        // is skipped altogether when the taxation was already set.
        if (stBarradoNoInicio(*this, Item, naoContribuinte) || stBarradoNoFim(*this, Item))
            return;

        // 6. Above the maximum consumer price there is no ST base.
        if (precoMaximo > 0)
            icms.SetBasePercICMSST(Item.GetPrecoVenda() > precoMaximo ? 0 : 100);

        // 7. Nothing to compute without base percentage and rate: no ST,
        // neither the base and amount an earlier run of the item left.
        if (!naoContribuinte && !Item.GetUsaICMSSTDifal()
            && !(icms.GetBasePercICMSST() > 0 && icms.GetAliquotaICMSST() > 0)) {
            icms.SetBasePercICMSST(0);
            icms.SetAliquotaICMSST(0);
            icms.SetBaseICMSST(0);
            icms.SetValorICMSST(0);
            return;
        }

        // 8. Base and first amount.
        if (MarcaSim(Cdoperc->GetIpibasest()))
            valorBase += Item.GetImpostos()->GetIPI()->GetValor();
        if (MarcaSim(Cdoperc->GetOutrasdespesasincideicmsst()))
            valorBase += Item.GetOutrasDespRateado();
        if (MarcaSim(Cdoperc->GetSeguroincideicmsst()))
            valorBase += Item.GetSeguroRateado();
        // Freight of type 3 stays out of the base even when the operation says that freight
        // counts.
        if (pedido.GetTipofrete() != QLatin1String("3") && MarcaSim(Cdoperc->GetFreteincideicmsst()))
            valorBase += Item.GetFreteRateado();
        // An operation value of 1000 at 126 percent gives a base of 1260. A fixed fiscal value
        // ignores the percentage.
        icms.SetBaseICMSST(pauta ? basePauta : impostoItem::R2(icms.GetBasePercICMSST() / 100 * valorBase));

        const bool stPorEstado = MarcaSim(Paranf->GetUsaSTnaSaidaPorUF());
        if (Item.GetUsaICMSSTDifal() || (!stPorEstado && !UsaPerfil)) {
            const double b = pauta ? basePauta : icms.GetBaseICMSST();
            // Here the amount is the rate over the base, with no own ICMS taken off.
            if (!MarcaSim(Parafat->GetUsarmvacadprodreducaobase()) || MarcaSim(Parafat->GetUsarSTPorUF())) {
                icms.SetValorICMSST(impostoItem::R2(icms.GetAliquotaICMSST() * b / 100));
            } else {
                const double v = pauta ? impostoItem::ValorPauta(Item) : valorBase;
                // Deducts own ICMS at the origin rate over the reduced value. With value 1000,
                // base 1260, ST rate 18, origin rate 12 and own reduction 10: 226.80 - 108.00 =
                // 118.80.
                icms.SetValorICMSST(impostoItem::R2(icms.GetAliquotaICMSST() / 100 * b
                                       - icms.GetAliquotaICMSSTOrigem() / 100 * (1 - icms.GetPercReducaoBase() / 100) * v));
            }
        } else if (pauta) {
            icms.SetBaseICMSST(basePauta);
            icms.SetValorICMSST(impostoItem::R2(icms.GetAliquotaICMSST() / 100 * basePauta - icms.GetValor()));
        } else {
            // With profiles or the state table the margin is still separate and is added here:
            // base 1000 with margin 40 becomes 1400. At rate 18 that is 252.00, less own ICMS of
            // 120.00, leaving 132.00.
            icms.SetBaseICMSST(impostoItem::R2(icms.GetBaseICMSST() + icms.GetBaseICMSST() * icms.GetPercMVAICMSST() / 100));
            icms.SetValorICMSST(impostoItem::R2(icms.GetBaseICMSST() * icms.GetAliquotaICMSST() / 100 - icms.GetValor()));
        }

        // 9. A transfer between branches under ST carries no own ICMS.
        if (Cdoperc->GetTransfentrefiliais() == 1 && icms.GetValorICMSST() > 0) {
            icms.SetAliquota(0);
            icms.SetBase(0);
            icms.SetValor(0);
            icms.SetBasePerc(0);
        }

        const QString ufFilial = codigo(EstadoFilial);
        const bool naFilial = !ufFilial.isEmpty() && codigo(EstadoCliente) == ufFilial;

        // 10. Own ICMS at zero rate: the ST is computed over the own ICMS
        // the operation would have carried.
        if (pauta || (EstadoFilial && icms.GetAliquota() == 0 && icms.GetBasePerc() == 0)) {
            // Inside the branch's state the internal rate applies, across states the interstate
            // one.
            const double r = naFilial ? aliqicm(EstadoFilial) : RetornaAliquotaInterestadual(Item);
            const double v = pauta ? impostoItem::ValorPauta(Item) : valorBase;
            icmsProprioRef = impostoItem::R2(icms.GetBasePercICMSST() * v / 100 * r / 100);
            // With value 1000, base percentage 100, margin 40 and ST rate 18 this gives 252.00; a
            // reference rate of 12 gives 120.00, so the profile and state-table paths store 132.00
            // and the others 252.00. The ST base itself is not changed.
            const double bruto = impostoItem::R2(icms.GetAliquotaICMSST() * (1 + icms.GetPercMVAICMSST() / 100)
                                    * (icms.GetBasePercICMSST() * v / 100) / 100);
            icms.SetValorICMSST(UsaPerfil || stPorEstado ? bruto - icmsProprioRef : bruto);
        }

        // 11. ST charged to a customer who is no ICMS contributor.
        if (naoContribuinte) {
            if (ehZero(icms.GetBasePercICMSST()))
                icms.SetBasePercICMSST(100);
            icms.SetBaseICMSST(impostoItem::R2((1 + produto.GetPercMvaNaoContribuinte() / 100) * valorBase));
            if (ehZero(icms.GetAliquota()) && ehZero(icms.GetBasePerc())) {
                // Without own ICMS the branch state's rate stands in for both taxes: value 1000,
                // margin 30 and rate 18 give 1300 x 18% = 234.00, less 180.00, so 54.00 of ST.
                icmsProprioRef = impostoItem::R2(aliqicm(EstadoFilial) / 100 * valorBase);
                icms.SetAliquotaICMSST(aliqicm(EstadoFilial));
            } else {
                icmsProprioRef = icms.GetValor();
                // An ST rate loaded earlier is kept; the own rate is only a substitute when there
                // is none.
                if (!(icms.GetAliquotaICMSST() > 0.001))
                    icms.SetAliquotaICMSST(icms.GetAliquota());
            }
            icms.SetValorICMSST(impostoItem::R2(icms.GetAliquotaICMSST() * icms.GetBaseICMSST() / 100 - icmsProprioRef));
        }

        // 12. ST with the rate difference of the delivery state.
        if (Item.GetUsaICMSSTDifal()) {
            const double inter = RetornaAliquotaInterestadual(Item);
            const double dest = aliqicm(entrega);
            // The parameter decides whether the grossed-up base is stored. The amount is the same
            // either way.
            const bool porDentro = inteiroDaFilial(CacheST(), Conexao, impostoItem::CodEmpresaPedido(Item),
                                                   QStringLiteral("BASESTDIFALPORDENTRO"))
                                   == 1;
            const bool proprioZerado = EstadoFilial && icms.GetAliquota() == 0 && icms.GetBasePerc() == 0;
            double valor;
            if (cliente.GetOptantesimples() != QLatin1String("S") && !proprioZerado) {
                const double b = pauta ? basePauta : icms.GetBaseICMSST();
                // Takes the interstate ICMS out of the base and grosses the rest up by the
                // destination rate, which must be below 100. With base 1000, interstate 12 and
                // destination 18: 880 / 0.82 = 1073.17, and 193.17 - 120.00 = 73.17.
                const double baseDentro = (b - b * inter / 100) / (1 - dest / 100);
                valor = dest / 100 * baseDentro - b * inter / 100;
                if (porDentro)
                    icms.SetBaseICMSST(baseDentro);
            } else {
                // The base can be zero because rate-difference items skip the exit of step 7. It
                // is then rebuilt from the operation value, and the reference own ICMS is
                // recomputed to match.
                if (icms.GetBaseICMSST() == 0) {
                    icms.SetBaseICMSST(pauta ? basePauta : valorBase);
                    icmsProprioRef = pauta ? impostoItem::R2(icms.GetBaseICMSST() * aliqicm(EstadoFilial) / 100)
                                           : impostoItem::R2(aliqicm(EstadoFilial) / 100 * valorBase);
                }
                const double b = pauta ? basePauta : icms.GetBaseICMSST();
                // Removes the reference own ICMS left by steps 10 or 11, or computed just above,
                // instead of the interstate rate over the base.
                const double baseDentro = (b - icmsProprioRef) / (1 - dest / 100);
                valor = dest / 100 * baseDentro - b * inter / 100;
                if (porDentro)
                    icms.SetBaseICMSST(baseDentro);
            }
            // Rounding waits until here so that the amount is derived from unrounded figures. A
            // fixed fiscal value replaces the grossed-up base again.
            icms.SetBaseICMSST(pauta ? basePauta : impostoItem::R2(icms.GetBaseICMSST()));
            icms.SetValorICMSST(impostoItem::R2(valor));
        }

        // 13. No amount, no ST.
        if (!(icms.GetValorICMSST() > 0)) {
            icms.SetAliquotaICMSST(0);
            icms.SetBaseICMSST(0);
            icms.SetValorICMSST(0);
        }

        // 14. The maximum consumer price is the ST base.
        if (precoMaximo > 0) {
            if (Item.GetPrecoVenda() > precoMaximo) {
                icms.SetAliquotaICMSST(0);
                icms.SetBaseICMSST(0);
                icms.SetValorICMSST(0);
            } else {
                // Discards the earlier base and amount and taxes the gap between maximum price and
                // net total. For 10 units with maximum 15.00, net total 120.00 and rate 18: 27.00
                // - 21.60 = 5.40.
                icms.SetBaseICMSST(pauta ? basePauta : impostoItem::R2(Item.GetQuantidade() * precoMaximo));
                const double b = pauta ? basePauta : icms.GetBaseICMSST();
                icms.SetValorICMSST(impostoItem::R2(icms.GetAliquotaICMSST() / 100 * b
                                       - Item.GetTotalLiquido() * icms.GetAliquotaICMSST() / 100));
            }
        }

        // 15. The poverty fund on ST, less the own FCP already charged.
        TFCP& fcpST = *icms.GetFCPST();
        // Skips the leading origin digit of the three-digit code, so 010 is compared as 10.
        const QString cst = icms.GetCST().mid(1, 2);
        if ((CodigoNaLista(cst, QStringLiteral("10,70,90")) || CodigoNaLista(icms.GetCSOSN(), kCsosnST))
            && fcpST.GetAliquota() == 0) {
            if (UsaPerfil) {
                for (const TPerfilimposto_tributacao_uf* linha : linhasUF(impostoItem::PerfilAtual(PerfilImposto)))
                    if (linha->GetUf() == cliente.GetEstado())
                        fcpST.SetAliquota(linha->GetAliqfcpst());
            } else {
                const TSTporUF* linha = stPorUF(CacheST(), Conexao, produto.GetCodprod(), cliente.GetEstado());
                fcpST.SetAliquota(linha ? linha->GetAliquotaFCP() : 0.0);
            }
        }
        if (fcpST.GetAliquota() > 0) {
            // Read after the steps above, so the fund follows the final ST base. An item cleared
            // in step 13 and not given a new base in step 14 gets a fund of zero.
            fcpST.SetBase(pauta ? basePauta : icms.GetBaseICMSST());
            fcpST.SetValor(FTruncaDecimais(2, fcpST.GetBase() * fcpST.GetAliquota() / 100));
            const TFCP& fcp = *icms.GetFCP();
            // Code 30 is accepted here but not in the rate lookup above, so it gets this deduction
            // when its fund rate was already set.
            if ((CodigoNaLista(cst, QStringLiteral("10,30,70,90")) || CodigoNaLista(icms.GetCSOSN(), kCsosnST))
                && fcp.GetBase() > 0 && fcp.GetAliquota() > 0 && fcp.GetValor() > 0
                && fcpST.GetValor() > fcp.GetValor())
                fcpST.SetValor(fcpST.GetValor() - fcp.GetValor());
        }
    } catch (const std::exception& e) {
        // Covers failures of the rate loading as well, since that call runs inside this block.
        // Values already written to the item stay there.
        throw Exception(QStringLiteral("Ocorreu um erro ao calcular o ICMS ST:\rMotivo: ") + MensagemDe(e));
    }
}
