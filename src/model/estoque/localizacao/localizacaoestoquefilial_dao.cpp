/*
 * Reads stock locations through the generic DAO and builds the readable path of one location. The
 * constructor tells the base class which table and model to use. The path comes from one recursive
 * query, so a location at any depth costs a single round trip.
 */
#include "model/estoque/localizacao/localizacaoestoquefilial_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

TLocalizacaoestoquefilialDao::TLocalizacaoestoquefilialDao(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("LOCALIZACAOESTOQUEFILIAL");
    ClasseModelo = &TLocalizacaoestoquefilial::staticMetaObject;
    this->Conexao = Conexao;
}

std::unique_ptr<TLocalizacaoestoquefilial> TLocalizacaoestoquefilialDao::Retornar(const TCondicaoSQL& Where)
{
    return TGenericDAO::Retornar<TLocalizacaoestoquefilial>(Where);
}

QString TLocalizacaoestoquefilialDao::RetornaSqlEndereco()
{
    // Climbs from the location to its ancestors, putting each parent's text in front. With 1 "A"
    // over 5 "B" over 9 "C", starting at 9 gives "C", "B > C" and "A > B > C", and the row of id 1
    // is returned.
    return QStringLiteral(
        "WITH RECURSIVE CAMINHO AS ("
        " SELECT L.ID_LOCALIZACAO, L.ID_LOCALIZACAO_PAI,"
        " CAST(L.DESCRICAOENDERECO AS VARCHAR(1000)) AS ENDERECO"
        " FROM LOCALIZACAOESTOQUEFILIAL L WHERE L.ID_LOCALIZACAO = CAST(:idLocalizacao AS INTEGER)"
        " UNION ALL"
        " SELECT P.ID_LOCALIZACAO, P.ID_LOCALIZACAO_PAI,"
        " CAST(P.DESCRICAOENDERECO || ' > ' || C.ENDERECO AS VARCHAR(1000))"
        " FROM LOCALIZACAOESTOQUEFILIAL P JOIN CAMINHO C ON P.ID_LOCALIZACAO = C.ID_LOCALIZACAO_PAI"
        " WHERE C.ID_LOCALIZACAO_PAI IS NOT NULL)"
        " SELECT FIRST 1 ENDERECO FROM CAMINHO ORDER BY ID_LOCALIZACAO");
}

void TLocalizacaoestoquefilialDao::RetornaEnderecoCompleto(const QString& IdLocalizacao, QString& Endereco)
{
    // Cleared first, so an unknown location does not leave the caller's earlier text.
    Endereco.clear();
    try {
        TSQLQuery q(Conexao);
        q.SQL() << RetornaSqlEndereco();
        q.ParamByName(QStringLiteral("idLocalizacao")).SetAsString(IdLocalizacao);
        q.Open();
        if (!q.IsEmpty())
            Endereco = q.FieldByName(QStringLiteral("ENDERECO")).AsString();
    } catch (const EMovanta& e) {
        throw Exception(QStringLiteral("Houve um problema ao consultar as localizações.\r") + e.Message());
    }
}
