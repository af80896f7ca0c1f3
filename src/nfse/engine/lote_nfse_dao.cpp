/*
 * Maps the NFS-e batch tables to their model classes on top of the generic DAO. Each constructor
 * sets the table name, the model's Qt meta-object and the connection, which the inherited
 * operations depend on; the typed methods then wrap the record or pass the condition on. The
 * lookup of a cancelled note is the exception, running its own join of both tables.
 */
#include "nfse/engine/lote_nfse_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

TLoteNfseDao::TLoteNfseDao(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("LOTENFSE");
    ClasseModelo = &TLoteNfse::staticMetaObject;
    // The parameter hides the member of the same name, so this-> is required for the assignment to
    // reach the DAO.
    this->Conexao = Conexao;
}

// The base class must be named here, because this class's own Inserir hides the inherited one.
// TObjetoRtti receives the record's address, so the record has to outlive the call.
bool TLoteNfseDao::Inserir(const TLoteNfse& LoteNfse) { return TGenericDAO::Inserir(TObjetoRtti(&LoteNfse)); }

bool TLoteNfseDao::Atualizar(const TLoteNfse& LoteNfse, const TCondicaoSQL& Where)
{
    return TGenericDAO::Atualizar(TObjetoRtti(&LoteNfse), Where);
}

std::unique_ptr<TLoteNfse> TLoteNfseDao::Retornar(const TCondicaoSQL& Where)
{
    return TGenericDAO::Retornar<TLoteNfse>(Where);
}

std::unique_ptr<TLoteNfse> TLoteNfseDao::RetornarDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                        const QString& SerieNF)
{
    // The names in the value list must match the placeholders in the text.
    return Retornar(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIENF = :SERIENF"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("NUMNF"), NumNF},
                                  {QStringLiteral("SERIENF"), SerieNF}}));
}

TDadosNFSeEmitida TLoteNfseDao::RetornarDadosNFSeEmitida(const QString& CodEmpresa, const QString& NumeroNota,
                                                         const QString& SerieNFSe)
{
    TDadosNFSeEmitida dados;
    // Blanks are detected on trimmed copies, but the query below binds the arguments as they came,
    // spaces included.
    if (CodEmpresa.trimmed().isEmpty() || NumeroNota.trimmed().isEmpty() || SerieNFSe.trimmed().isEmpty())
        return dados;
    try {
        TSQLQuery q(Conexao);
        // The join uses branch and batch together, since the batch number alone would also pair
        // rows of another branch with the same number. With several matches the first row fetched
        // is used.
        q.SQL() << QStringLiteral("SELECT C.DT_CRIACAO AS DATA, C.PROTOCOLO, L.CODIGOVERIFICACAO AS CODVERIF, L.NUMNF "
                                  "FROM COMPLNFSE C JOIN LOTENFSE L ON L.CODEMPRESA = C.CODEMPRESA AND L.LOTE = "
                                  "C.LOTE WHERE L.CODEMPRESA = :CODEMPRESA AND L.NUMNF = :NUMERONOTA AND "
                                  "L.SERIENF = :SERIENFSE AND L.STATUS = '6'");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("NUMERONOTA")).SetAsString(NumeroNota);
        q.ParamByName(QStringLiteral("SERIENFSE")).SetAsString(SerieNFSe);
        q.Open();
        if (!q.IsEmpty()) {
            dados.NumNF = q.FieldByName(QStringLiteral("NUMNF")).AsString();
            dados.Protocolo = q.FieldByName(QStringLiteral("PROTOCOLO")).AsString();
            dados.CodigoVerificacao = q.FieldByName(QStringLiteral("CODVERIF")).AsString();
            dados.Data = q.FieldByName(QStringLiteral("DATA")).AsDateTime();
        }
        q.Close();
    } catch (const EMovanta& e) {
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        // Failures outside the EMovanta family get the fixed suffix "Exception" in place of a
        // class name, so the text keeps its two parts.
        throw Exception(MensagemDe(e) + QStringLiteral("\rException"));
    }
    return dados;
}

TComplnfseDao::TComplnfseDao(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("COMPLNFSE");
    ClasseModelo = &TComplnfse::staticMetaObject;
    this->Conexao = Conexao;
}

bool TComplnfseDao::Inserir(const TComplnfse& Complnfse) { return TGenericDAO::Inserir(TObjetoRtti(&Complnfse)); }
