/*
 * Decides whether an item owes DIFAL and, if so, works out its base, the amounts of the origin and
 * destination states and the FCP of both, all written to the item's TICMS. VerificaIsencaoDIFAL is
 * the gate for loading rates, for the base formula and for the amounts, and true from it means
 * that DIFAL is due. CalcularDIFAL takes its bases from CalcularBaseDIFAL, which loads the rates
 * through CarregarAliquotasDIFAL before it runs a formula. Tables are read through a cache that
 * lives until LimparCachesDifal, so later changes to them show up after that call. CalcularICMS
 * has to run before CalcularDIFAL because it supplies the destination rate.
 */
#include "model/impostos/motor/imposto_bo.h"

#include "core/texto/rotinas_texto.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "model/impostos/difal/aliquota_fcp_dao.h"
#include "model/impostos/codigos/cfop/cfop_dao.h"
#include "model/impostos/difal/configura_formulas_difal_controller.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/imposto_bo_item.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"

#include <QHash>
#include <optional>

using impostoItem::Cliente;
using impostoItem::Pedido;

// What DIFAL and FCP read that does not change during one calculation, each
// read once: the formula controller (it keeps the pair rows and formula
// sets it reads), every FCP rate, every CFOP row and the NF-e state of each
// customer.
struct TCacheCalculoDifal {
    std::unique_ptr<TConfiguraFormulasDifalController> formulas;
    std::optional<TAliquotasFCP> aliquotasFCP;
    // NaoGeraDIFAL = 1 of each registered CFOP.
    std::optional<QHash<QString, bool>> cfopsSemDifal;
    QHash<QString, QString> estadosNFe;
};

namespace {

// The fuels that owe DIFAL: the petroleum agency codes.
const QString kCombustiveisDifal = QStringLiteral(
    "820101001,820101010,810102001,810102004,810102002,810102003,810101002,810101001,810101003,220101003,"
    "220101004,220101002,220101001,220101005,220101006 ");



double t2(double Valor)
{
    return FTruncaDecimais(2, Valor);
}

QString codigo(const TEstados* Estado)
{
    return Estado ? Estado->GetEstado() : QString();
}

// The branch of the order, or the engine's when the order carries none.
const TFiliais* filialDoPedido(const TImpostoBO& Bo, const TItem& Item)
{
    if (const TFiliais* filial = Pedido(Item).GetFilial().get())
        return filial;
    return Bo.Filial.get();
}

bool simplesNacional(const TFiliais* Filial)
{
    return Filial && MarcaSim(Filial->GetRegimetributario());
}

// Purchase and sales returns carry no DIFAL of their own.
bool devolucao(const TCdoperc& Operacao)
{
    return MarcaSim(Operacao.GetDevcmp()) || MarcaSim(Operacao.GetDevvenda());
}

bool cfopInterestadual(TItem& Item)
{
    // A first digit of 6 marks goods leaving for another state: 6102 passes, 5102 does not.
    return Item.GetImpostos()->GetCFOP().startsWith(QLatin1Char('6'));
}

// The FCP rates go to a final consumer, except on an order imported from a
// consumer coupon.
bool carregaFCP(const TItem& Item)
{
    return Cliente(Item).GetTipocliente() == QLatin1String("0")
           && Pedido(Item).GetTipopedidoimportado() != QLatin1String("56");
}

QList<TPerfilimposto_tributacao_uf*> linhasUF(const TPerfilimposto* Perfil)
{
    if (!Perfil || !Perfil->GetTributacoesUF())
        return {};
    return Perfil->GetTributacoesUF()->Itens();
}

}  // namespace

// Gives the share in percent by year: 40 before 2017, 60 in 2017, 80 in 2018 and 100 from 2019 on.
// The limits are tested from the earliest up, so 30 June 2018 fails the first two and stops at 80.
// A null date stands for today, which is what CarregarAliquotasDIFAL and CalcularDIFAL pass.
double PercentualPartilhaDIFAL(const QDate& Data)
{
    const QDate dia = Data.isNull() ? relogio::hoje() : Data;
    if (dia < QDate(2017, 1, 1))
        return 40;
    if (dia < QDate(2018, 1, 1))
        return 60;
    if (dia < QDate(2019, 1, 1))
        return 80;
    return 100;
}

TCacheCalculoDifal& TImpostoBO::CacheDifal()
{
    if (!cacheDifal_)
        cacheDifal_ = std::make_shared<TCacheCalculoDifal>();
    return *cacheDifal_;
}

void TImpostoBO::LimparCachesDifal()
{
    cacheDifal_.reset();
}

void TImpostoBO::RetornaEstadoNFeCliente(const QString& CodCliente, QString& UF)
{
    UF.clear();
    TCacheCalculoDifal& cache = CacheDifal();
    auto it = cache.estadosNFe.constFind(CodCliente);
    if (it != cache.estadosNFe.constEnd()) {
        UF = *it;
        return;
    }
    try {
        TCompclieDao(Conexao).RetornaEstadoNFe(CodCliente, UF);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao buscar Estado da NF-e do cliente.\r") + MensagemDe(e));
    }
    // Stored after the read has succeeded, so a failed read throws and is tried again at the next
    // call. An empty state is kept as well.
    cache.estadosNFe.insert(CodCliente, UF);
}

// An item that meets all these conditions owes DIFAL straight away: VerificaIsencaoDIFAL then
// skips the CFOP register and the fuel list. CST 60 means ICMS already collected by substitution,
// and the branch has to opt in with GetICMSIncideSobreDIFAL equal to 1. CST 060 and 160 both pass,
// since the origin digit is dropped.
bool TImpostoBO::DevidoDIFALCST60(TItem& Item)
{
    const TFiliais* filial = filialDoPedido(*this, Item);
    const TCliente& cliente = Cliente(Item);
    return filial && filial->GetICMSIncideSobreDIFAL() == 1 && impostoItem::TemCliente(Item)
           && codigo(EstadoFilial) != cliente.GetEstado()
           && Item.GetImpostos()->GetICMS()->GetCST().right(2) == QLatin1String("60") && cfopInterestadual(Item)
           && cliente.GetContribuinteICMS() == 0 && cliente.GetTipocliente() == QLatin1String("0");
}

// Returns true when DIFAL is due. The first branch that fits settles the route: a Simples Nacional
// branch in a listed state is judged by its customer and CSOSN and does not reach the CST 60 test.
// Except for the CST 60 case, a positive answer also needs the CFOP register and the fuel list to
// agree.
bool TImpostoBO::VerificaIsencaoDIFAL(TItem& Item)
{
    const TFiliais* filial = filialDoPedido(*this, Item);
    const TCliente& cliente = Cliente(Item);
    const TICMS& icms = *Item.GetImpostos()->GetICMS();
    // Code 2 makes a Simples Nacional branch count as one under the normal regime.
    const bool crtNormal = Paranfe->GetCodregtribut() == QLatin1String("2");

    // The state of the logged branch, asked only of a Simples Nacional one.
    auto estadoLogadoGeraDifal = [&] {
        const TEstados* uf = TSessao::get()->RetornaFilial()->GetUF();
        return uf && EstadoNaLista(uf, UFsDifalSimplesNacional);
    };
    bool consultaCfop = false;
    if (simplesNacional(filial) && !crtNormal && estadoLogadoGeraDifal()) {
        // A Simples Nacional branch of a state that charges it DIFAL.
        const QString tipo = cliente.GetTipocliente();
        if (cfopInterestadual(Item) && (tipo == QLatin1String("0") || tipo == QLatin1String("5"))
            && cliente.GetContribuinteICMS() == 1)
            return false;
        // The last three digits leave out the origin: 0103 gives 103. These codes stand for
        // exempt, immune and untaxed operations, which owe no DIFAL.
        const QString csosn = icms.GetCSOSN().right(3);
        if (csosn == QLatin1String("103") || csosn == QLatin1String("300") || csosn == QLatin1String("400"))
            return false;
        consultaCfop = true;
    } else if (DevidoDIFALCST60(Item)) {
        return true;
    } else {
        const QString cst = icms.GetCST().right(2);
        consultaCfop = cliente.GetTipocliente() == QLatin1String("0") && cfopInterestadual(Item)
                       && (!simplesNacional(filial) || crtNormal) && cst != QLatin1String("40")
                       && cst != QLatin1String("41");
    }
    if (!consultaCfop)
        return false;

    // The CFOP register decides, with fuels owing DIFAL only when listed.
    TCacheCalculoDifal& cache = CacheDifal();
    if (!cache.cfopsSemDifal) {
        cache.cfopsSemDifal.emplace();
        if (const auto cfops = TCfopDao(Conexao).RetornarLista())
            for (const TCfop* cfop : cfops->Itens())
                cache.cfopsSemDifal->insert(cfop->GetCfop(), cfop->GetNaoGeraDIFAL() == 1);
    }
    // A CFOP that is not in the register is treated like one marked as not generating DIFAL.
    const auto cfop = cache.cfopsSemDifal->constFind(Item.GetImpostos()->GetCFOP());
    if (cfop == cache.cfopsSemDifal->constEnd() || *cfop)
        return false;
    const QString anp = Item.GetProduto()->GetCodprodanp();
    return anp.trimmed().isEmpty() || impostoItem::CodigoNaLista(anp, kCombustiveisDifal);
}

namespace {

// Reads the whole rate table at the first call, so the two lookups per item, destination and
// origin, cost no query. Items calculated with a profile do not come here.
double aliquotaFCP(TCacheCalculoDifal& Cache, TSQLConnection* Conexao, const QString& CodProd, const QString& UF)
{
    if (!Cache.aliquotasFCP)
        Cache.aliquotasFCP = TAliquotaFCPDao(Conexao).RetornarTodas();
    return Cache.aliquotasFCP->Aliquota(CodProd, UF);
}

}  // namespace

// Sets the DIFAL and FCP rates but no amounts. A purchase or sales return leaves the item
// untouched; an item that owes nothing gets zero rates, so those of an earlier run cannot linger.
void TImpostoBO::CarregarAliquotasDIFAL(TItem& Item)
{
    try {
        if (devolucao(*Cdoperc))
            return;
        TICMS& icms = *Item.GetImpostos()->GetICMS();
        if (!VerificaIsencaoDIFAL(Item)) {
            icms.SetAliqIcmsOpInterestadual(0);
            icms.SetAliqIcmsInter(0);
            icms.SetAliqIcmsUfDest(0);
            icms.SetAliqFCPUFDest(0);
            icms.SetAliqFCPUFOrig(0);
            return;
        }
        const QString ufCliente = Cliente(Item).GetEstado();
        const QString ufFilial = codigo(EstadoFilial);
        if (carregaFCP(Item)) {
            if (UsaPerfil) {
                for (const TPerfilimposto_tributacao_uf* linha : linhasUF(impostoItem::PerfilAtual(PerfilImposto))) {
                    // The loop runs to the end, so the last row of a state wins, and the two tests
                    // are separate because one row can serve both states when they are equal.
                    if (linha->GetUf() == ufCliente)
                        icms.SetAliqFCPUFDest(linha->GetAliqfcp());
                    if (linha->GetUf() == ufFilial)
                        icms.SetAliqFCPUFOrig(linha->GetAliqfcp());
                }
            } else {
                const QString codProd = Item.GetProduto()->GetCodprod();
                icms.SetAliqFCPUFDest(aliquotaFCP(CacheDifal(), Conexao, codProd, ufCliente));
                icms.SetAliqFCPUFOrig(aliquotaFCP(CacheDifal(), Conexao, codProd, ufFilial));
            }
        }
        icms.SetAliqIcmsOpInterestadual(PercentualPartilhaDIFAL(QDate()));
        icms.SetAliqIcmsInter(RetornaAliquotaInterestadual(Item));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao Carregar Aliqutas do DIFAL\r") + MensagemDe(e));
    }
}

namespace {

TConfiguraFormulasDifalController& formulas(TCacheCalculoDifal& Cache, TSQLConnection* Conexao)
{
    if (!Cache.formulas)
        Cache.formulas = std::make_unique<TConfiguraFormulasDifalController>(Conexao);
    return *Cache.formulas;
}

}  // namespace

// Picks the plain base and, when a flag is set and DIFAL is due, lets a formula replace it. The
// plain base is the net total less the prorated discount when the item has no ICMS value, for
// example 100 - 5 = 95, else the guideline value, else the ICMS base. Besides returning the figure
// it writes BaseDest or Base in the TICMS, so the order of calls matters.
double TImpostoBO::CalcularBaseDIFAL(TItem& Item, bool ParaICMS, bool ParaDIFAL)
{
    if (devolucao(*Cdoperc))
        return 0;
    TICMS& icms = *Item.GetImpostos()->GetICMS();
    double base;
    if (!(icms.GetValor() > 0)) {
        base = Item.GetTotalLiquido() - Item.GetDescontoRateado();
        icms.SetBaseDest(base);
    } else if (impostoItem::TemValorPauta(Item.GetProduto().get())) {
        base = impostoItem::ValorPauta(Item);
        icms.SetBase(base);
    } else {
        base = icms.GetBase();
    }
    // With both flags off the plain base goes back unrounded and without asking the gate.
    if (!ParaICMS && !ParaDIFAL)
        return base;

    double resultado = base;
    if (VerificaIsencaoDIFAL(Item)) {
        CarregarAliquotasDIFAL(Item);
        TConfiguraFormulasDifalController& controlador = formulas(CacheDifal(), Conexao);
        controlador.DefinirVariaveis(base, icms.GetAliqIcmsInter(), icms.GetAliqIcmsOpInterestadual(),
                                     icms.GetAliqIcmsUfDest(), icms.GetAliqFCPUFDest(),
                                     EstadoFilial ? EstadoFilial->GetAliqicm() : 0.0, icms.GetBaseDest(),
                                     icms.GetBaseDest());
        const TCliente& cliente = Cliente(Item);
        QString ufDestino;
        RetornaEstadoNFeCliente(cliente.GetCodcliente(), ufDestino);
        double porDentro = 0;
        // When the call returns false the plain base stands and BaseDest is left as it was.
        if (controlador.CalcularBaseDIFALFormula(porDentro, codigo(EstadoFilial), ufDestino,
                                                 cliente.GetContribuinteICMS() == 1, ParaICMS, ParaDIFAL)) {
            resultado = porDentro;
            icms.SetBaseDest(resultado);
        }
    }
    return impostoItem::R2(resultado);
}

// Works out bases, FCP and the two DIFAL amounts, in that order, as the formulas take the results
// of the earlier steps. A return leaves the item untouched, and an item that owes nothing has its
// rates and amounts cleared.
void TImpostoBO::CalcularDIFAL(TItem& Item)
{
    if (devolucao(*Cdoperc))
        return;
    TICMS& icms = *Item.GetImpostos()->GetICMS();

    double baseUFDest;
    double baseDIFAL;
    if (impostoItem::TemValorPauta(Item.GetProduto().get())) {
        baseUFDest = baseDIFAL = impostoItem::ValorPauta(Item);
    } else {
        // The destination base may come from a formula, while the other is the plain base, because
        // its call sets no flag.
        baseUFDest = CalcularBaseDIFAL(Item, false, true);
        baseDIFAL = CalcularBaseDIFAL(Item, false, false);
    }

    if (!VerificaIsencaoDIFAL(Item)) {
        icms.SetAliqIcmsOpInterestadual(0);
        icms.SetAliqIcmsInter(0);
        icms.SetAliqIcmsUfDest(0);
        icms.SetVlrIcmsUfDest(0);
        icms.SetVlrIcmsUfOrig(0);
        icms.SetAliqFCPUFDest(0);
        icms.SetVlrFCPUFDest(0);
        icms.SetAliqFCPUFOrig(0);
        icms.SetVlrFCPUFOrig(0);
        return;
    }

    const TCliente& cliente = Cliente(Item);
    const QString ufFilial = codigo(EstadoFilial);
    if (carregaFCP(Item)) {
        // The destination's FCP is rounded without a profile and cut with
        // one; the origin's is always cut.
        if (UsaPerfil) {
            for (const TPerfilimposto_tributacao_uf* linha : linhasUF(impostoItem::PerfilAtual(PerfilImposto))) {
                if (linha->GetUf() == cliente.GetEstado()) {
                    icms.SetAliqFCPUFDest(linha->GetAliqfcp());
                    icms.SetVlrFCPUFDest(t2(icms.GetAliqFCPUFDest() * baseUFDest / 100));
                }
                if (linha->GetUf() == ufFilial) {
                    icms.SetAliqFCPUFOrig(linha->GetAliqfcp());
                    icms.SetVlrFCPUFOrig(t2(icms.GetAliqFCPUFOrig() * baseUFDest / 100));
                }
            }
        } else {
            const QString codProd = Item.GetProduto()->GetCodprod();
            icms.SetAliqFCPUFDest(aliquotaFCP(CacheDifal(), Conexao, codProd, cliente.GetEstado()));
            // A rate of 2 on 150.95 gives 3.019: rounded here to 3.02, where t2 would give 3.01.
            icms.SetVlrFCPUFDest(impostoItem::R2(icms.GetAliqFCPUFDest() * baseUFDest / 100));
            icms.SetAliqFCPUFOrig(aliquotaFCP(CacheDifal(), Conexao, codProd, ufFilial));
            icms.SetVlrFCPUFOrig(t2(icms.GetAliqFCPUFOrig() * baseUFDest / 100));
        }
    }

    icms.SetAliqIcmsOpInterestadual(PercentualPartilhaDIFAL(QDate()));
    icms.SetAliqIcmsInter(RetornaAliquotaInterestadual(Item));

    TConfiguraFormulasDifalController& controlador = formulas(CacheDifal(), Conexao);
    // The same controller serves other items and CalcularBaseDIFAL, so its variables have to be
    // set anew before the formula runs; otherwise it would work on earlier figures.
    controlador.DefinirVariaveis(baseDIFAL, icms.GetAliqIcmsInter(), icms.GetAliqIcmsOpInterestadual(),
                                 icms.GetAliqIcmsUfDest(), icms.GetAliqFCPUFDest(),
                                 EstadoFilial ? EstadoFilial->GetAliqicm() : 0.0, icms.GetBaseDest(), baseUFDest);
    QString ufDestino;
    // The formulas get the state read for the NF-e, while the FCP above goes by the customer's own
    // GetEstado.
    RetornaEstadoNFeCliente(cliente.GetCodcliente(), ufDestino);
    double origem = 0;
    double destino = 0;
    controlador.CalcularDIFALFormula(origem, destino, cliente.GetContribuinteICMS() == 1, ufFilial, ufDestino);
    icms.SetVlrIcmsUfDest(impostoItem::R2(destino));
    icms.SetVlrIcmsUfOrig(impostoItem::R2(origem));
}
