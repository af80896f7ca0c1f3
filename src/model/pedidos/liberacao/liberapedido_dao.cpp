/*
 * Runs the statements behind a release request: find the highest number, insert a request with
 * status R, and look for that request with status A. Nothing here sets the approval or starts a
 * transaction, so the caller decides what is committed and how fresh the reads are. MaiorCodigo
 * reserves nothing: the caller adds one and must cope with another station taking that number
 * first.
 */
#include "model/pedidos/liberacao/liberapedido_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

int TLiberapedidoDao::MaiorCodigo()
{
    TSQLQuery qMax(conexao_);
    // If the column holds text, MAX follows numeric order only while the codes have equal width:
    // "00000010" sorts above "00000009", but "9" would sort above "10".
    qMax.SQL() << QStringLiteral("SELECT MAX(CODLIBERACAO) FROM LIBERAPEDIDO");
    qMax.Open();
    // MAX over an empty table still returns one row, holding null, so the blank text tested below
    // is what shows that there are no requests.
    const QString maximo = qMax.IsEmpty() ? QString() : qMax.Fields(0).AsString().trimmed();
    qMax.Close();
    if (maximo.isEmpty())
        return 0;
    bool ok = false;
    // The conversion is in base 10, so leading zeros do no harm: "00000042" gives 42.
    const int numero = maximo.toInt(&ok);
    if (!ok)
        throw EMovanta(QStringLiteral("'%1' não é um valor inteiro válido").arg(maximo));
    return numero;
}

void TLiberapedidoDao::InsereRequisicao(const QString& CodLiberacao, const QString& TipoPedido,
                                        const QString& CodEmpresa, const QDateTime& DataReq, const QString& Dados,
                                        const QString& CodSenha)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, DATAREQ, STATUS, "
                              "DADOS, CODSENHA) VALUES (:L, :T, :E, :D, 'R', :DADOS, :S)");
    q.ParamByName(QStringLiteral("L")).SetAsString(CodLiberacao);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("D")).SetAsDateTime(DataReq);
    q.ParamByName(QStringLiteral("DADOS")).SetAsMemo(Dados);
    q.ParamByName(QStringLiteral("S")).SetAsString(CodSenha);
    q.ExecSQL();
}

bool TLiberapedidoDao::RequisicaoAprovada(const QString& CodLiberacao, const QString& TipoPedido,
                                          const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM LIBERAPEDIDO WHERE CODLIBERACAO = :L AND TIPOPEDIDO = :T AND "
                              "CODEMPRESA = :E AND STATUS = 'A'");
    q.ParamByName(QStringLiteral("L")).SetAsString(CodLiberacao);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.Open();
    return !q.IsEmpty();
}

bool TLiberapedidoDao::RequisicaoAprovada(const QString& CodLiberacao, const QString& TipoPedido,
                                          const QString& CodEmpresa, const QString& CodSenha)
{
    TSQLQuery q(conexao_);
    // A row whose CODSENHA is null does not match here, though the overload without the reason can
    // find it.
    q.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM LIBERAPEDIDO WHERE CODLIBERACAO = :L AND TIPOPEDIDO = :T AND "
                              "CODEMPRESA = :E AND STATUS = 'A' AND CODSENHA = :S");
    q.ParamByName(QStringLiteral("L")).SetAsString(CodLiberacao);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("S")).SetAsString(CodSenha);
    q.Open();
    return !q.IsEmpty();
}
