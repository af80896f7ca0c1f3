/*
 * Reads and writes the services a city accepts on service invoices, together with their ISS rate.
 * Searches by full key go through the base DAO's condition, while the searches by product join the
 * product's activities to the municipality of a branch or city in porProduto. The remaining
 * methods run their own SQL on the same connection, to read a rate, correct it or store an
 * imported service. No method here starts or confirms a transaction, so that is left to the code
 * that owns the connection.
 */
#include "model/fiscal/emissao/listaservicosnfse.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

TListaservicosnfseDao::TListaservicosnfseDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("LISTASERVICOSNFSE"))
{
}

std::unique_ptr<TListaservicosnfse> TListaservicosnfseDao::RetornarListaServico(const QString& Codigoatividade,
                                                                         const QString& Codigolistaservico,
                                                                         const QString& Codmunicipio)
{
    // The three values are bound as parameters and must all match; an activity found under another
    // list item or city does not count.
    return Primeiro(TCondicaoSQL(QStringLiteral("CODIGOATIVIDADE = :CODIGOATIVIDADE "
                                                "AND CODIGOLISTASERVICO = :CODIGOLISTASERVICO "
                                                "AND CODMUNICIPIO = :CODMUNICIPIO"),
                                 {{QStringLiteral("CODIGOATIVIDADE"), Codigoatividade},
                                  {QStringLiteral("CODIGOLISTASERVICO"), Codigolistaservico},
                                  {QStringLiteral("CODMUNICIPIO"), Codmunicipio}}));
}

// The branch leads to its city through FILIAIS.CODCIDADE, and porProduto then goes on from that
// city's CODMUNICIPIO.
std::unique_ptr<TListaservicosnfse> TListaservicosnfseDao::RetornarPorProdutoFilial(const QString& CodProd,
                                                                                   const QString& CodEmpresa)
{
    return porProduto(QStringLiteral("FILIAIS INNER JOIN CIDADES ON CIDADES.CODCIDADE = FILIAIS.CODCIDADE"),
                      QStringLiteral("FILIAIS.CODEMPRESA = :PCODEMPRESA"), QStringLiteral("PCODEMPRESA"), CodEmpresa,
                      CodProd);
}

// The city is given directly, so FILIAIS is not needed and the search can serve a city other than
// the branch's.
std::unique_ptr<TListaservicosnfse> TListaservicosnfseDao::RetornarPorProdutoCidade(const QString& CodProd,
                                                                                   const QString& CodCidade)
{
    return porProduto(QStringLiteral("CIDADES"), QStringLiteral("CIDADES.CODCIDADE = :PCODCIDADE"),
                      QStringLiteral("PCODCIDADE"), CodCidade, CodProd);
}

// Shared body of the two searches by product. Origem must bring CIDADES into the FROM clause,
// since the first join uses CIDADES.CODMUNICIPIO, and Condicao must name its parameter exactly as
// Parametro does. Both become part of the SQL text, so they have to be fixed text as in the two
// callers, while the codes travel as bound values.
std::unique_ptr<TListaservicosnfse> TListaservicosnfseDao::porProduto(const QString& Origem, const QString& Condicao,
                                                                      const QString& Parametro, const QString& Valor,
                                                                      const QString& CodProd)
{
    try {
        // The activity is matched together with the municipality, because a product can have
        // activities in several cities. Joining by activity code alone would also bring in the
        // product's link for another city.
        TSQLQuery& q = Consulta(
            QStringLiteral("SELECT LISTASERVICOSNFSE.* FROM ") + Origem
                + QStringLiteral("\nINNER JOIN LISTASERVICOSNFSE ON LISTASERVICOSNFSE.CODMUNICIPIO = CIDADES.CODMUNICIPIO\n"
                                 "INNER JOIN SERVICO_CODATIVIDADE\n"
                                 "  ON SERVICO_CODATIVIDADE.CODIGOATIVIDADE = LISTASERVICOSNFSE.CODIGOATIVIDADE\n"
                                 "  AND SERVICO_CODATIVIDADE.CODMUNICIPIO = LISTASERVICOSNFSE.CODMUNICIPIO\n"
                                 "WHERE SERVICO_CODATIVIDADE.CODPROD = :PCODPROD AND ")
                + Condicao,
            TCondicaoSQL({}, {{QStringLiteral("PCODPROD"), CodProd}, {Parametro, Valor}}));
        std::unique_ptr<TListaservicosnfse> linha;
        // Returning false stops the reading after the first row, which linha then owns. With no
        // rows the function is not called and linha stays null.
        Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
            linha.reset(l.Novo<TListaservicosnfse>());
            return false;
        });
        return linha;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter aliquota de ISS: \r") + MensagemDe(e));
    }
}

#include "model/fiscal/emissao/listaservicosnfse.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

// The ISS rates the NFS-e engine reads and corrects from the city halls'
// answers.

std::optional<double> TListaservicosnfseDao::Aliquota(const QString& CodigoAtividade, const QString& CodMunicipio)
{
    // The list item is not part of this search, so several rows may match; the rate comes from the
    // row the query stands on after Open.
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ALIQUOTAISS FROM LISTASERVICOSNFSE WHERE CODIGOATIVIDADE = :PCODIGOATIVIDADE "
                              "AND CODMUNICIPIO = :PCODMUNICIPIO");
    q.ParamByName(QStringLiteral("PCODIGOATIVIDADE")).SetAsString(CodigoAtividade);
    q.ParamByName(QStringLiteral("PCODMUNICIPIO")).SetAsString(CodMunicipio);
    q.Open();
    std::optional<double> aliquota;
    // The optional stays empty when there is no row, which lets the caller tell an unknown
    // activity from one with a rate of 0.
    if (!q.IsEmpty())
        aliquota = q.FieldByName(QStringLiteral("ALIQUOTAISS")).AsFloat();
    q.Close();
    return aliquota;
}

// Sets the rate on every row of the activity in that city, whatever its list item. Without such a
// row nothing is written and no error is raised here, as this is a plain UPDATE that does not
// insert.
void TListaservicosnfseDao::GravaAliquota(const QString& CodigoAtividade, const QString& CodMunicipio, double Aliquota)
{
    TSQLQuery u(Conexao());
    u.SQL() << QStringLiteral("UPDATE LISTASERVICOSNFSE SET ALIQUOTAISS = :PALIQUOTA WHERE CODIGOATIVIDADE = "
                              ":PCODIGOATIVIDADE AND CODMUNICIPIO = :PCODMUNICIPIO");
    u.ParamByName(QStringLiteral("PALIQUOTA")).SetAsFloat(Aliquota);
    u.ParamByName(QStringLiteral("PCODIGOATIVIDADE")).SetAsString(CodigoAtividade);
    u.ParamByName(QStringLiteral("PCODMUNICIPIO")).SetAsString(CodMunicipio);
    u.ExecSQL();
}

QString TListaservicosnfseDao::AliquotaDoServico(const QString& Item, const QString& Atividade,
                                                 const QString& Municipio)
{
    TSQLQuery q(Conexao());
    // FIRST 1 limits the result to one row, and with no ORDER BY the server is free to choose
    // which when several match.
    q.SQL() << QStringLiteral("SELECT FIRST 1 ALIQUOTAISS FROM LISTASERVICOSNFSE WHERE "
                              "CODIGOLISTASERVICO = :PITEM AND CODIGOATIVIDADE = :PATIVIDADE AND "
                              "CODMUNICIPIO = :PMUNICIPIO");
    q.ParamByName(QStringLiteral("PITEM")).SetAsString(Item);
    q.ParamByName(QStringLiteral("PATIVIDADE")).SetAsString(Atividade);
    q.ParamByName(QStringLiteral("PMUNICIPIO")).SetAsString(Municipio);
    q.Open();
    // The text has to be taken before Close, while the query still stands on its row.
    const QString v = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ALIQUOTAISS")).AsString();
    q.Close();
    return v;
}

void TListaservicosnfseDao::GravaImportado(const QString& Codigoatividade, const QString& Codigolistaservico,
                                           const QString& Descricaoatividade, double Aliquotaiss,
                                           const QString& Descricaolistaservico, const QString& Codmunicipio)
{
    TSQLQuery q(Conexao());
    // Firebird's UPDATE OR INSERT decides in one statement, by the columns under MATCHING, whether
    // to change a row or add one, so no search is needed beforehand. ISENTO and SOLICITA_ART_CEI
    // are not in the column list, so a row that already exists keeps its values there when the
    // import is repeated.
    q.SQL() << QStringLiteral("UPDATE OR INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, CODIGOLISTASERVICO, "
                              "DESCRICAOATIVIDADE, ALIQUOTAISS, DESCRICAOLISTASERVICO, CODMUNICIPIO) VALUES (:ATIV, "
                              ":LISTA, :DESC, :ISS, :DESCLISTA, :MUN) MATCHING (CODIGOATIVIDADE, CODIGOLISTASERVICO)");
    q.ParamByName(QStringLiteral("ATIV")).SetAsString(Codigoatividade);
    q.ParamByName(QStringLiteral("LISTA")).SetAsString(Codigolistaservico);
    q.ParamByName(QStringLiteral("DESC")).SetAsString(Descricaoatividade);
    q.ParamByName(QStringLiteral("ISS")).SetAsFloat(Aliquotaiss);
    q.ParamByName(QStringLiteral("DESCLISTA")).SetAsString(Descricaolistaservico);
    q.ParamByName(QStringLiteral("MUN")).SetAsString(Codmunicipio);
    q.ExecSQL();
}
