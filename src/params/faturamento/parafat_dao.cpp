/*
 * Reads and writes the PARAFAT row through the generic parameter DAO, whose column mapping comes
 * from the properties of TParafat. Busca loads the whole row and Grava writes it back, while the
 * narrower methods update a few columns so that the others keep their values. None of the updates
 * has a WHERE, which relies on the table holding a single row. Some methods go through the base
 * class and others run their own statement.
 */
#include "params/faturamento/parafat.h"
#include "core/db/cache_execucao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

TParafatDao::TParafatDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAFAT")) {}

QString TParafatDao::SqlBusca()
{
    // No column is named, so the same text also runs on a database that lacks the newer columns.
    return QStringLiteral("Select * From Parafat ");
}

QString TParafatDao::SqlGrava()
{
    // The column list is derived from the metadata of TParafat, so a property added there reaches
    // this UPDATE too. The empty last argument is the key list, hence no WHERE.
    return parametros::TextoAtualizacao(db::TMapeamento::De(TParafat::staticMetaObject), QStringLiteral("PARAFAT"),
                                        {});
}

std::unique_ptr<TParafat> TParafatDao::Busca()
{
    return Primeiro();
}

bool TParafatDao::Grava(const TParafat& Parafat)
{
    try {
        return AtualizarCompleto(Parafat) > 0;
    } catch (const std::exception& e) {
        // This call has to throw: no return follows it, and the function owes its caller a bool.
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), QStringLiteral("TParafatDao"), e);
    }
}

void TParafatDao::DesabilitaIcmsBaseReduzida()
{
    Consulta(QStringLiteral("UPDATE PARAFAT SET ICMSBASEREDUZIDA = 'N'")).ExecSQL();
    // Forgotten after the update, so that a later cached read does not bring back the former flag.
    TCacheExecucao::Esquecer(QStringLiteral("PARAFAT|"));
}

int TParafatDao::GravaCadastroProduto(const TParafat& Parafat)
{
    const TParafat& p = Parafat;
    // Column names are paired with getters by hand. A new setting of the product register is not
    // saved by this method until it gets its own pair here.
    return AtualizarColunas({
        {QStringLiteral("REPETIRREF"), p.GetRepetirref()},
        {QStringLiteral("REPETIRREFFABRIC"), p.GetRepetirreffabric()},
        {QStringLiteral("CALCTXLUCRO"), p.GetCalctxlucro()},
        {QStringLiteral("CALCPRECOVENDA"), p.GetCalcprecovenda()},
        {QStringLiteral("USARICMLUCROPRODUTO"), p.GetUsaricmlucroproduto()},
        {QStringLiteral("MENSPROD"), p.GetMensprod()},
        {QStringLiteral("ACEITACUSTOZERO"), p.GetAceitacustozero()},
        {QStringLiteral("DECIMAISPRECOSPRODUTO"), p.GetDecimaisprecosproduto()},
        {QStringLiteral("NOMESEGUNDAMOEDA"), p.GetNomesegundamoeda()},
        {QStringLiteral("PRECOPORFILIAL"), p.GetPrecoporfilial()},
        {QStringLiteral("PRECOPRODUTO1"), p.GetPrecoproduto1()},
        {QStringLiteral("PRECOPRODUTO2"), p.GetPrecoproduto2()},
        {QStringLiteral("PRECOPRODUTO3"), p.GetPrecoproduto3()},
        {QStringLiteral("PRECOPRODUTO4"), p.GetPrecoproduto4()},
        {QStringLiteral("CUSTOACUMULATIVO"), p.GetCustoacumulativo()},
        {QStringLiteral("CLONARREFERENCIAS"), p.GetClonarReferencias()},
        {QStringLiteral("INCLUIFATORCONVERSAOUM"), p.GetIncluiFatorConversaoUm()},
        {QStringLiteral("VALIDASTSAIDAGRAVACAOPRODUTO"), p.GetValidaSTSaidaGravacaoProduto()},
    });
}

void TParafatDao::GravaObservacaoPadrao(const QString& Observacao, const QString& DadosAdic)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE PARAFAT SET OBSERVACAONF = :OBSERVACAONF, DADOSADICNF = :DADOSADICNF");
    // Both columns are mapped as blobs in TParafat, so the texts are bound as memos; as
    // parameters, quotes and line breaks in them need no escaping.
    q.ParamByName(QStringLiteral("OBSERVACAONF")).SetAsMemo(Observacao);
    q.ParamByName(QStringLiteral("DADOSADICNF")).SetAsMemo(DadosAdic);
    q.ExecSQL();
}

// Static and with a connection of its own, so a caller can set the state without building the DAO.
void TParafatDao::GravaRegiaoMatriz(TCustomConnection* Conexao, const QString& Estado)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE PARAFAT SET REGIAO00 = :ESTADO");
    q.ParamByName(QStringLiteral("ESTADO")).SetAsString(Estado);
    q.ExecSQL();
}

int TParafatDao::GravaColunas(const QList<QPair<QString, QVariant>>& Valores)
{
    return AtualizarColunas(Valores);
}
