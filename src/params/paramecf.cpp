/*
 * Reads, creates and deletes the PARAMECF row of one branch, also on databases whose table lacks
 * some of the newer columns. The constructor gives the column checker the list of those columns;
 * Busca then passes the absent ones to LerModelo, so the model can be filled from a narrower row.
 * Insere writes only the branch code and leaves the rest to the database, and both writing methods
 * report whether a row was affected.
 */
#include "params/paramecf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

namespace {

// The columns that later versions added to PARAMECF: a database upgraded
// from an older version may still lack them.
QStringList colunasNovasParamecf()
{
    // A column added to the table and to TParamecf belongs in this list too; otherwise LerModelo
    // is not told that it may be absent.
    return {
        QStringLiteral("TIPOCONCILIADOR"),
        QStringLiteral("Numcredenciamento"),
        QStringLiteral("Tipoambrz"),
        QStringLiteral("DescontoISSQN"),
        QStringLiteral("UsaNotaFiscalGoiana"),
        QStringLiteral("UsaFechamentoCaixaporEcf"),
        QStringLiteral("Utilizapafecf"),
        QStringLiteral("MemoriaFiscalEmArquivo"),
        QStringLiteral("IncluiItensImportacaoPedidos"),
        QStringLiteral("RecuperaDadosCupons"),
        QStringLiteral("FormaPagtoLiquidacao"),
        QStringLiteral("UsaFundoCaixaOperador"),
        QStringLiteral("DESCONSIDERARECEBERLIQUIDADO"),
        QStringLiteral("InformaCreditoDisponivel"),
        QStringLiteral("UsaIdentificadorCheckout"),
        QStringLiteral("SolicitaEmailCliente"),
        QStringLiteral("LinhasEntreComprovantesTEF"),
        QStringLiteral("IMPRESSAOECONOMICATEF"),
        QStringLiteral("TROCANSUCTFAUTTAR"),
        QStringLiteral("SINCNFCECONTINGENCIAJAVA"),
        QStringLiteral("Mensagem"),
        QStringLiteral("LinkMensagem"),
    };
}

}  // namespace

TParamecfDao::TParamecfDao(TSQLConnection* Conexao)
    : conexao_(Conexao), opcionais_(Conexao, QStringLiteral("PARAMECF"), colunasNovasParamecf())
{
}

std::unique_ptr<TParamecf> TParamecfDao::Busca(const QString& Codempresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Paramecf Where CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    // Unlike the DAOs that return an object with default values, this one returns null when the
    // branch has no row, so callers must test the result.
    if (q.IsEmpty())
        return nullptr;

    auto modelo = std::make_unique<TParamecf>();
    linhaParametros::LerModelo(q, modelo.get(), opcionais_.Ausentes());
    // An installation without the PAF switch does not use it.
    if (!opcionais_.Existe(QStringLiteral("UTILIZAPAFECF")))
        modelo->SetUtilizapafecf(QStringLiteral("N"));
    return modelo;
}

bool TParamecfDao::Insere(const QString& Codempresa)
{
    try {
        TSQLQuery q(conexao_);
        // The other columns take the defaults of the table, or null where none is declared; a NOT
        // NULL column without a default would make the insert fail.
        q.SQL() << QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA) VALUES (:CODEMPRESA)");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar gerar os dados da TParamecfDao.\rMotivo: ")
                        + MensagemDe(e));
    }
}

bool TParamecfDao::Exclui(const QString& Codempresa)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("Delete From Paramecf WHERE CODEMPRESA = :CODEMPRESA");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TParamecfDao.\rMotivo: ")
                        + MensagemDe(e));
    }
}
