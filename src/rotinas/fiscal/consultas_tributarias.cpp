/*
 * Looks up service, ICMS, PIS/COFINS, CFOP and product data for a document item and applies the
 * rules that turn stored values into final codes and rates. The lookups share one path: abrir
 * binds the values and opens the statement, then campoTexto and real read the row it leaves open.
 * PIS and COFINS go separately through the same rule, one for outputs and another for inputs.
 * Results without a row differ by function: a marker such as -1, a default such as 18, an emptied
 * result or an untouched one.
 */
#include "rotinas/fiscal/consultas_tributarias.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"

#include <QVariant>
#include <initializer_list>

namespace consultasTributarias {

namespace {

// The first row of the statement with its values bound; false when none.
bool abrir(TSQLQuery& q, const QString& Sql, std::initializer_list<std::pair<const char*, QString>> Valores)
{
    // Expects a query that holds no statement yet, since the text is added to its SQL. The caller
    // owns q, so the row stays open for the field reads that follow.
    q.SQL() << Sql;
    for (const auto& [nome, valor] : Valores)
        q.ParamByName(QLatin1String(nome)).SetAsString(valor);
    q.Open();
    return !q.IsEmpty();
}

QString campoTexto(TSQLQuery& q, const char* Campo)
{
    return q.FieldByName(QLatin1String(Campo)).AsString();
}

double real(TSQLQuery& q, const char* Campo)
{
    return q.FieldByName(QLatin1String(Campo)).AsFloat();
}

// Leaves Isento alone; PRetornaDadosISS sets it afterwards from its own read.
void lerServico(TSQLQuery& q, TListaServicosNfe& Dados)
{
    Dados.CodMunicipio = campoTexto(q, "CODMUNICIPIO");
    Dados.CodigoAtividade = campoTexto(q, "CODIGOATIVIDADE");
    Dados.DescricaoAtividade = campoTexto(q, "DESCRICAOATIVIDADE");
    Dados.CodigoListaServico = campoTexto(q, "CODIGOLISTASERVICO");
    Dados.DescricaoListaServico = campoTexto(q, "DESCRICAOLISTASERVICO");
    Dados.AliquotaISS = real(q, "ALIQUOTAISS");
}

// The output rule of one contribution: the product's code, or "01" with a
// fallback rate and "99" without; substitution zeroes it as "99"; "01" takes
// the product's rate, or the fallback when that is 0; "02" the product's.
void contribuicaoSaida(const QString& Cst, double AliqProduto, bool ST, double Fallback, QString& CstFinal,
                       double& Aliquota, bool& STFinal)
{
    STFinal = ST;
    // An empty code with a fallback of 1.65 becomes "01" and then takes the product's rate, say
    // 0.65, or 1.65 when the product has 0. With no fallback it becomes "99".
    CstFinal = Cst.isEmpty() ? (Fallback > 0 ? QStringLiteral("01") : QStringLiteral("99")) : Cst;
    // Codes other than "01" and "02" keep this 0, even when the product has a rate: "06" with 1.65
    // ends at 0.
    Aliquota = 0;
    // Substitution is tested first so that it overrides whatever code was chosen above.
    if (ST)
        CstFinal = QStringLiteral("99");
    else if (CstFinal == QLatin1String("01"))
        Aliquota = AliqProduto != 0 ? AliqProduto : Fallback;
    else if (CstFinal == QLatin1String("02"))
        Aliquota = AliqProduto;
}

// The input rule: the product's code and rate; substitution zeroes it as
// "99"; an empty code becomes "50" with the fallback rate, or "99" without.
void contribuicaoEntrada(const QString& Cst, double AliqProduto, bool ST, double Fallback, QString& CstFinal,
                         double& Aliquota)
{
    Aliquota = AliqProduto;
    CstFinal = Cst;
    if (ST) {
        Aliquota = 0;
        CstFinal = QStringLiteral("99");
    }
    // Substitution has already put "99" here, so it can never reach the fallback. For an empty
    // code the fallback wins over the product's rate: 3 on the product and 1.65 as fallback give
    // "50" at 1.65. A filled code keeps the product's rate, even 0.
    if (CstFinal.isEmpty()) {
        if (Fallback > 0) {
            CstFinal = QStringLiteral("50");
            Aliquota = Fallback;
        } else {
            CstFinal = QStringLiteral("99");
        }
    }
}

}  // namespace

double FAliquotaISSProduto(TCustomConnection* Conexao, const QString& CodProd, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    // The path runs from the branch to its city, from there to the municipality's service list,
    // and to the product through the activity code. The null test comes second because it needs a
    // row. A null rate gives -1 like a missing row, so a stored 0 remains distinct as a real rate.
    if (!abrir(q,
               QStringLiteral("Select listaservicosnfse.aliquotaiss From Filiais\n"
                              "inner join cidades on filiais.codcidade = cidades.codcidade\n"
                              "inner join listaservicosnfse on listaservicosnfse.codmunicipio = cidades.codmunicipio\n"
                              "inner join servico_codatividade on listaservicosnfse.codigoatividade = "
                              "servico_codatividade.codigoatividade\n"
                              "  And listaservicosnfse.codmunicipio = servico_codatividade.codmunicipio\n"
                              "where servico_codatividade.codprod = :PCodProd and Filiais.codempresa = :PCodEmpresa"),
               {{"PCodProd", CodProd}, {"PCodEmpresa", CodEmpresa}})
        || q.FieldByName(QStringLiteral("ALIQUOTAISS")).IsNull())
        return -1;
    return real(q, "ALIQUOTAISS");
}

void PRetornaDadosISS(TCustomConnection* Conexao, const QString& CodProd, const QString& CodEmpresa,
                      const QString& CodCidade, TListaServicosNfe& Dados)
{
    // Shared by both statements: each puts its own FROM ahead of these joins, with CIDADES in it,
    // and closes the open AND with its own condition.
    const QString juncoes = QStringLiteral(
        "INNER JOIN LISTASERVICOSNFSE ON LISTASERVICOSNFSE.CODMUNICIPIO = CIDADES.CODMUNICIPIO\n"
        "INNER JOIN SERVICO_CODATIVIDADE ON LISTASERVICOSNFSE.CODIGOATIVIDADE = SERVICO_CODATIVIDADE.CODIGOATIVIDADE\n"
        "  AND LISTASERVICOSNFSE.CODMUNICIPIO = SERVICO_CODATIVIDADE.CODMUNICIPIO\n"
        "  AND LISTASERVICOSNFSE.CODIGOLISTASERVICO = SERVICO_CODATIVIDADE.CODIGOLISTASERVICO\n"
        "WHERE SERVICO_CODATIVIDADE.CODPROD = :PCODPROD AND ");
    TSQLQuery q(Conexao);
    bool achou;
    if (!CodCidade.trimmed().isEmpty())
        achou = abrir(q,
                      QStringLiteral("SELECT LISTASERVICOSNFSE.* FROM CIDADES\n") + juncoes
                          + QStringLiteral("CIDADES.CODCIDADE = :PCODCIDADE"),
                      {{"PCODPROD", CodProd}, {"PCODCIDADE", CodCidade}});
    else
        achou = abrir(q,
                      QStringLiteral("SELECT LISTASERVICOSNFSE.* FROM FILIAIS\n"
                                     "INNER JOIN CIDADES ON FILIAIS.CODCIDADE = CIDADES.CODCIDADE\n")
                          + juncoes + QStringLiteral("FILIAIS.CODEMPRESA = :PCODEMPRESA"),
                      {{"PCODPROD", CodProd}, {"PCODEMPRESA", CodEmpresa}});
    // Cleared only after the query has run, so a database error leaves the caller's data as it
    // was, while a search without result empties it.
    Dados = TListaServicosNfe();
    if (!achou)
        return;
    lerServico(q, Dados);
    Dados.Isento = campoTexto(q, "ISENTO") == QLatin1String("S");
}

void PRetornaServicoNFSe(const QString& CodListaServico, const QString& CodAtividade, const QString& CodMunicipio,
                         TCustomConnection* Conexao, TListaServicosNfe& Dados)
{
    // The columns are trimmed but the three arguments are not, so callers must pass them without
    // surrounding blanks; a code with a leading blank finds nothing.
    TSQLQuery q(Conexao);
    if (abrir(q,
              QStringLiteral("SELECT * FROM LISTASERVICOSNFSE WHERE trim(CodMunicipio) = :PCodMunicipio\n"
                             "AND trim(codigoAtividade) = :pCodAtividade AND trim(codigoListaServico) = "
                             ":pCodListaServico"),
              {{"PCodMunicipio", CodMunicipio}, {"pCodAtividade", CodAtividade}, {"pCodListaServico", CodListaServico}}))
        lerServico(q, Dados);
}

double FAliquotaICMSEstado(const QString& Estado, TCustomConnection* Conexao)
{
    TSQLQuery q(Conexao);
    if (abrir(q, QStringLiteral("Select estados.aliqicm from estados where estados.estado = :PEstado"),
              {{"PEstado", Estado}})) {
        const double aliquota = real(q, "ALIQICM");
        // A zero rate falls through to the same 18 as a missing row. FAliqIcmsEstado in
        // configuracoesFiscais applies the same default through another query, so a change to the
        // rule belongs in both.
        if (aliquota != 0)
            return aliquota;
    }
    return 18;
}

void PRetornaPisCofins(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                       const QString& Regime, const QString& NaoGeraPisCofins, double PercPis, double PercCofins,
                       bool Entrada, TDadosPisCofins& Dados)
{
    // Clearing first lets the early returns below set only what differs: rates not set stay 0 and
    // flags false.
    Dados = TDadosPisCofins();
    const bool semPisCofins = NaoGeraPisCofins == QLatin1String("1");
    TSQLQuery q(Conexao);
    if (!Entrada) {
        const bool emiteNFe =
            !TParametrosBO::NovaInstancia(Conexao)->BuscaParanfe(CodEmpresa)->GetTipoambiente().isEmpty();
        // This shortcut needs the branch's NF-e environment to be set. Without it, even regime "1"
        // or NaoGeraPisCofins "1" goes on to the product's rule.
        if (emiteNFe && (Regime == QLatin1String("1") || semPisCofins)) {
            Dados.CstPis = QStringLiteral("99");
            Dados.CstCofins = QStringLiteral("99");
            return;
        }
        const bool achou =
            abrir(q,
                  QStringLiteral("Select ProdutoDetalhe.AliqPis, ProdutoDetalhe.Pis_Cst, ProdutoDetalhe.Pis_ST,\n"
                                 "ProdutoDetalhe.AliqCofins, ProdutoDetalhe.Cofins_cst, ProdutoDetalhe.Cofins_ST\n"
                                 "From ProdutoDetalhe Where ProdutoDetalhe.CodProd = :PCodProd"),
                  {{"PCodProd", CodProd}});
        // Without a product row these give empty texts and 0, so the rule still runs: a PercPis of
        // 1.65 gives "01" at 1.65, and a PercPis of 0 gives "99".
        auto valor = [&](const char* campo) { return achou ? campoTexto(q, campo) : QString(); };
        auto taxa = [&](const char* campo) { return achou ? real(q, campo) : 0.0; };
        contribuicaoSaida(valor("PIS_CST"), taxa("ALIQPIS"), valor("PIS_ST") == QLatin1String("1"), PercPis,
                          Dados.CstPis, Dados.AliqPis, Dados.PisST);
        contribuicaoSaida(valor("COFINS_CST"), taxa("ALIQCOFINS"), valor("COFINS_ST") == QLatin1String("1"),
                          PercCofins, Dados.CstCofins, Dados.AliqCofins, Dados.CofinsST);
        return;
    }
    const bool achou = abrir(q,
                             QStringLiteral("Select ProdutoDetalhe.PisEnt_Cst, ProdutoDetalhe.PisEnt_St, "
                                            "ProdutoDetalhe.AliqPisEnt,\nProdutoDetalhe.CofInsEnt_Cst, "
                                            "ProdutoDetalhe.CofinsEnt_St, ProdutoDetalhe.AliqCofinsEnt\n"
                                            "From ProdutoDetalhe Where ProdutoDetalhe.CodProd = :PCodProd"),
                             {{"PCodProd", CodProd}});
    // Testing achou first keeps the field from being read when there is no row.
    auto st = [&](const char* campo) { return achou && q.FieldByName(QLatin1String(campo)).AsInteger() == 1; };
    // On an input this depends neither on the regime nor on the NF-e environment. The codes become
    // "99" with rate 0, but the product's substitution flags are still reported.
    if (semPisCofins) {
        Dados.PisST = st("PISENT_ST");
        Dados.CstPis = QStringLiteral("99");
        Dados.CofinsST = st("COFINSENT_ST");
        Dados.CstCofins = QStringLiteral("99");
        return;
    }
    // Unlike an output, an input without a product row gets no fallback: the codes stay empty and
    // the rates 0.
    if (!achou)
        return;
    // Both flags are set before the calls because contribuicaoEntrada takes the flag as input and
    // does not return it, whereas contribuicaoSaida writes it.
    Dados.PisST = st("PISENT_ST");
    Dados.CofinsST = st("COFINSENT_ST");
    contribuicaoEntrada(campoTexto(q, "PISENT_CST"), real(q, "ALIQPISENT"), Dados.PisST, PercPis, Dados.CstPis,
                        Dados.AliqPis);
    contribuicaoEntrada(campoTexto(q, "COFINSENT_CST"), real(q, "ALIQCOFINSENT"), Dados.CofinsST, PercCofins,
                        Dados.CstCofins, Dados.AliqCofins);
}

void PRetornaPisCofinsSaida(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                            const QString& Regime, const QString& NaoGeraPisCofins, double PercPis,
                            double PercCofins, TDadosPisCofins& Dados)
{
    PRetornaPisCofins(Conexao, CodEmpresa, CodProd, Regime, NaoGeraPisCofins, PercPis, PercCofins, false, Dados);
}

bool FRetemPisCofins(const QString& TpOperacao, const QString& RetemPisCofins, const QString& OptanteSimples,
                     const QString& CodSegmento, const QString& RetemProduto, TCustomConnection* Conexao)
{
    const bool operacao = TpOperacao == QLatin1String("1") || TpOperacao == QLatin1String("3")
                          || TpOperacao == QLatin1String("4");
    // The tests run from left to right, so the segment is queried only when the others hold and
    // the product itself does not withhold. Type "1" with RetemPisCofins "S", a customer outside
    // the simplified regime and RetemProduto "N" leaves the decision to the segment.
    return operacao && RetemPisCofins == QLatin1String("S") && OptanteSimples != QLatin1String("S")
           && (RetemProduto == QLatin1String("S") || FSegmentoRetemPisCofins(CodSegmento, Conexao));
}

bool FSegmentoRetemPisCofins(const QString& CodSegmento, TCustomConnection* Conexao)
{
    // A code of four or more characters counts as not withholding and no query is made; an empty
    // code still goes to the query.
    if (CodSegmento.size() > 3)
        return false;
    TSQLQuery q(Conexao);
    return abrir(q,
                 QStringLiteral("Select CadSegm.RetemPisCofins From CadSegm Where CadSegm.CodSegmento = :PCodSegmento"),
                 {{"PCodSegmento", CodSegmento}})
           && campoTexto(q, "RETEMPISCOFINS") == QLatin1String("S");
}

// Tipo is overwritten in both cases and becomes empty when the product has no row, so an old value
// cannot be taken for a found one.
void FTipoProduto(const QString& CodProd, TCustomConnection* Conexao, QString& Tipo)
{
    TSQLQuery q(Conexao);
    Tipo = abrir(q, QStringLiteral("Select Produto.TipoProd From Produto Where Produto.CodProd = :PCodProd"),
                 {{"PCodProd", CodProd}})
               ? campoTexto(q, "TIPOPROD")
               : QString();
}

// Empties Estado when the branch has no row, unlike TConsultasFiscais::EstadoFilial, which leaves
// it alone and returns false.
void PRetornaEstadoFilial(TCustomConnection* Conexao, const QString& CodEmpresa, QString& Estado)
{
    TSQLQuery q(Conexao);
    Estado = abrir(q, QStringLiteral("Select Estado From Filiais Where CodEmpresa = :PCodEmpresa"),
                   {{"PCodEmpresa", CodEmpresa}})
                 ? campoTexto(q, "ESTADO")
                 : QString();
}

void PRetornaCFOPProduto(const QString& CodProd, const QString& UFOrigem, const QString& UFDestino,
                         TCustomConnection* Conexao, QString& CFOP)
{
    // SP to SP reads CFOPDentroUF and SP to RJ reads CFOPForaUF. Two empty states count as equal
    // and so as inside.
    const QString coluna = UFOrigem.trimmed() != UFDestino.trimmed() ? QStringLiteral("CFOPForaUF")
                                                                     : QStringLiteral("CFOPDentroUF");
    TSQLQuery q(Conexao);
    // A column name cannot be a bound parameter, so it is put into the text; it is one of the two
    // literals above, never a caller's value. The alias lets one field read serve either column.
    CFOP = abrir(q, QStringLiteral("SELECT %1 As cfop FROM produto WHERE codProd = :pCodProd").arg(coluna),
                 {{"pCodProd", CodProd}})
               ? campoTexto(q, "CFOP")
               : QString();
}

void PAvisaCSTIPICFOP(const QString& CFOP, const QString& CSTIPI)
{
    const QString cfop = CFOP.trimmed();
    const QString cst = CSTIPI.trimmed();
    // Must come before the conversions, which throw on an empty text; an item not yet filled in
    // thus passes silently.
    if (cfop.isEmpty() || cst.isEmpty())
        return;
    auto inteiro = [](const QString& Texto) {
        bool ok = false;
        const int n = Texto.toInt(&ok);
        if (!ok)
            throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(Texto));
        return n;
    };
    // Just the first digit gives the direction: "5102" gives 5. Both conversions run before any
    // range is tested, so a CST that is no number throws even when the CFOP's digit belongs to
    // neither range.
    const int primeiro = inteiro(cfop.left(1));
    const int codigo = inteiro(cst);
    // CFOP 1102 with CST 50 warns and with 49 does not; 5102 is the reverse. A first digit outside
    // 1 to 3 and 5 to 7 gives no warning.
    if (primeiro >= 1 && primeiro <= 3 && codigo >= 50)
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Para operações de entrada(CFOP iniciando por 1, 2 ou 3), o CST IPI deve ser menor que 50."));
    else if (primeiro >= 5 && primeiro <= 7 && codigo < 50)
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Para operações de saída(CFOP iniciando por 5, 6 ou 7), o CST IPI deve ser maior ou igual a 50."));
}

// Holds no rule of its own; the decision is made in TFuncoes.
bool FCSTComSubstituicao(const QString& CSOSN, const QString& CST, bool Simples)
{
    return TFuncoes::CSTComSubstituicao(CSOSN, CST, Simples);
}

}  // namespace consultasTributarias
