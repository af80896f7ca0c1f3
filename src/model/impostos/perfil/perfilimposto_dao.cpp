/*
 * Reads and writes tax profiles and finds the one that applies to an invoice item. Single-row
 * access goes through the base DAO's model methods, while searches build their SQL here and bind
 * the values as parameters. Dependent rows come from the DAOs of their own tables, on the same
 * connection, and are attached to the profile before it is returned. A search that finds nothing
 * gives nullptr or an empty text, so callers must test the result, and write failures leave as
 * exceptions.
 */
#include "model/impostos/perfil/perfilimposto_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/impostos/perfil/perfilimposto_condicoes.h"
#include "model/impostos/perfil/perfilimposto_filial_dao.h"
#include "model/impostos/perfil/perfilimposto_operacao_dao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_dao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf_dao.h"
#include "params/dao_parametros.h"

namespace {

const QString kDaoPerfil = QStringLiteral("TPerfilimpostoDAO");

// A list may come back as nullptr; the profile keeps an empty one then.
template <class L>
std::unique_ptr<L> listaOuVazia(std::unique_ptr<L> Lista)
{
    return Lista ? std::move(Lista) : std::make_unique<L>();
}

}  // namespace

TPerfilimpostoDAO::TPerfilimpostoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PERFILIMPOSTO"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TPerfilimposto> TPerfilimpostoDAO::Retornar(int Id)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), Id}}));
}

// Perfil is not const because the insert writes the new key into it, and GravarPerfilImposto reads
// that key to link the dependent rows.
bool TPerfilimpostoDAO::Inserir(TPerfilimposto& Perfil)
{
    try {
        InserirModelo(&Perfil, QStringLiteral("ID"));
        // Key 0 is how the controller recognises an unsaved profile, so an insert that leaves it
        // at 0 counts as failed. The exception is thrown inside the try and is therefore reported
        // like any other insert error.
        if (Perfil.GetId() == 0)
            throw Exception(QStringLiteral("Não foi possível gravar o Perfil de Imposto."));
        return true;
    } catch (const std::exception& e) {
        // No value is returned after this call, so the method depends on FalhaDeGravacao always
        // throwing. The update and delete below depend on it too.
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), kDaoPerfil, e);
    }
}

bool TPerfilimpostoDAO::Atualizar(const TPerfilimposto& Perfil)
{
    try {
        AtualizarModelo(&Perfil);
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), kDaoPerfil, e);
    }
}

// Removes only the PERFILIMPOSTO row. The dependent tables are cleared by the caller, as
// ExcluirPerfilImposto does within its transaction.
bool TPerfilimpostoDAO::Excluir(int Id)
{
    try {
        ExcluirModelo(nullptr, TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), Id}}));
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("apagar"), kDaoPerfil, e);
    }
}

// Runs a query that returns profiles and turns an empty result into nullptr, so callers test the
// pointer, not the size.
std::unique_ptr<TColPerfilimposto> TPerfilimpostoDAO::lista(const QString& Texto, const TCondicaoSQL& Valores)
{
    auto perfis = std::make_unique<TColPerfilimposto>();
    if (Acrescentar(*perfis, Consulta(Texto, Valores)) == 0)
        return nullptr;
    return perfis;
}

std::unique_ptr<TColPerfilimposto> TPerfilimpostoDAO::Pesquisar(const QString& Descricao, const QString& CodEmpresa,
                                                                const QString& CodOper, const QString& CodProd,
                                                                const QString& CodClasfis, const QString& CodSegmento)
{
    // One test per linked table, so that the profile's other rows (its
    // thousands of linked products, say) are never multiplied together.
    TCondicaoSQL valores;
    // Adds the parameter and returns its condition together, so text and parameters cannot drift
    // apart. An empty value adds neither, which leaves that EXISTS without a filter.
    const auto filtro = [&](const QString& Coluna, const QString& Parametro, const QString& Valor) {
        if (Valor.isEmpty())
            return QString();
        valores.Parametros.append({Parametro, Valor});
        return QStringLiteral(" AND ") + Coluna + QStringLiteral(" = :") + Parametro;
    };
    // Even without filters a profile must have at least one branch, one operation and one taxation
    // row to be listed. Classification and segment share one EXISTS, so both must match in the
    // same taxation row: a profile with classification A on one row and segment B on another is
    // not found for A with B.
    QString texto = QStringLiteral(
        "SELECT P.ID, P.DESCRICAO, P.ATIVO FROM PERFILIMPOSTO P\n"
        "WHERE EXISTS (SELECT 1 FROM PERFILIMPOSTO_FILIAL F WHERE F.ID_PERFILIMPOSTO = P.ID%1)\n"
        "AND EXISTS (SELECT 1 FROM PERFILIMPOSTO_OPERACAO O WHERE O.ID_PERFILIMPOSTO = P.ID%2)\n"
        "AND EXISTS (SELECT 1 FROM PERFILIMPOSTO_TRIBUTACAO T WHERE T.ID_PERFILIMPOSTO = P.ID%3%4)")
                        .arg(filtro(QStringLiteral("F.CODEMPRESA"), QStringLiteral("CODEMPRESA"), CodEmpresa),
                             filtro(QStringLiteral("O.CODOPER"), QStringLiteral("CODOPER"), CodOper),
                             filtro(QStringLiteral("T.CODCLASSIFICACAOFISCAL"), QStringLiteral("CODCLASFIS"), CodClasfis),
                             filtro(QStringLiteral("T.CODSEGMENTO"), QStringLiteral("CODSEGMENTO"), CodSegmento));
    // Products are tested only when a code is given, so profiles without linked products still
    // appear in other searches.
    if (!CodProd.isEmpty())
        texto += QStringLiteral("\nAND EXISTS (SELECT 1 FROM PERFILIMPOSTO_ITENS I WHERE I.ID_PERFILIMPOSTO = P.ID")
                 + filtro(QStringLiteral("I.CODPROD"), QStringLiteral("CODPROD"), CodProd) + QLatin1Char(')');
    if (!Descricao.isEmpty()) {
        texto += QStringLiteral("\nAND P.DESCRICAO LIKE :DESCRICAO");
        // The wildcards on both sides find the text anywhere in the description: "VENDA" becomes
        // "%VENDA%".
        valores.Parametros.append({QStringLiteral("DESCRICAO"), QLatin1Char('%') + Descricao + QLatin1Char('%')});
    }
    return lista(texto + QStringLiteral("\nORDER BY P.ID"), valores);
}

// Runs a MAX or MIN query and returns the key as text. Such a query gives one row even when
// nothing matches, with a null value in it, so the test is IsNull and not Eof.
QString TPerfilimpostoDAO::idVizinho(const QString& Texto, int Id)
{
    TSQLQuery& q = Consulta(Texto, TCondicaoSQL({}, {{QStringLiteral("ID"), Id}}));
    q.Open();
    const TField& f = q.Fields(0);
    // The value is copied out before Close, as f is only a reference to the query's field.
    const QString id = f.IsNull() ? QString() : QString::number(f.AsInteger());
    q.Close();
    return id;
}

void TPerfilimpostoDAO::RetornaIdAnterior(int Id, QString& Texto)
{
    // Gaps in the numbering are skipped. With profiles 3, 7 and 9, the one before 7 is 3, and
    // before 3 the text is empty.
    Texto = idVizinho(QStringLiteral("SELECT MAX(PERFILIMPOSTO.ID) FROM PERFILIMPOSTO WHERE PERFILIMPOSTO.ID < :ID"), Id);
}

void TPerfilimpostoDAO::RetornaIdProximo(int Id, QString& Texto)
{
    Texto = idVizinho(QStringLiteral("SELECT MIN(PERFILIMPOSTO.ID) FROM PERFILIMPOSTO WHERE PERFILIMPOSTO.ID > :ID"), Id);
}

// Loads a profile with its branches, operations and taxation rows, or nullptr if the key does not
// exist. The three lists are never null, which GravarPerfilImposto relies on when it compares
// stored rows. Product links are not loaded.
std::unique_ptr<TPerfilimposto> TPerfilimpostoDAO::RetornarCompleto(int Id)
{
    auto perfil = Retornar(Id);
    if (!perfil)
        return nullptr;
    const TCondicaoSQL doPerfil = perfilImposto::DoPerfil(Id);
    perfil->SetFiliais(listaOuVazia(TPerfilimposto_filialDAO(Conexao()).Listar(doPerfil)));
    perfil->SetOperacoes(listaOuVazia(TPerfilimposto_operacaoDAO(Conexao()).Listar(doPerfil)));
    perfil->SetTributacoes(listaOuVazia(TPerfilimposto_tributacaoDAO(Conexao()).RetornarLista(doPerfil, true)));
    return perfil;
}

// Coluna becomes part of the SQL text, since a column name cannot be a parameter; both callers
// pass a fixed name. DISTINCT is needed because the join repeats a profile for each taxation row
// that qualifies. A profile with both columns filled appears in both callers' lists.
std::unique_ptr<TColPerfilimposto> TPerfilimpostoDAO::perfisComTributacaoPor(const QString& Coluna)
{
    return lista(QStringLiteral(
                     "SELECT DISTINCT PERFILIMPOSTO.ID, PERFILIMPOSTO.ATIVO, PERFILIMPOSTO.DESCRICAO FROM PERFILIMPOSTO\n"
                     "INNER JOIN PERFILIMPOSTO_TRIBUTACAO ON PERFILIMPOSTO_TRIBUTACAO.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID\n"
                     "WHERE PERFILIMPOSTO_TRIBUTACAO.PADRAO <> 1 AND PERFILIMPOSTO_TRIBUTACAO.%1 IS NOT NULL\n"
                     "ORDER BY PERFILIMPOSTO.ID")
                     .arg(Coluna));
}

std::unique_ptr<TColPerfilimposto> TPerfilimpostoDAO::RetornaPerfisPorClassificacao()
{
    return perfisComTributacaoPor(QStringLiteral("CODCLASSIFICACAOFISCAL"));
}

std::unique_ptr<TColPerfilimposto> TPerfilimpostoDAO::RetornaPerfisPorSegmento()
{
    return perfisComTributacaoPor(QStringLiteral("CODSEGMENTO"));
}

std::unique_ptr<TPerfilimposto> TPerfilimpostoDAO::RetornaPerfilImpostoNF(const QString& CodProd,
                                                                          const QString& CodEmpresa,
                                                                          const QString& CodOper,
                                                                          const QString& CodClasfis,
                                                                          const QString& CodSegmento)
{
    return buscarPerfil(CodProd, CodEmpresa, CodOper, CodClasfis, CodSegmento, false);
}

std::unique_ptr<TPerfilimposto> TPerfilimpostoDAO::RetornaPerfilImpostoNFST(const QString& CodProd,
                                                                            const QString& CodEmpresa,
                                                                            const QString& CodOper,
                                                                            const QString& CodClasfis,
                                                                            const QString& CodSegmento)
{
    return buscarPerfil(CodProd, CodEmpresa, CodOper, CodClasfis, CodSegmento, true);
}

// Works in two steps: one query picks the active profile with the lowest key that fits the
// product, branch and operation, then the matching operation, taxation row and per-state rows are
// loaded onto it.
std::unique_ptr<TPerfilimposto> TPerfilimpostoDAO::buscarPerfil(const QString& CodProd, const QString& CodEmpresa,
                                                                const QString& CodOper, const QString& CodClasfis,
                                                                const QString& CodSegmento, bool ST)
{
    // With ST, a code made only of spaces counts as not given; without it, only an empty one does.
    // The trim serves this test alone, and the parameters below keep the value as received.
    const bool temClasf = !(ST ? CodClasfis.trimmed() : CodClasfis).isEmpty();
    const bool temSeg = !(ST ? CodSegmento.trimmed() : CodSegmento).isEmpty();
    TCondicaoSQL valores({}, {{QStringLiteral("CODPROD"), CodProd},
                              {QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("CODOPER"), CodOper}});
    // The inner joins require the profile to have a row in every joined table, per-state rows
    // included. They also multiply the rows, which does no harm because only the first one is
    // taken.
    QString texto = QStringLiteral(
        "SELECT FIRST 1 PERFILIMPOSTO.ID, PERFILIMPOSTO.ATIVO, PERFILIMPOSTO.DESCRICAO FROM PERFILIMPOSTO_ITENS\n"
        "INNER JOIN PERFILIMPOSTO ON PERFILIMPOSTO.ID = PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO\n"
        "INNER JOIN PERFILIMPOSTO_FILIAL ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID\n"
        "INNER JOIN PERFILIMPOSTO_OPERACAO ON PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID\n"
        "INNER JOIN PERFILIMPOSTO_TRIBUTACAO ON PERFILIMPOSTO_TRIBUTACAO.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID\n"
        "INNER JOIN PERFILIMPOSTO_TRIBUTACAO_UF ON PERFILIMPOSTO_TRIBUTACAO_UF.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID\n"
        "WHERE PERFILIMPOSTO_ITENS.CODPROD = :CODPROD AND PERFILIMPOSTO.ATIVO = 1\n"
        "AND PERFILIMPOSTO_FILIAL.CODEMPRESA = :CODEMPRESA AND PERFILIMPOSTO_OPERACAO.CODOPER = :CODOPER\n");
    // Without classification and segment the profile must have a default taxation row. With either
    // of them it needs a row that is not the default and matches each code given.
    if (!temClasf && !temSeg) {
        texto += QStringLiteral("AND PERFILIMPOSTO_TRIBUTACAO.PADRAO = 1\n");
    } else {
        texto += QStringLiteral("AND PERFILIMPOSTO_TRIBUTACAO.PADRAO = 0\n");
        if (temClasf) {
            texto += QStringLiteral("AND PERFILIMPOSTO_TRIBUTACAO.CODCLASSIFICACAOFISCAL = :CODCLASFIS\n");
            valores.Parametros.append({QStringLiteral("CODCLASFIS"), CodClasfis});
        }
        if (temSeg) {
            texto += QStringLiteral("AND PERFILIMPOSTO_TRIBUTACAO.CODSEGMENTO = :CODSEGMENTO\n");
            valores.Parametros.append({QStringLiteral("CODSEGMENTO"), CodSegmento});
        }
    }
    // Any per-state row of the profile can satisfy this test, whatever its state or taxation row.
    if (ST)
        texto += QStringLiteral("AND EXISTS (SELECT 1 FROM PERFILIMPOSTO_TRIBUTACAO_UF ST\n"
                                "WHERE ST.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID AND ST.CSOSN IN ('0201', '0202'))\n");
    texto += QStringLiteral("ORDER BY PERFILIMPOSTO.ID");

    std::unique_ptr<TPerfilimposto> perfil;
    Percorrer(Consulta(texto, valores), db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        // Novo returns a raw pointer, and perfil takes ownership of it here.
        perfil.reset(l.Novo<TPerfilimposto>());
        return false;
    });
    if (!perfil)
        return nullptr;

    const int id = perfil->GetId();
    perfil->SetOperacao(TPerfilimposto_operacaoDAO(Conexao()).RetornarPorPerfil(id, CodOper));
    // COALESCE lets a null column match an empty code, which a plain comparison with null would
    // not. Both codes are compared here, so one that was not given must also be empty in the row;
    // if no row fits, the whole result is nullptr.
    auto tributacao = TPerfilimposto_tributacaoDAO(Conexao()).Retornar(
        id, TCondicaoSQL(QStringLiteral("COALESCE(CODCLASSIFICACAOFISCAL, '') = :CODCLASFIS "
                                        "AND COALESCE(CODSEGMENTO, '') = :CODSEGMENTO"),
                         {{QStringLiteral("CODCLASFIS"), CodClasfis}, {QStringLiteral("CODSEGMENTO"), CodSegmento}}));
    if (!tributacao)
        return nullptr;
    // The taxation row's key is needed here, so this must stay ahead of the move below, which
    // leaves tributacao null.
    perfil->SetTributacoesUF(
        listaOuVazia(TPerfilimposto_tributacao_ufDAO(Conexao()).Listar(perfilImposto::DaTributacao(id, tributacao->GetId()))));
    perfil->SetTributacao(std::move(tributacao));
    return perfil;
}

// Returns the operation code of the first active profile that links the product and branch and has
// a per-state row for UF with one of the two CSOSN codes. The lowest profile key wins, then the
// lowest per-state row, then the lowest operation code.
QString TPerfilimpostoDAO::RetornaOperacaoST(const QString& CodProd, const QString& CodEmpresa, const QString& UF)
{
    TSQLQuery& q = Consulta(
        QStringLiteral(
            "SELECT FIRST 1 PERFILIMPOSTO_OPERACAO.CODOPER FROM PERFILIMPOSTO_OPERACAO\n"
            "INNER JOIN PERFILIMPOSTO_ITENS ON PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO = PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO\n"
            "INNER JOIN PERFILIMPOSTO_FILIAL ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO\n"
            "INNER JOIN PERFILIMPOSTO_TRIBUTACAO ON PERFILIMPOSTO_TRIBUTACAO.ID_PERFILIMPOSTO = "
            "PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO\n"
            "INNER JOIN PERFILIMPOSTO_TRIBUTACAO_UF ON PERFILIMPOSTO_TRIBUTACAO_UF.ID_PERFILIMPOSTO = "
            "PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO\n"
            "INNER JOIN PERFILIMPOSTO ON PERFILIMPOSTO.ID = PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO\n"
            "WHERE PERFILIMPOSTO_ITENS.CODPROD = :CODPROD AND PERFILIMPOSTO.ATIVO = 1\n"
            "AND PERFILIMPOSTO_FILIAL.CODEMPRESA = :CODEMPRESA AND PERFILIMPOSTO_TRIBUTACAO_UF.UF = :UF\n"
            "AND PERFILIMPOSTO_TRIBUTACAO_UF.CSOSN IN ('0201', '0202')\n"
            "ORDER BY PERFILIMPOSTO.ID, PERFILIMPOSTO_TRIBUTACAO_UF.ID, PERFILIMPOSTO_OPERACAO.CODOPER"),
        TCondicaoSQL({}, {{QStringLiteral("CODPROD"), CodProd},
                          {QStringLiteral("CODEMPRESA"), CodEmpresa},
                          {QStringLiteral("UF"), UF}}));
    q.Open();
    // Unlike the query in idVizinho, this one returns no row when nothing matches, so Eof is
    // tested before the field is read.
    const QString codOper = q.Eof() ? QString() : q.Fields(0).AsString();
    q.Close();
    return codOper;
}
