/*
 * Records in SANGRIA the cash given back for an exchange, and deletes it again. The insert first
 * finds the open cash session of the logged user and only then takes a code, so the row carries
 * that session's shift. The exchange number is kept only inside the MOTIVO text, so the insert and
 * the delete both build it with MotivoTroco.
 */
#include "model/pagamentos/caixa/sangria_dao.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_query.h"
#include "core/db/field.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/produto/comum/falha_produto.h"

TSangriaDao::TSangriaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("SANGRIA"), {QStringLiteral("CODSANGRIA"), QStringLiteral("USUARIO")})
{
}

// With an empty CodPedido the text ends right after "do pedido ", which makes it the prefix shared
// by the rows of one exchange. For exchange 12 that prefix holds "12 do pedido ", so a row of
// exchange 123 does not match. Changing the wording leaves rows already stored out of the delete's
// reach.
QString TSangriaDao::MotivoTroco(const QString& IdTroca, const QString& CodPedido)
{
    return QStringLiteral("Troco referente a troca nº ") + IdTroca + QStringLiteral(" do pedido ") + CodPedido;
}

// Each call uses up a generator value, and a rollback does not give it back, so the codes can have
// gaps.
QString TSangriaDao::proximoCodigo()
{
    TSQLQuery& g = Consulta(QStringLiteral("SELECT GEN_ID(G_CODSANGRIA, 1) AS CODIGO FROM RDB$DATABASE"));
    g.Open();
    qint64 codigo = g.FieldByName(QStringLiteral("CODIGO")).AsLargeInt();
    g.Close();
    // Rows numbered before the codes came from the generator: the
    // generator is moved past the highest of them once.
    TSQLQuery& m = Consulta(QStringLiteral("SELECT MAX(CAST(CODSANGRIA AS INTEGER)) AS MAIOR FROM SANGRIA"));
    m.Open();
    const qint64 maior = m.FieldByName(QStringLiteral("MAIOR")).AsLargeInt();
    m.Close();
    // With a generator value of 5 and a highest code of 40, the step is 36 and the new code 41,
    // one past the highest.
    if (codigo <= maior) {
        TSQLQuery& a = Consulta(QStringLiteral("SELECT GEN_ID(G_CODSANGRIA, %1) AS CODIGO FROM RDB$DATABASE")
                                    .arg(maior - codigo + 1));
        a.Open();
        codigo = a.FieldByName(QStringLiteral("CODIGO")).AsLargeInt();
        a.Close();
    }
    return TFuncoes::PreencherZerosEsquerda(QString::number(codigo), 8);
}

bool TSangriaDao::InserirTrocoTroca(const QString& CodEmpresa, const QString& CodPedido, const QString& IdTroca,
                                    double Valor)
{
    try {
        const TValoresLogin& login = ValoresLogin();
        const QDate dia = formatoBR::lerData(login.DataMovimento);
        // The day is a half-open range, from midnight up to but not including the next midnight,
        // so an opening at any hour of it is found.
        TSQLQuery& q = Consulta(
            QStringLiteral("SELECT FIRST 1 CODTURNO FROM ABERTURACAIXA WHERE USUARIO = :USUARIO "
                           "AND CODEMPRESA = :CODEMPRESA AND DT_ABERTURA >= :DIA AND DT_ABERTURA < :SEGUINTE "
                           "AND DT_FECHA IS NULL"),
            TCondicaoSQL({}, {{QStringLiteral("USUARIO"), login.UsuarioLogado},
                              {QStringLiteral("CODEMPRESA"), login.FilialLogada},
                              {QStringLiteral("DIA"), QDateTime(dia, QTime(0, 0))},
                              {QStringLiteral("SEGUINTE"), QDateTime(dia.addDays(1), QTime(0, 0))}}));
        q.Open();
        const bool aberto = !q.IsEmpty();
        const QString turno = aberto ? q.FieldByName(QStringLiteral("CODTURNO")).AsString() : QString();
        q.Close();
        // Leaving here, before proximoCodigo, spends no code.
        if (!aberto)
            return false;

        // Date and time come from one reading of the clock, so they cannot fall on different sides
        // of midnight.
        const QDateTime agora = relogio::agora();
        TSangria s;
        s.SetCodsangria(proximoCodigo());
        s.SetCodempresa(CodEmpresa);
        s.SetDatasangria(QDateTime(agora.date(), QTime(0, 0)));
        s.SetHorasangria(agora.toString(QStringLiteral("hh:mm")));
        s.SetValor(Valor);
        s.SetDc(QStringLiteral("D"));
        s.SetMotivo(MotivoTroco(IdTroca, CodPedido));
        s.SetUsuario(login.UsuarioLogado);
        s.SetCodturno(turno);
        InserirModelo(&s);
    } catch (const std::exception& e) {
        // Falhar raises, so a failed insert does not reach the return of true below.
        produto::Falhar(QStringLiteral("Erro ao inserir movimentação de sangria: "), e);
    }
    return true;
}

void TSangriaDao::ExcluirTrocoTroca(const QString& IdTroca)
{
    try {
        // STARTING WITH compares literally, with no wildcards, so the text needs no escaping.
        Consulta(QStringLiteral("DELETE FROM SANGRIA WHERE MOTIVO STARTING WITH :PREFIXO"),
                 TCondicaoSQL({}, {{QStringLiteral("PREFIXO"), MotivoTroco(IdTroca, {})}}))
            .ExecSQL();
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", "TSangriaDao", e);
    }
}
