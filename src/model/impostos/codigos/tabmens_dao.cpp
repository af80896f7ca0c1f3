/*
 * Reads and writes TABMENS through statements with named parameters. One helper turns a result row
 * into a TMensagemTributaria, and another turns the struct into the values that the insert and the
 * update share. An open end of a period is an invalid QDate in memory and NULL in the table, and
 * the two validity queries treat that NULL as no limit. No row is kept between calls, so each call
 * goes back to the database.
 */
#include "model/impostos/codigos/tabmens_dao.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

namespace {

// An invalid date must become a null value, because the validity queries recognise an open end by
// IS NULL. A valid day is bound as its midnight.
QVariant dataOuNuloTabmens(const QDate& Data)
{
    return Data.isValid() ? QVariant(QDateTime(Data, QTime(0, 0))) : QVariant();
}

// The reverse of dataOuNuloTabmens: NULL, or a column the row does not carry, gives an invalid
// date, which means open at that end.
QDate dataDaLinhaTabmens(const QVariantHash& Linha, const QString& Coluna)
{
    const QVariant v = Linha.value(Coluna);
    return v.isNull() ? QDate() : v.toDateTime().date();
}

TMensagemTributaria mensagemDaLinhaTabmens(const QVariantHash& Linha)
{
    // The values follow the field order of TMensagemTributaria. Swapping its two texts or its two
    // dates there would still compile and mix them up here. Only the code loses its outer blanks;
    // the description stays as stored.
    return {db::TextoDaLinha(Linha, QStringLiteral("CODMENSAGEM")).trimmed(),
            db::TextoDaLinha(Linha, QStringLiteral("DESCRICAO")), dataDaLinhaTabmens(Linha, QStringLiteral("DATAINICIAL")),
            dataDaLinhaTabmens(Linha, QStringLiteral("DATAFINAL"))};
}

db::ValoresSql valoresDaTabmens(const TMensagemTributaria& Mensagem)
{
    // The names must match the placeholders of both Inserir and Alterar.
    return {{QStringLiteral("CODMENSAGEM"), Mensagem.Codigo},
            {QStringLiteral("DESCRICAO"), Mensagem.Descricao},
            {QStringLiteral("DATAINICIAL"), dataOuNuloTabmens(Mensagem.DataInicial)},
            {QStringLiteral("DATAFINAL"), dataOuNuloTabmens(Mensagem.DataFinal)}};
}

}  // namespace

std::optional<QString> TTabmensDao::MensagemVigente(const QString& CodMensagem, const QDateTime& Data)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT DESCRICAO FROM TABMENS WHERE CODMENSAGEM = :CODMENSAGEM AND (DATAINICIAL IS NULL OR "
        "DATAINICIAL <= :DATAINI) AND (DATAFINAL IS NULL OR DATAFINAL >= :DATAFIM)");
    q.ParamByName(QStringLiteral("CODMENSAGEM")).SetAsString(CodMensagem);
    q.ParamByName(QStringLiteral("DATAINI")).SetAsDateTime(Data);
    q.ParamByName(QStringLiteral("DATAFIM")).SetAsDateTime(Data);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

// Descricao is assigned only when a row is found, so on false the caller keeps the text it had.
bool TTabmensDao::LeMensagemValida(const QString& CodMensagem, const QDateTime& Dia, QString& Descricao)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT DESCRICAO FROM TABMENS WHERE CODMENSAGEM = :CODMENSAGEM AND (DATAINICIAL IS NULL OR "
        "DATAINICIAL <= :DATAINI) AND (DATAFINAL IS NULL OR DATAFINAL >= :DATAFIM)");
    q.ParamByName(QStringLiteral("CODMENSAGEM")).SetAsString(CodMensagem);
    q.ParamByName(QStringLiteral("DATAINI")).SetAsDateTime(Dia);
    q.ParamByName(QStringLiteral("DATAFIM")).SetAsDateTime(Dia);
    q.Open();
    if (q.IsEmpty())
        return false;
    Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    return true;
}

QStringList TTabmensDao::Codigos()
{
    QStringList r;
    for (const QVariant& v :
         db::ValoresColuna(conexao_, QStringLiteral("SELECT CODMENSAGEM FROM TABMENS ORDER BY CODMENSAGEM")))
        r << v.toString().trimmed();
    return r;
}

QList<TMensagemTributaria> TTabmensDao::Lista()
{
    QList<TMensagemTributaria> r;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_, QStringLiteral("SELECT CODMENSAGEM, DESCRICAO, DATAINICIAL, DATAFINAL FROM TABMENS ORDER BY "
                                      "CODMENSAGEM")))
        r << mensagemDaLinhaTabmens(l);
    return r;
}

std::optional<TMensagemTributaria> TTabmensDao::Retorna(const QString& CodMensagem)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT CODMENSAGEM, DESCRICAO, DATAINICIAL, DATAFINAL FROM TABMENS WHERE CODMENSAGEM = "
                       ":CODMENSAGEM"),
        {{QStringLiteral("CODMENSAGEM"), CodMensagem}});
    // Without this test an unknown code would come back as a message with blank text and a period
    // open at both ends.
    if (l.isEmpty())
        return std::nullopt;
    return mensagemDaLinhaTabmens(l);
}

void TTabmensDao::Inserir(const TMensagemTributaria& Mensagem)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO, DATAINICIAL, DATAFINAL) VALUES "
                                   "(:CODMENSAGEM, :DESCRICAO, :DATAINICIAL, :DATAFINAL)"),
                    valoresDaTabmens(Mensagem));
}

// CODMENSAGEM serves only to find the row, so a message cannot be given another code here.
void TTabmensDao::Alterar(const TMensagemTributaria& Mensagem)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE TABMENS SET DESCRICAO = :DESCRICAO, DATAINICIAL = :DATAINICIAL, DATAFINAL = "
                                   ":DATAFINAL WHERE CODMENSAGEM = :CODMENSAGEM"),
                    valoresDaTabmens(Mensagem));
}

void TTabmensDao::Excluir(const QString& CodMensagem)
{
    db::ExecutarSql(conexao_, QStringLiteral("DELETE FROM TABMENS WHERE CODMENSAGEM = :CODMENSAGEM"),
                    {{QStringLiteral("CODMENSAGEM"), CodMensagem}});
}
