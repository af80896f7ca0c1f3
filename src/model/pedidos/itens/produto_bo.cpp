/*
 * Answers product questions by creating a DAO for each call on the connection that conexao()
 * supplies. The central path is RetornaProduto: it swaps an old reference for its current one,
 * searches with BuscaProduto, and then tries the text as a grade's barcode, which leads back to
 * BuscaProduto with the grade's product code. Both ways of finding a product attach the logged
 * branch's stock before returning it. The methods with a try block put their own text around a
 * failure, while the others let DAO exceptions through unchanged. The single object is the only
 * state kept here.
 */
#include "model/pedidos/itens/produto_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/mvgeral.h"
#include "model/estoque/movimento/mvgeral_dao.h"
#include "model/fiscal/emissao/listaservicosnfse.h"
#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/item_servicos.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kitcab_dao.h"
#include "model/pedidos/itens/relacionarefant.h"
#include "model/pedidos/itens/servicos/servico_codatividade.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/grades/prodgrade.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "refdata/grades/grade.h"
#include "refdata/grades/subgrade.h"
#include "refdata/grades/subgrade_dao.h"

#include <cmath>

namespace {

const QString kProdutoBOGradeZero = QStringLiteral("0000");
const QString kProdutoBOGradePadrao = QStringLiteral("GRADE PADRÃO");
const QString kProdutoBOCodprod = QStringLiteral("CODPROD");

std::unique_ptr<TProdutoBO> g_produtoBO;

// Appends the cause's message to the text, so nested calls stack their prefixes: a failure in
// BuscaProduto called from RetornaProduto carries the search text twice. Being noreturn, it lets
// the callers end at their catch without returning a value.
[[noreturn]] void falhaProdutoBO(const QString& Texto, const std::exception& Causa)
{
    throw Exception(Texto + MensagemDe(Causa));
}

// The two subgrade descriptions of a composite grade code, joined by a
// blank, each read as Ler reads one; empty unless both exist.
template <class F>
QString descricaoSubgrades(const QString& Codgrade, F&& Ler)
{
    // Grade "0102" is split into "01" and "02". The second argument is the division, 1 or 2, which
    // Ler may use or ignore: RetornaDescricaoGrade passes it to the DAO, RetornaCompprod drops it.
    const std::unique_ptr<grades::TSubgrade> s1 = Ler(Codgrade.left(2), 1);
    const std::unique_ptr<grades::TSubgrade> s2 = Ler(Codgrade.mid(2, 2), 2);
    if (!s1 || !s2)
        return {};
    return s1->GetDescsubgrade() + QLatin1Char(' ') + s2->GetDescsubgrade();
}

}  // namespace

TProdutoBO* TProdutoBO::getInstancia()
{
    // Created on first use and kept until destruirInstancia, after which the next call builds a
    // new object.
    if (!g_produtoBO)
        g_produtoBO.reset(new TProdutoBO());
    return g_produtoBO.get();
}

void TProdutoBO::destruirInstancia()
{
    // Pointers obtained earlier from getInstancia dangle after this, so callers should ask again
    // instead of storing one.
    g_produtoBO.reset();
}

// Asked of TConexao on each call and not stored, so this object holds no connection that could go
// stale.
TSQLConnection* TProdutoBO::conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

void TProdutoBO::anexarEstoque(TProduto& Produto)
{
    // The stock is that of the branch logged in at this moment, even when the caller is working
    // with another branch's data.
    AnexarEstoqueProduto(Produto, *TEstoqueBO::getInstancia(conexao()), sessaoAtual::codigoFilial());
}

std::unique_ptr<TProduto> TProdutoBO::BuscaProduto(const QString& Codigo, bool SomenteCodigo)
{
    try {
        if (Codigo.trimmed().isEmpty())
            return nullptr;
        const QString filial = sessaoAtual::codigoFilial();
        // Codes tied to the branch: all of its code, or its second character.
        QString prefixo;
        if (const auto paracad = TParametrosBO::getInstancia()->RetornaParacad()) {
            if (paracad->GetCodempresaprod() == QLatin1String("S"))
                prefixo = filial;
            else if (paracad->GetCodempresaprod() == QLatin1String("E"))
                prefixo = filial.mid(1, 1);
        }
        TProdutoDaoImpl dao(conexao());
        std::unique_ptr<TProduto> produto;
        QString campo;
        for (int i = 1; i <= 3 && !produto; ++i) {
            // campo lives outside the loop, so a key without a column repeats the previous one.
            // With keys empty, REFERENCIA, empty, the tries search CODPROD, REFERENCIA and
            // REFERENCIA again.
            const QString chave = TProdutoDaoImpl::CampoPesquisaParapesq(i);
            if (!chave.isEmpty())
                campo = chave;
            // The || binds tighter than the conditional operator: either SomenteCodigo or an empty
            // campo selects CODPROD.
            const QString coluna = SomenteCodigo || campo.isEmpty() ? kProdutoBOCodprod : campo;
            // A parameter can stand for a value but not for a column, so the column name is joined
            // into the text and the typed value is bound.
            TCondicaoSQL onde(QStringLiteral("PRODUTO.") + coluna + QStringLiteral(" = :VALOR"));
            // For CODPROD, "12" becomes "000012" and "1234567" is cut to "123456". Other columns
            // are compared with the text exactly as received.
            onde.Parametros.append({QStringLiteral("VALOR"), coluna == kProdutoBOCodprod
                                                                 ? TFuncoes::PreencherZerosEsquerda(
                                                                       Codigo.left(6).trimmed(), 6)
                                                                 : Codigo});
            // The prefix restricts CODPROD even when the search is by another column. For branch
            // "01", setting S keeps codes beginning with "01" and setting E those beginning with
            // "1"; an empty prefix adds no restriction.
            if (!prefixo.isEmpty()) {
                onde.Texto += QStringLiteral(" AND PRODUTO.CODPROD STARTING WITH :FILIALPROD");
                onde.Parametros.append({QStringLiteral("FILIALPROD"), prefixo});
            }
            // The list dies at the end of this if, so the product has to leave it through Extrair
            // to be owned by produto. When several rows match, the first one is taken.
            if (std::unique_ptr<TColProduto> lista = dao.RetornaProdutos(onde, filial, false, false))
                if (lista->Count() > 0)
                    produto.reset(lista->Extrair(0));
        }
        if (produto)
            anexarEstoque(*produto);
        return produto;
    } catch (const std::exception& e) {
        falhaProdutoBO(QStringLiteral("Falha ao buscar produto.\r"), e);
    }
}

// CarregaDetalhe has an effect only with PorCodigo; the search by text ignores it. That search
// needs no anexarEstoque of its own because BuscaProduto has already attached the stock.
std::unique_ptr<TProduto> TProdutoBO::RetornaProduto(const QString& Codigo, bool PorCodigo, bool CarregaDetalhe)
{
    try {
        if (Codigo.trimmed().isEmpty())
            return nullptr;
        if (PorCodigo) {
            std::unique_ptr<TProduto> produto =
                TProdutoDaoImpl(conexao()).RetornaProduto(Codigo, sessaoAtual::codigoFilial(), CarregaDetalhe);
            if (produto)
                anexarEstoque(*produto);
            return produto;
        }
        QString referencia;
        // The old reference is looked up as typed. Upper case is applied afterwards, to the
        // replacement or to the original text, so the column and barcode searches both receive
        // upper case.
        RetornaReferenciaAtual(Codigo, referencia);
        if (referencia.isEmpty())
            referencia = Codigo;
        referencia = referencia.toUpper();
        std::unique_ptr<TProduto> produto = BuscaProduto(referencia, false);
        if (!produto)
            if (const std::unique_ptr<grades::TProdgrade> grade = RetornaGradePorReferencia(referencia))
                produto = BuscaProduto(grade->GetCodprod(), true);
        // Also set when the product came through a grade's barcode, in which case it holds the
        // barcode and not the product's own reference.
        if (produto)
            produto->SetReferenciaPesquisada(referencia);
        return produto;
    } catch (const std::exception& e) {
        falhaProdutoBO(QStringLiteral("Falha ao buscar produto.\r"), e);
    }
}

bool TProdutoBO::VerificaProdutoFracionado(const QString& Codigo, double Quantidade)
{
    try {
        double inteira = 0;
        // modf returns the fractional part with the sign of the quantity: 2.5 gives 0.5 and goes
        // on to the checks, 2.0 gives 0 and is allowed. A negative quantity such as -2.5 gives
        // -0.5 and is allowed too.
        if (!(std::modf(Quantidade, &inteira) > 0))
            return true;
        const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
        if (!parafat || parafat->GetControlaprodutofracionado() != QLatin1String("S"))
            return true;
        const std::unique_ptr<TProduto> produto = RetornaProduto(Codigo, true, false);
        // Thrown inside the try, so the catch below adds this method's prefix to it.
        if (!produto)
            throw Exception(QStringLiteral("Produto %1 não encontrado.").arg(Codigo));
        if (produto->GetCodprodbaixa().isEmpty())
            return produto->GetFracionado() == QLatin1String("S");
        // When a write-off product is named, its flag decides and the product's own flag is not
        // consulted. BuscaProduto applies the branch prefix, so a write-off product outside that
        // prefix counts as not found, and the quantity is allowed.
        const std::unique_ptr<TProduto> baixa = BuscaProduto(produto->GetCodprodbaixa(), true);
        return !baixa || baixa->GetFracionado() == QLatin1String("S");
    } catch (const std::exception& e) {
        falhaProdutoBO(QStringLiteral("Falha ao verificar produto fracioando.\r"), e);
    }
}

void TProdutoBO::RetornaDescricaoGrade(uint8_t TipoEstoque, const QString& Codgrade, QString& Descricao)
{
    // Cleared first, so an unknown stock kind or a grade that is not found leaves an empty text
    // and not the caller's old value. Codgrade must not be the same variable as Descricao, or it
    // would be erased before it is read.
    Descricao.clear();
    if (Codgrade == kProdutoBOGradeZero) {
        Descricao = kProdutoBOGradePadrao;
        return;
    }
    switch (TipoEstoque) {
    case TProduto::EstoqueGradeComum:
    case TProduto::EstoqueGradeEspecial:
        if (const std::unique_ptr<grades::TGrade> grade = grades::TGradeDaoImpl(conexao()).RetornarPorCodigo(Codgrade))
            Descricao = grade->GetDescricao();
        break;
    case TProduto::EstoqueGradeComposta: {
        grades::TSubgradeDaoImpl dao(conexao());
        // Each half is searched in its own division, so equal codes in divisions 1 and 2 are told
        // apart.
        Descricao = descricaoSubgrades(Codgrade, [&](const QString& c, int d) { return dao.BuscaPorDivisao(c, d); });
        break;
    }
    default:
        break;
    }
}

bool TProdutoBO::AtualizaProduto(const TProduto& Produto)
{
    try {
        // The result is the DAO's own answer, so callers must check it as well as expect an
        // exception.
        return TProdutoDaoImpl(conexao()).AtualizaProduto(Produto);
    } catch (const std::exception& e) {
        falhaProdutoBO(QStringLiteral("Falha ao atualizar dados do produto.\r"), e);
    }
}

void TProdutoBO::RetornaReferenciaAtual(const QString& ReferenciaAntiga, QString& ReferenciaAtual)
{
    try {
        // The two arguments must be different variables: clearing the output would otherwise erase
        // the reference about to be searched.
        ReferenciaAtual.clear();
        if (const auto r = TRelacionarefantDao(conexao()).RetornaPorReferenciaAntiga(ReferenciaAntiga))
            ReferenciaAtual = r->GetReferenciaatual();
    } catch (const std::exception& e) {
        falhaProdutoBO(QStringLiteral("Falha ao buscar referência atual do produto.\r"), e);
    }
}

std::unique_ptr<grades::TProdgrade> TProdutoBO::RetornaGradePorReferencia(const QString& Codigo)
{
    try {
        return grades::TProdgradeDaoImpl(conexao()).RetornaGradePorCodBarra(Codigo);
    } catch (const std::exception& e) {
        falhaProdutoBO(QStringLiteral("Falha ao buscar grade pela referência.\r"), e);
    }
}

bool TProdutoBO::ProdutoEhKit(const QString& Codprod)
{
    // The answer is whether a pointer came back, so it rests on RetornaKits giving nullptr, and
    // not an empty collection, when no kit matches.
    try {
        // The kit's header answers; its components are not needed.
        return TKitcabDao(conexao())
                   .RetornaKits(TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{kProdutoBOCodprod, Codprod}}), false,
                                false)
               != nullptr;
    } catch (const std::exception& e) {
        falhaProdutoBO(QStringLiteral("Falha ao verificar se produto é Kit.\r"), e);
    }
}

void TProdutoBO::RetornaDescricao(const QString& Codprod, QString& Descricao)
{
    TProdutoDaoImpl(conexao()).RetornaDescricao(Codprod, Descricao);
}

// Works in two steps: find or create the stock row, then fill in the grade's description. The row
// is changed in memory only; nothing here writes it back.
std::unique_ptr<TCompprod> TProdutoBO::RetornaCompprod(const QString& Codprod, const QString& Codempresa,
                                                       uint8_t TipoEstoque, const QString& Codgrade)
{
    TSQLConnection* cn = conexao();
    std::unique_ptr<TCompprod> compprod;
    // For this kind the stock is read from the "0000" row. The grade asked for is then set on the
    // object, so it no longer carries the grade of the row it was read from.
    if (TipoEstoque == TProduto::EstoqueGradeEspecial) {
        compprod = TCompprodDaoImpl(cn).RetornaCompprod(Codprod, Codempresa, kProdutoBOGradeZero);
        if (compprod)
            compprod->SetCodgrade(Codgrade);
    } else {
        compprod = TCompprodDaoImpl(cn).RetornaCompprod(Codprod, Codempresa, Codgrade);
    }
    // A new row receives product and grade codes below only for grade "0000"; for another grade it
    // gets just the description. The branch code is not filled in either case.
    if (!compprod)
        compprod = std::make_unique<TCompprod>();
    if (Codgrade == kProdutoBOGradeZero) {
        compprod->SetCodprod(Codprod);
        compprod->SetCodgrade(kProdutoBOGradeZero);
        compprod->SetDescricaoGrade(kProdutoBOGradePadrao);
    } else if (!Codgrade.isEmpty()) {
        if (TipoEstoque == TProduto::EstoqueGradeComposta) {
            grades::TSubgradeDaoImpl dao(cn);
            // The division is ignored here, unlike in RetornaDescricaoGrade, so both halves are
            // searched by code alone.
            compprod->SetDescricaoGrade(
                descricaoSubgrades(Codgrade, [&](const QString& c, int) { return dao.Busca(c); }));
        } else {
            // Covers every kind other than the composite one, including those for which
            // RetornaDescricaoGrade gives an empty text.
            QString descricao;
            grades::TGradeDaoImpl(cn).RetornarDescricao(Codgrade, descricao);
            compprod->SetDescricaoGrade(descricao);
        }
    }
    return compprod;
}

bool TProdutoBO::ExisteReferencia(const QString& Codempresa, const QString& Referencia)
{
    // The reference is compared exactly as given: no upper case is applied and replaced references
    // are not followed, as RetornaProduto would do.
    return TProdutoDaoImpl(conexao()).RetornaProdutos(
               TCondicaoSQL(QStringLiteral("PRODUTO.REFERENCIA = :REFERENCIA"),
                            {{QStringLiteral("REFERENCIA"), Referencia}}),
               Codempresa, false, false)
           != nullptr;
}

int TProdutoBO::RetornaMaiorCodigo()
{
    return TProdutoDaoImpl(conexao()).RetornaMaiorCodigo();
}

bool TProdutoBO::ExisteMovimentoGrade(const QString& Codprod, const QStringList& Grades)
{
    return TMvgeralDao(conexao()).ExisteMovimentoGrades(Codprod, Grades);
}

std::unique_ptr<TClasfisc> TProdutoBO::RetornaClasfisc(const QString& Codclasfis)
{
    return TClasfiscDao(conexao()).RetornarClasfisc(Codclasfis);
}

std::unique_ptr<grades::TColProdgrade> TProdutoBO::RetornaGrades(const QString& Codprod)
{
    return grades::TProdgradeDaoImpl(conexao()).RetornaGrades(
        TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{kProdutoBOCodprod, Codprod}}));
}

std::unique_ptr<grades::TProdgrade> TProdutoBO::RetornaGrade(const QString& Codprod, const QString& Codgrade)
{
    return grades::TProdgradeDaoImpl(conexao()).RetornaGrade(Codprod, Codgrade);
}

bool TProdutoBO::PossuiAtividadeMunicipio(const QString& Codprod, const QString& Codmunicipio)
{
    TSQLConnection* cn = conexao();
    const std::unique_ptr<TServico_codatividade> atividade =
        TServico_codatividadeDao(cn).RetornaCodigoAtividade(Codprod, Codmunicipio);
    // The activity row supplies both codes for the next lookup, so a product without one in this
    // city has to stop here.
    if (!atividade)
        return false;
    return TListaservicosnfseDao(cn).RetornarListaServico(atividade->GetCodigoatividade(),
                                                    atividade->GetCodigolistaservico(), Codmunicipio)
           != nullptr;
}

uint8_t TProdutoBO::RetornaTipoEstoque(const QString& Codprod)
{
    return TProdutoDaoImpl(conexao()).RetornaTipoEstoquePorCodigo(Codprod);
}

double TProdutoBO::RetornaMediaVendas(const QString& Codprod, const QString& Codempresa, const QDate& DataIni,
                                      const QDate& DataFim, const QString& Periodo)
{
    // The dates are bound as text with the day first: 5 March 2024 goes as 05.03.2024.
    const QString formato = QStringLiteral("dd.MM.yyyy");
    // This condition carries its own WHERE, unlike the others in this file, which begin directly
    // with the column. BETWEEN includes both end dates.
    const std::unique_ptr<TColMvgeral> vendas = TMvgeralDao(conexao()).RetornarLista(TCondicaoSQL(
        QStringLiteral("WHERE TIPOMOV IN ('51', '55', '56', '58') AND DT_MOVIMENTO BETWEEN :DATAINI AND :DATAFIM "
                       "AND CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"),
        {{QStringLiteral("DATAINI"), DataIni.toString(formato)},
         {QStringLiteral("DATAFIM"), DataFim.toString(formato)},
         {kProdutoBOCodprod, Codprod},
         {QStringLiteral("CODEMPRESA"), Codempresa}}));
    if (!vendas || vendas->Count() == 0)
        return 0;
    double quantidade = 0;
    for (int i = 0; i < vendas->Count(); ++i)
        quantidade += vendas->GetItem(i)->GetQuantidade();
    // A period of one day has no whole day between its ends: it counts as
    // one.
    const qint64 dias = std::max<qint64>(DataIni.daysTo(DataFim), 1);
    const double media = quantidade / static_cast<double>(dias);
    // Every month counts as 30 days whatever its length, and any Periodo other than "M" gives the
    // daily average.
    return Periodo == QLatin1String("M") ? media * 30 : media;
}

void TProdutoBO::RetornaProximoCodigo(QString& Codigo)
{
    TProdutoDaoImpl(conexao()).RetornaProximoCodigo(Codigo);
}

void TProdutoBO::RetornaNCM(const QString& Codigo, QString& NCM)
{
    NCM.clear();
    // Searches by the configured keys as well as by code, but without the replaced references and
    // barcodes that RetornaProduto tries. NCM is already cleared, so Codigo must not be the same
    // variable.
    const std::unique_ptr<TProduto> produto = BuscaProduto(Codigo, false);
    // The null test has to come first, because the type is read from the product.
    if (!produto || produto->GetTipoprod() == QLatin1String("S"))
        return;
    if (const std::unique_ptr<TClasfisc> clasfisc = RetornaClasfisc(produto->GetCodclasfis()))
        NCM = clasfisc->GetCodigoncm();
}

bool TProdutoBO::VerificaProdutoBaixa(const QString& Codprod, const QString& Tipo)
{
    try {
        // The kind is compared with its exact case, so "pai" answers false without reaching the
        // database.
        if (Codprod.trimmed().isEmpty() || (Tipo != QLatin1String("Pai") && Tipo != QLatin1String("Filho")))
            return false;
        return TProdutoDaoImpl(conexao()).VerificaProdutoBaixa(Codprod, Tipo);
    } catch (const std::exception& e) {
        // Here the cause's message comes first and its class follows, whereas falhaProdutoBO puts
        // a fixed text in front.
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}
