/*
 * Loads and saves single rows of the key/value table PARADIV, where a row carries a type letter
 * and separate columns for the kinds of value. Both methods work on the connection held by the DAO
 * and copy field by field between the row and a TParaDiv. Reading a key that has no row gives an
 * object with its default values, while a failed save raises an Exception.
 */
#include "params/paradiv.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

std::unique_ptr<TParaDiv> TParaDivDao::Busca(const QString& Chave)
{
    // Built before the query, so the result is never null: a key without a row returns the object
    // with the values its constructor gave it.
    auto linha = std::make_unique<TParaDiv>();
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT PARADIV.ID_DESCRICAO, PARADIV.TIPO, PARADIV.CAMPOSTRING, PARADIV.CAMPOCHAR, "
                              "PARADIV.CAMPODATE, PARADIV.CAMPOINTEGER, PARADIV.CAMPOFLOAT, PARADIV.CAMPOBLOB "
                              "FROM PARADIV WHERE ID_DESCRICAO = :ID_DESCRICAO");
    q.ParamByName(QStringLiteral("ID_DESCRICAO")).SetAsString(Chave);
    q.Open();
    if (!q.IsEmpty()) {
        linha->SetId_Descricao(q.FieldByName(QStringLiteral("ID_DESCRICAO")).AsString());
        linha->SetTipo(q.FieldByName(QStringLiteral("TIPO")).AsString());
        linha->SetCampoString(q.FieldByName(QStringLiteral("CAMPOSTRING")).AsString());
        linha->SetCampoChar(q.FieldByName(QStringLiteral("CAMPOCHAR")).AsString());
        linha->SetCampoBlob(q.FieldByName(QStringLiteral("CAMPOBLOB")).AsString());
        linha->SetCampoDate(q.FieldByName(QStringLiteral("CAMPODATE")).AsDateTime());
        linha->SetCampoInteger(q.FieldByName(QStringLiteral("CAMPOINTEGER")).AsInteger());
        linha->SetCampoFloat(q.FieldByName(QStringLiteral("CAMPOFLOAT")).AsFloat());
    }
    return linha;
}

bool TParaDivDao::Grava(const TParaDiv& ParaDiv)
{
    try {
        TSQLQuery q(conexao_);
        // Without a MATCHING clause Firebird finds the row to update by the primary key. All eight
        // columns are written, so a save also replaces the value columns that the new type does
        // not use.
        q.SQL() << QStringLiteral("UPDATE OR INSERT INTO PARADIV ( PARADIV.ID_DESCRICAO, PARADIV.TIPO, "
                                  "PARADIV.CAMPOSTRING, PARADIV.CAMPOCHAR, PARADIV.CAMPODATE, PARADIV.CAMPOINTEGER, "
                                  "PARADIV.CAMPOFLOAT, PARADIV.CAMPOBLOB ) VALUES ( :ID_DESCRICAO, :TIPO, "
                                  ":CAMPOSTRING, :CAMPOCHAR, :CAMPODATE, :CAMPOINTEGER, :CAMPOFLOAT, :CAMPOBLOB )");
        q.ParamByName(QStringLiteral("ID_DESCRICAO")).SetAsString(ParaDiv.GetId_Descricao());
        q.ParamByName(QStringLiteral("TIPO")).SetAsString(ParaDiv.GetTipo());
        q.ParamByName(QStringLiteral("CAMPOSTRING")).SetAsString(ParaDiv.GetCampoString());
        q.ParamByName(QStringLiteral("CAMPOCHAR")).SetAsString(ParaDiv.GetCampoChar());
        // PARADIV keeps the time of day: the date and time go as text, which
        // the server converts. A row holds no null date, so an unset one is
        // stored as the zero date.
        const QDateTime data = datas::ehDataZero(ParaDiv.GetCampoDate()) ? datas::dataZero() : ParaDiv.GetCampoDate();
        // With dots as separators Firebird reads the day first: 15 March 2024 at half past ten
        // goes as 15.03.2024 10:30:00. Upper-case MM is the month and lower-case mm the minutes.
        q.ParamByName(QStringLiteral("CAMPODATE")).SetAsString(data.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        q.ParamByName(QStringLiteral("CAMPOINTEGER")).SetAsInteger(ParaDiv.GetCampoInteger());
        q.ParamByName(QStringLiteral("CAMPOFLOAT")).SetAsFloat(ParaDiv.GetCampoFloat());
        q.ParamByName(QStringLiteral("CAMPOBLOB")).SetAsMemo(ParaDiv.GetCampoBlob());
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir ou atualizar os dados da TParaDivDao.\r"
                                       "Motivo: ")
                        + MensagemDe(e));
    }
    // Reached only after ExecSQL succeeds; a failure leaves through the exception, never as false.
    return true;
}
