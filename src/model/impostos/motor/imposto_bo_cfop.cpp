/*
 * Chooses the CFOP and CSOSN of an item, simulates the ICMS of a product and checks that the items
 * of an order have a tax profile. The CFOP search starts with the tax profile, goes on to the
 * codes of the operation that are linked to the item's CSOSN or CST, and ends with the operation's
 * first code. Links, profiles and the country code are kept in one cache, built on first use and
 * held until it is cleared, so changed tables are not seen before that. The ICMS CST has to be on
 * the item before its CFOP is chosen, because the last search reads it.
 */
#include "model/impostos/motor/imposto_bo.h"

#include "core/db/cache_execucao.h"
#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "access/sessao/sessao.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/impostos/codigos/situacoes/csosn_cfop.h"
#include "model/impostos/codigos/situacoes/csosn_cfop_dao.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto_dao.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/tipos/tipo_de_pedido_util.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "refdata/fiscal/cst_cfop.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "refdata/localidades/estados.h"
#include "refdata/localidades/estados_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <QSet>
#include <optional>

namespace {

// Flags are compared with these exactly, so a blank flag is neither yes nor no: a test for
// equality with "N" fails on it, while a test for difference from "N" passes.
const QString kSimCfop = QStringLiteral("S");
const QString kNaoCfop = QStringLiteral("N");

// The separator keeps the two parts apart: code "0102" with CFOP "5102" gives "0102|5102", and no
// other split of the same digits gives that key.
QString ChaveVinculo(const QString& Codigo, const QString& CFOP)
{
    return Codigo + QLatin1Char('|') + CFOP;
}

// The first per-state row of a profile; nil when it has none.
const TPerfilimposto_tributacao_uf* PrimeiraUF(const TPerfilimposto* Perfil)
{
    const auto* linhas = Perfil ? Perfil->GetTributacoesUF() : nullptr;
    return linhas && linhas->Count() > 0 ? linhas->GetItem(0) : nullptr;
}

bool CsosnEntre(const TPerfilimposto_tributacao_uf& Linha, const char* A, const char* B)
{
    return Linha.GetCsosn() == QLatin1String(A) || Linha.GetCsosn() == QLatin1String(B);
}

// Puts the class name on a new line after the message and hands the original exception on with it.
// Exceptions that are not EMovanta are named "Exception". Being noreturn, it can end a catch block
// in a function that must not carry on.
[[noreturn]] void RelancarComClasseCfop(const std::exception& e)
{
    const auto* nossa = dynamic_cast<const EMovanta*>(&e);
    db::RelancarComMensagem(MensagemDe(e) + QLatin1Char('\r')
                                + QString::fromLatin1(nossa ? nossa->ClassName() : "Exception"),
                            e);
}

// The ICMS rate of a product in a state by the regions of the parameters:
// the product's rate of the first region that lists the state, else the
// state's own rate.
double AliquotaICMSPorRegiao(TSQLConnection* Conexao, const TParacad& Paracad, const TParafat& Parafat,
                             const TProduto& Produto, const QString& UF)
{
    // With the regions switched off, the rate of region 00 serves any state. The state is not
    // read, and a zero rate is returned as it is, without the fallback to the state's own rate.
    if (Paracad.GetIcmsporregiao() == kNaoCfop)
        return Produto.GetAliqicmsreg00();
    // An unknown state gives 0, which SimularICMS takes as no rate found and answers with the
    // standard rate of the parameters, if that is positive.
    auto estado = TEstadosDao(Conexao).Busca(UF);
    if (!estado)
        return 0;
    // The order of the tests matters: a state listed in both region 01 and region 02 gets the rate
    // of 01.
    double aliquota = 0;
    if (TImpostoBO::EstadoNaLista(estado.get(), Parafat.GetRegiao00()))
        aliquota = Produto.GetAliqicmsreg00();
    else if (TImpostoBO::EstadoNaLista(estado.get(), Parafat.GetRegiao01()))
        aliquota = Produto.GetAliqicmsreg01();
    else if (TImpostoBO::EstadoNaLista(estado.get(), Parafat.GetRegiao02()))
        aliquota = Produto.GetAliqicmsreg02();
    else if (TImpostoBO::EstadoNaLista(estado.get(), Parafat.GetRegiao03()))
        aliquota = Produto.GetAliqicmsreg03();
    // Zero covers both a state outside the four lists and a listed region whose product rate is
    // zero. A product with 0 for region 01 in a state whose own rate is 18 thus gets 18.
    return aliquota == 0 ? estado->GetAliqicm() : aliquota;
}

}  // namespace

namespace {

// Whether a code is linked to a CFOP. The links are few and do not change
// during a calculation: they are read once into Vinculos.
template <typename Ler, typename Linha>
bool TemVinculo(std::optional<QSet<QString>>& Vinculos, Ler LerLista, QString (Linha::*Codigo)() const,
                const QString& Cod, const QString& CFOP)
{
    // The optional tells "not read yet" from "read and empty", so an empty table is not queried
    // again on each call.
    if (!Vinculos) {
        Vinculos.emplace();
        auto lista = LerLista();
        // A null list ends the loop at once and leaves the set empty: no code is then linked to
        // any CFOP.
        for (int i = 0; lista && i < lista->Count(); ++i)
            Vinculos->insert(ChaveVinculo((lista->GetItem(i)->*Codigo)(), lista->GetItem(i)->GetCfop()));
    }
    return Vinculos->contains(ChaveVinculo(Cod, CFOP));
}

}  // namespace

// The optionals are unset until first asked for. Perfis owns the profiles it hands out as plain
// pointers, so those pointers must not be used after this struct is gone.
struct TImpostoBO::TCachesCfop {
    std::optional<QSet<QString>> VinculosCstCfop;
    std::optional<QSet<QString>> VinculosCsosnCfop;
    std::optional<QString> CodigoPaisBrasil;
    TPerfisImpostoDoCalculo Perfis;
};

TImpostoBO::TCachesCfop& TImpostoBO::CachesCfop()
{
    // Created on demand, so callers need no set-up step. The reference returned is good until
    // LimparCachesCfop runs; fetch it again after that.
    if (!CachesCfop_)
        CachesCfop_ = std::make_shared<TCachesCfop>();
    return *CachesCfop_;
}

// True when the operation carries a single CFOP, 6913 or 5916, is of type "B" and has both return
// flags at "N". The two texts are joined and lose their slashes first: "5916/" with an empty
// second text becomes "5916" and matches, while "5916/6916" becomes "59166916" and does not.
bool TImpostoBO::EhOperacaoRetornoCFOP(const TCdoperc* Operacao)
{
    if (!Operacao)
        return false;
    QString nops = Operacao->GetNop() + Operacao->GetNop2();
    nops = nops.remove(QLatin1Char('/')).trimmed();
    return (nops == QLatin1String("6913") || nops == QLatin1String("5916")) && Operacao->GetDevcmp() == kNaoCfop
           && Operacao->GetDevvenda() == kNaoCfop && Operacao->GetTpoperacao() == QLatin1String("B");
}

// Blank CFOPs are turned away before the lookup. DefinirCFOP passes them in whenever the operation
// has fewer than four codes, and a link row without a CFOP would otherwise match.
bool TImpostoBO::ExisteCstCfop(const QString& CST, const QString& CFOP)
{
    if (CFOP.trimmed().isEmpty())
        return false;
    return VerificaCstCfop(CST, CFOP);
}

bool TImpostoBO::VerificaCstCfop(const QString& CST, const QString& CFOP)
{
    return TemVinculo(CachesCfop().VinculosCstCfop, [this] { return TCst_cfopDao(Conexao).Lista(); },
                      &TCst_cfop::GetCodtribut, CST, CFOP);
}

bool TImpostoBO::ExisteCsosnCfop(const QString& CSOSN, const QString& CFOP)
{
    return TemVinculo(CachesCfop().VinculosCsosnCfop, [this] { return TCsosn_cfopDAO(Conexao).RetornarLista(); },
                      &TCsosn_cfop::GetCsosn, CSOSN, CFOP);
}

// Looks for the CSOSN in falling order of precision: the product's row for the person type and
// operation, its default row, then the product detail. CSOSN comes back empty when a code is
// blank, the customer is not found, there is no branch, or none of the three sources exists.
void TImpostoBO::RetornaCSOSNProduto(const QString& CodCliente, const QString& CodProd, QString& CSOSN)
{
    CSOSN.clear();
    try {
        if (CodCliente.trimmed().isEmpty() || CodProd.trimmed().isEmpty())
            return;
        // The document's customer, read once per run.
        const auto cliente = TCacheExecucao::Obter<TCliente>(
            QStringLiteral("CLIENTE|%1|%2").arg(reinterpret_cast<quintptr>(Conexao)).arg(CodCliente),
            [&] { return std::shared_ptr<const TCliente>(TClienteDao(Conexao).RetornaCliente(CodCliente)); });
        if (!cliente || !Filial)
            return;

        // Only "F" gives 0; any other value, blank included, is treated as 1.
        const int pessoa = cliente->GetPessoa_fj() == QLatin1String("F") ? 0 : 1;
        // 0 is a customer in the branch's state, 1 one in another state and 2 one abroad. The
        // country is tested last and overrides the state; a blank country code leaves the result
        // of the state comparison.
        int operacao = Filial->GetEstado() == cliente->GetEstado() ? 0 : 1;
        if (!cliente->GetCodpais().trimmed().isEmpty() && cliente->GetCodpais() != CodigoPaisBrasil())
            operacao = 2;

        TCSOSNPorProdutoDAO dao(Conexao);
        if (TCacheExecucao::Ativo()) {
            // Inside a run the product's rows are read once and chosen here
            // as the statements below choose them.
            const auto linhas = dao.LinhasDaExecucao(CodProd);
            // Returns the first row that fits, as a pointer into linhas, which therefore has to
            // stay in scope until the code has been copied out.
            const auto escolher = [&](const std::function<bool(const TCSOSNPorProduto&)>& Serve) -> const TCSOSNPorProduto* {
                for (const TCSOSNPorProduto& l : *linhas)
                    if (Serve(l))
                        return &l;
                return nullptr;
            };
            const auto daOperacao = [&](int Operacao) {
                return escolher([&](const TCSOSNPorProduto& l) { return l.GetTipopessoa() == pessoa && l.GetOperacao() == Operacao; });
            };
            const TCSOSNPorProduto* escolhida = nullptr;
            if (operacao == 0)
                escolhida = daOperacao(0);
            if (!escolhida && operacao == 1)
                escolhida = daOperacao(1);
            // Operation 2 has no search of its own and arrives here directly, as do operations 0
            // and 1 when their row is missing.
            if (!escolhida)
                escolhida = escolher([](const TCSOSNPorProduto& l) { return l.GetPadrao() == 1; });
            // A row that was found ends the search even if its code is blank; the product detail
            // is read just for products without a fitting row.
            if (escolhida) {
                CSOSN = escolhida->GetCodcsosn();
                return;
            }
            if (auto detalhe = TProdutodetalheDao(Conexao).RetornaProdutodetalhe(CodProd))
                CSOSN = detalhe->GetCodcsosn();
            return;
        }
        // Outside a run each step is a query of its own, sent when the step before found nothing.
        // The order must stay equal to that of the branch above, or the same product could get
        // different codes inside and outside a run.
        auto porOperacao = [&](int Operacao) {
            return dao.Retornar(TCondicaoSQL(QStringLiteral(" Where Csosn_Prod.Tipopessoa = :TIPOPESSOA\r"
                                                            "   And Csosn_Prod.Codprod = :CODPROD\r"
                                                            "   And Csosn_Prod.Operacao = :OPERACAO"),
                                             {{QStringLiteral("TIPOPESSOA"), pessoa},
                                              {QStringLiteral("CODPROD"), CodProd},
                                              {QStringLiteral("OPERACAO"), Operacao}}));
        };
        std::unique_ptr<TCSOSNPorProduto> linha;
        if (operacao == 0)
            linha = porOperacao(0);
        if (!linha && operacao == 1)
            linha = porOperacao(1);
        if (!linha)
            linha = dao.Retornar(TCondicaoSQL(QStringLiteral(" Where Csosn_Prod.Padrao = 1\r"
                                                             "   And Csosn_Prod.Codprod = :CODPROD"),
                                              {{QStringLiteral("CODPROD"), CodProd}}));
        if (linha) {
            CSOSN = linha->GetCodcsosn();
            return;
        }
        if (auto detalhe = TProdutodetalheDao(Conexao).RetornaProdutodetalhe(CodProd))
            CSOSN = detalhe->GetCodcsosn();
    } catch (const std::exception& e) {
        RelancarComClasseCfop(e);
    }
}

// Builds no message: it resolves the CSOSN from the item's customer and product. CSOSN is cleared
// first, so a missing sale, customer, product or branch leaves it empty instead of keeping an old
// value.
void TImpostoBO::MontaMensagemCSOSN(TItem& Item, QString& CSOSN)
{
    CSOSN.clear();
    const TVenda* venda = Item.GetVenda();
    const TCliente* cliente = venda && venda->vCabecalho ? venda->vCabecalho->GetCliente().get() : nullptr;
    if (Filial && cliente && Item.GetProduto())
        RetornaCSOSNProduto(cliente->GetCodcliente(), Item.GetProduto()->GetCodprod(), CSOSN);
}

// Fills a gap and does not overwrite: a code already on the IPI stays, and a blank code on the
// product changes nothing.
void TImpostoBO::CopiarCodEnqIPI(TItem& Item)
{
    const TProduto* produto = Item.GetProduto().get();
    TIPI* ipi = Item.GetImpostos()->GetIPI();
    if (produto && !produto->GetCodEnqIpi().trimmed().isEmpty() && ipi->GetCodEnq().trimmed().isEmpty())
        ipi->SetCodEnq(produto->GetCodEnqIpi());
}

// Leaves a CFOP that is already filled in untouched, so a caller that wants it chosen again has to
// blank it first. Throws when the item has no sale, header or product.
void TImpostoBO::DefinirCFOP(TItem& Item)
{
    TImposto& impostos = *Item.GetImpostos();
    if (!impostos.GetCFOP().trimmed().isEmpty())
        return;
    if (!Item.GetVenda() || !Item.GetVenda()->vCabecalho || !Item.GetProduto())
        throw Exception(QStringLiteral("O item não tem venda ou produto para definir o CFOP."));
    const TCdoperc& op = OperacaoDoDocumento();
    const TPedidoc& cabecalho = *Item.GetVenda()->vCabecalho;
    const TProduto& produto = *Item.GetProduto();
    const TFiliais* filialPedido = cabecalho.GetFilial().get();
    const QString estadoFilial = filialPedido ? filialPedido->GetEstado() : QString();
    // Falls back to the customer's state when no delivery state is set. Both may be null, which is
    // why the product's proposal below tests the pointer.
    const TEstados* estadoEntrega = EstadoEntrega ? EstadoEntrega : EstadoCliente;

    // Each text holds two four-digit codes with one character between them: "5102/6102" gives
    // "5102" from position 0 and "6102" from position 5. A shorter text gives empty candidates.
    const QString c1 = op.GetNop().mid(0, 4).trimmed();
    const QString c2 = op.GetNop().mid(5, 4).trimmed();
    const QString c3 = op.GetNop2().mid(0, 4).trimmed();
    const QString c4 = op.GetNop2().mid(5, 4).trimmed();
    const QStringList candidatas = {c1, c2, c3, c4};

    if (UsaPerfil) {
        if (DefinirCFOPPeloPerfil(Item, op, estadoFilial, estadoEntrega))
            return;
        // The profile may have left a CFOP without settling the matter. It stands if it appears in
        // the operation's texts and GeraICMSSTNaoContribuinte is false for the item; otherwise the
        // search goes on.
        const QString cfop = impostos.GetCFOP();
        const bool daOperacao = !cfop.isEmpty() && (op.GetNop().contains(cfop) || op.GetNop2().contains(cfop));
        if (daOperacao && !GeraICMSSTNaoContribuinte(Item))
            return;
    }

    // The product may propose one of the operation's CFOPs.
    QString proposta;
    if (estadoEntrega && ParanfDoDocumento().GetImportacfoporcpdv().trimmed() == kSimCfop)
        proposta = (estadoFilial != estadoEntrega->GetEstado() ? produto.GetCfopforauf() : produto.GetCfopdentrouf())
                       .trimmed();
    // The proposal gets precedence among the operation's codes but cannot add one. With candidates
    // 5102 and 5405, a proposed 6102 is ignored.
    const bool propostaValida = !proposta.isEmpty() && candidatas.contains(proposta);

    // For a branch under this regime the CSOSN links are searched before the CST links. The
    // proposal is tried first, then the candidates in the order they stand in the operation, so
    // the first linked one wins.
    if (filialPedido && filialPedido->GetRegimetributario() == kSimCfop) {
        QString csosn;
        MontaMensagemCSOSN(Item, csosn);
        if (propostaValida && ExisteCsosnCfop(csosn, proposta)) {
            impostos.SetCFOP(proposta);
        } else {
            for (const QString& c : candidatas)
                if (ExisteCsosnCfop(csosn, c)) {
                    impostos.SetCFOP(c);
                    break;
                }
        }
        // A CFOP left by the profile also counts here, so this can return without any link having
        // been found. If the field is still blank, the CST decides below.
        if (!impostos.GetCFOP().trimmed().isEmpty())
            return;
    }

    const QString cst = impostos.GetICMS()->GetCST();
    if (propostaValida && ExisteCstCfop(cst, proposta)) {
        impostos.SetCFOP(proposta);
        return;
    }
    for (const QString& c : candidatas)
        if (ExisteCstCfop(cst, c)) {
            impostos.SetCFOP(c);
            return;
        }
    // Last resort: the operation's first code is taken without a link, replacing anything the
    // profile left. It is empty if the operation's first text is.
    impostos.SetCFOP(c1);
}

// True means the CFOP is final. False means the caller must go on, though a CFOP may already have
// been set as a suggestion that DefinirCFOP then checks against the operation.
bool TImpostoBO::DefinirCFOPPeloPerfil(TItem& Item, const TCdoperc& Operacao, const QString& EstadoFilialPedido,
                                       const TEstados* EstadoDeEntrega)
{
    TImposto& impostos = *Item.GetImpostos();
    const TPedidoc& cabecalho = *Item.GetVenda()->vCabecalho;
    const QString codprod = Item.GetProduto()->GetCodprod();
    const QString estadoLogado = Filial ? Filial->GetEstado() : QString();

    // The three conditions on the document and its operation come on top of the use of profiles. A
    // blank print flag passes, since it differs from "N", but a blank sales return flag does not
    // equal "N" and fails.
    const bool prioridadeSimples = UsaPerfilImposto(Item) && cabecalho.GetTipopedidoimportado() != QLatin1String("56")
                                   && Operacao.GetImprimenf() != kNaoCfop && Operacao.GetDevvenda() == kNaoCfop;
    if (prioridadeSimples) {
        TPerfisImpostoDoCalculo& perfis = CachesCfop().Perfis;
        const TPerfilimposto_tributacao_uf* linha =
            PrimeiraUF(perfis.Perfil(codprod, CodEmpresa_, cabecalho.GetCodoper(), {}, {}));
        // Just the first row is looked at, and it has to be for the state of the order's branch;
        // otherwise the profile sets nothing here.
        if (linha && linha->GetUf() == EstadoFilialPedido) {
            // These codes alone do not settle the CFOP. The product must also have a profile for
            // the ST operation, with a row for the state of the logged branch under 0201 or 0202;
            // then 5403 is final. Without such a row the CFOP is left as it was and the answer is
            // false.
            if (CsosnEntre(*linha, "0101", "0102")) {
                QString operacaoST;
                RetornaOperacaoST(codprod, estadoLogado, operacaoST, CodEmpresa_);
                const TPerfilimposto* perfilST = perfis.PerfilST(codprod, CodEmpresa_, operacaoST, {}, {});
                const auto* linhasST = perfilST ? perfilST->GetTributacoesUF() : nullptr;
                for (int i = 0; linhasST && i < linhasST->Count(); ++i) {
                    const auto& l = *linhasST->GetItem(i);
                    if (l.GetUf() == estadoLogado && CsosnEntre(l, "0201", "0202")) {
                        impostos.SetCFOP(QStringLiteral("5403"));
                        return true;
                    }
                }
            } else if (linha->GetCsosn() == QLatin1String("0500")) {
                // Falls through to the false below, so 5405 is a suggestion: it holds at once if
                // the operation lists it and the ST test in DefinirCFOP does not object.
                impostos.SetCFOP(QStringLiteral("5405"));
            } else if (CsosnEntre(*linha, "0201", "0202")) {
                impostos.SetCFOP(linha->GetCfop().trimmed().isEmpty() ? QStringLiteral("5403") : linha->GetCfop());
                return true;
            }
        }
        return false;
    }

    // The plain profile: the row of the branch's state for a delivery in
    // that state, else the row of the customer's state.
    const auto* linhas = PerfilImposto ? PerfilImposto->GetTributacoesUF() : nullptr;
    const QString estado = EstadoNaLista(EstadoDeEntrega, EstadoFilialPedido)
                               ? EstadoFilialPedido
                               : (cabecalho.GetCliente() ? cabecalho.GetCliente()->GetEstado() : QString());
    // The first row of the state counts here, whereas SimularICMS takes the last. The answer is
    // false even after a match, so this CFOP too is checked against the operation.
    for (int i = 0; linhas && i < linhas->Count(); ++i)
        if (linhas->GetItem(i)->GetUf() == estado) {
            impostos.SetCFOP(linhas->GetItem(i)->GetCfop());
            break;
        }
    return false;
}

// Finds the code by name, taking the first country whose upper-cased name contains "BRASIL". If
// there is none, the empty result is kept as well and the table is not read again;
// RetornaCSOSNProduto then treats any filled-in country code as foreign.
QString TImpostoBO::CodigoPaisBrasil()
{
    auto& codigoPais = CachesCfop().CodigoPaisBrasil;
    if (!codigoPais) {
        QString codigo;
        for (const auto& [codpais, nomepais] : TPaisesDao(Conexao).RetornarPaises())
            if (nomepais.toUpper().contains(QLatin1String("BRASIL"))) {
                codigo = codpais;
                break;
            }
        codigoPais = codigo;
    }
    return *codigoPais;
}

double TImpostoBO::SimularICMSProduto(const QString& CodProd, const QString& UF, const QString& UFFCP,
                                      double ValorLiquido, double ValorBruto, const QString& CodOper,
                                      const QString& CodSegmento)
{
    return SimularICMS(CodProd, UF, true, UFFCP, ValorLiquido, ValorBruto, CodOper, CodSegmento);
}

// Leaves the FCP out altogether, even when the profile's row has a rate for it.
double TImpostoBO::SimularICMSProdutoUF(const QString& CodProd, const QString& UF, double ValorLiquido,
                                        double ValorBruto, const QString& CodOper, const QString& CodSegmento)
{
    return SimularICMS(CodProd, UF, false, {}, ValorLiquido, ValorBruto, CodOper, CodSegmento);
}

// Returns the value times the sum of the ICMS and FCP rates: 1000 at 18 plus an FCP of 2 gives
// 200. The rates come from the product's profile if it has one with state rows, else from the
// regions and the state. An unknown product or a blank code gives 0.
double TImpostoBO::SimularICMS(const QString& CodProd, const QString& UF, bool ComFCP, const QString& UFFCP,
                               double ValorLiquido, double ValorBruto, const QString& CodOper,
                               const QString& CodSegmento)
{
    try {
        if (CodProd.trimmed().isEmpty())
            return 0;
        // Has to come before the test of Paracad and Parafat below, which throws if they are still
        // null.
        garantirParametros();
        auto produto = TProdutoDaoImpl(Conexao).RetornaProduto(CodProd, CodEmpresa_);
        if (!produto)
            return 0;
        if (!Paracad || !Parafat)
            throw Exception(QStringLiteral("Os parâmetros do cálculo de impostos não foram carregados."));

        // Either the document's parameter or the customer's state is enough to take the discount
        // off the base, which then is the net value instead of the gross one.
        const bool abate = ParanfDoDocumento().GetDescabateicms() == kSimCfop || (EstadoCliente && EstadoCliente->DescAbateIcms);
        const double valor = abate ? ValorLiquido : ValorBruto;

        double aliquota = 0;
        double fcp = 0;
        const TPerfilimposto* perfil =
            CachesCfop().Perfis.Perfil(CodProd, CodEmpresa_, CodOper, produto->GetCodclasfis(), CodSegmento);
        // A profile with a list of rows shuts out the regions even if none of its rows is for the
        // state. Both rates then stay 0 and the standard rate applies.
        if (perfil && perfil->GetTributacoesUF()) {
            // The last row of the state counts.
            const auto& linhas = *perfil->GetTributacoesUF();
            for (int i = 0; i < linhas.Count(); ++i)
                if (linhas.GetItem(i)->GetUf() == UF) {
                    aliquota = linhas.GetItem(i)->GetAliqicms();
                    fcp = linhas.GetItem(i)->GetAliqfcp();
                }
        } else {
            // Without a profile a blank state ends the simulation at 0, before the standard rate
            // is considered.
            if (UF.trimmed().isEmpty())
                return 0;
            aliquota = AliquotaICMSPorRegiao(Conexao, *Paracad, *Parafat, *produto, UF);
            if (ComFCP)
                fcp = RetornaAliquotaUF(UFFCP.trimmed().isEmpty() ? UF : UFFCP);
        }
        // Needed for the profile's branch, which reads the FCP whether it was asked for or not.
        if (!ComFCP)
            fcp = 0;
        if (aliquota > 0)
            return valor * (aliquota + fcp) / 100;
        // The FCP found above is still added to the standard rate: with a standard rate of 17 and
        // an FCP of 2, a value of 1000 gives 190.
        if (Paracad->GetIcmspadrao() > 0)
            return valor * (Paracad->GetIcmspadrao() + fcp) / 100;
        return 0;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Houve um erro ao simular o ICMS do produto.\r") + MensagemDe(e), e);
    }
}

namespace {

struct TProdutoSemPerfil {
    QString Codigo;
    QString Descricao;
};

const QString kAltereCadastroPerfil =
    QStringLiteral("Altere o cadastro do produto e realize o vínculo para calcular a tributação correta.");

}  // namespace

// Goes through the order's items, gathers those without a profile or without the ST profile they
// need, and shows them in one list. Returns true when the list of inconsistencies is empty, which
// is also the case when no item had to be examined.
bool TImpostoBO::ValidaPerfilImpostoItens(TPedidoc& Pedidoc, TVendaNF& VendaNF, int Origem)
{
    // A check of its own: the settings, profiles and ST operations are read
    // afresh, and the profiles read live as long as the check.
    LimparCachesDoCalculo();
    TPerfisImpostoDoCalculo perfis;

    TFiliais* logada = TSessao::get()->RetornaFilial();
    const QString codLogada = logada ? logada->GetCodempresa() : TSessao::get()->CodigoFilial();
    const QString estadoLogada = logada ? logada->GetEstado() : QString();
    QString estadoFilialPedido;
    if (Pedidoc.GetFilial())
        estadoFilialPedido = Pedidoc.GetFilial()->GetEstado();
    else if (auto filial = TFiliaisDao(Conexao).Busca(Pedidoc.GetCodempresa()))
        estadoFilialPedido = filial->GetEstado();
    // Origin 1 checks against the pre-sale's tax operation; any other value uses the order's own.
    const QString codOper = Origem == 1 ? Pedidoc.GetCodoperImpostosPrevenda() : Pedidoc.GetCodoper();

    TItemBO* itemBO =
        TVendaBC::getInstancia(Conexao, uint8_t(TTipoDePedidoUtil::RetornaTipoDAVPorNome(QStringLiteral("PEDIDO"))),
                               codLogada)
            ->GetItemBO();

    QList<TProdutoSemPerfil> semPerfil;
    QList<TProdutoSemPerfil> semPerfilST;
    const auto* linhasPedido = Pedidoc.GetItens().get();
    for (int i = 0; linhasPedido && i < linhasPedido->Count(); ++i) {
        const TPedidoi& linha = *linhasPedido->GetItem(i);
        TItem item;
        item.SetVenda(&VendaNF);
        // Whether the item is examined depends on the sale alone: the
        // product is read only for the items that are.
        if (!UsaPerfilImposto(item) || Pedidoc.GetTipopedidoimportado() == QLatin1String("56"))
            continue;
        item.SetProduto(std::shared_ptr<TProduto>(itemBO->RetornaProdutoComEstoque(
            linha.GetCodprod(), linha.GetCodempresa(), false, true, false, false, false)));

        // If the product cannot be read, the line's own code is used, so the item is still checked
        // and can be reported, with an empty description.
        const QString codProd = item.GetProduto() ? item.GetProduto()->GetCodprod() : linha.GetCodprod();
        const TProdutoSemPerfil entrada{codProd, item.GetProduto() ? item.GetProduto()->GetDescricao() : QString()};
        const TPerfilimposto* perfil = perfis.Perfil(codProd, linha.GetCodempresa(), codOper, {}, {});
        const TPerfilimposto_tributacao_uf* primeira = PrimeiraUF(perfil);
        // A profile without state rows counts as no profile. The item goes on the first list and
        // skips the ST check, so it is not reported twice.
        if (!primeira) {
            semPerfil << entrada;
            continue;
        }
        // The same pair of codes for which DefinirCFOPPeloPerfil looks up an ST profile. Here the
        // profile's existence is enough; the CSOSN of its rows is not tested.
        if (primeira->GetUf() == estadoFilialPedido && CsosnEntre(*primeira, "0101", "0102")) {
            QString operacaoST;
            RetornaOperacaoST(codProd, estadoLogada, operacaoST, codLogada);
            if (!perfis.PerfilST(codProd, codLogada, operacaoST, {}, {}))
                semPerfilST << entrada;
        }
    }

    const auto listar = [](const QList<TProdutoSemPerfil>& Produtos, const QString& Titulo, const QString& Texto) {
        for (const TProdutoSemPerfil& p : Produtos)
            listaInconsistencias::Adicionar(p.Codigo, p.Descricao, Titulo,
                                            Texto + p.Codigo + QStringLiteral(".\r") + kAltereCadastroPerfil, 1);
    };
    listar(semPerfil, QStringLiteral("Perfil de imposto não vinculado."),
           QStringLiteral("Não existe para esse tipo de operação um perfil de imposto vinculado no cadastro do "
                          "produto: "));
    listar(semPerfilST, QStringLiteral("Perfil de imposto para substituição tributária não vinculado."),
           QStringLiteral("O perfil de imposto para a operação de substituição tributária não está vinculado no "
                          "cadastro do produto: "));

    // The count has to be taken before the list is cleared. It covers the whole list, not just the
    // entries added above.
    const bool completo = listaInconsistencias::Quantidade() == 0;
    if (!completo)
        listaInconsistencias::Exibir();
    // Cleared after either result, so that the next check does not count these entries again.
    listaInconsistencias::Limpar();
    return completo;
}

// The next call of CachesCfop starts with an empty cache and reads again what it needs. Do not
// call it while a profile obtained from the cache is still in use, because the profiles go with
// it.
void TImpostoBO::LimparCachesCfop()
{
    CachesCfop_.reset();
}
