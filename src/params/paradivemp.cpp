/*
 * Loads and saves the PARADIVEMP settings, which are looked up by branch code and setting name
 * together. Busca copies a found row into a shared TParaDivEmp and wraps it in a TLinhaParaDivEmp;
 * without a row it returns a default-constructed wrapper, where TParaDivDao would return a plain
 * object with default values. Grava writes the row with one UPDATE OR INSERT and turns a
 * std::exception into an Exception with its own prefix.
 */
#include "params/paradivemp.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/campo_util.h"
#include "core/funcoes/excecao.h"

// One immutable object, built on the first call and shared by every caller. As a function-local
// static it lasts until the program ends, so the reference can be kept.
const TParaDivEmp& TParaDivEmp::Vazia()
{
    static const TParaDivEmp vazia;
    return vazia;
}

TLinhaParaDivEmp TParaDivEmpDao::Busca(const QString& CodEmpresa, const QString& Chave)
{
    TSQLQuery q(conexao_);
    // The star is needed because LEGENDA and UTILIZA_PAINEL_REGRAS may not exist: naming an absent
    // column in the SELECT would make the whole query fail.
    q.SQL() << QStringLiteral("SELECT * From PARADIVEMP WHERE ID_CODEMPRESA = :ID_CODEMPRESA "
                              "And ID_DESCRICAO = :ID_DESCRICAO");
    q.ParamByName(QStringLiteral("ID_CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("ID_DESCRICAO")).SetAsString(Chave);
    q.Open();
    if (q.IsEmpty())
        return {};
    auto linha = std::make_shared<TParaDivEmp>();
    linha->SetId_CodEmpresa(q.FieldByName(QStringLiteral("ID_CODEMPRESA")).AsString());
    linha->SetId_Descricao(q.FieldByName(QStringLiteral("ID_DESCRICAO")).AsString());
    linha->SetTipo(q.FieldByName(QStringLiteral("TIPO")).AsString());
    linha->SetCampoString(q.FieldByName(QStringLiteral("CAMPOSTRING")).AsString());
    linha->SetCampoChar(q.FieldByName(QStringLiteral("CAMPOCHAR")).AsString());
    linha->SetCampoBlob(q.FieldByName(QStringLiteral("CAMPOBLOB")).AsString());
    linha->SetCampoDate(q.FieldByName(QStringLiteral("CAMPODATE")).AsDateTime());
    linha->SetCampoInteger(q.FieldByName(QStringLiteral("CAMPOINTEGER")).AsInteger());
    linha->SetCampoFloat(q.FieldByName(QStringLiteral("CAMPOFLOAT")).AsFloat());
    // Asked before the field is read, since the result holds no such field on a database without
    // the column. The object then keeps the value its constructor gave.
    if (TCampoUtil::ExisteCampo(conexao_, QStringLiteral("PARADIVEMP"), QStringLiteral("LEGENDA")))
        linha->SetLegenda(q.FieldByName(QStringLiteral("LEGENDA")).AsString());
    if (TCampoUtil::ExisteCampo(conexao_, QStringLiteral("PARADIVEMP"), QStringLiteral("UTILIZA_PAINEL_REGRAS")))
        linha->SetUtiliza_Painel_Regras(q.FieldByName(QStringLiteral("UTILIZA_PAINEL_REGRAS")).AsInteger());
    q.Close();
    return TLinhaParaDivEmp(std::move(linha));
}

bool TParaDivEmpDao::Grava(const TParaDivEmp& ParaDivEmp)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("UPDATE OR INSERT INTO PARADIVEMP ( PARADIVEMP.ID_CODEMPRESA, "
                                  "PARADIVEMP.ID_DESCRICAO, PARADIVEMP.TIPO, PARADIVEMP.CAMPOSTRING, "
                                  "PARADIVEMP.CAMPOCHAR, PARADIVEMP.CAMPODATE, PARADIVEMP.CAMPOINTEGER, "
                                  "PARADIVEMP.CAMPOFLOAT, PARADIVEMP.CAMPOBLOB, PARADIVEMP.LEGENDA, "
                                  "PARADIVEMP.UTILIZA_PAINEL_REGRAS )")
                << QStringLiteral("VALUES ( :ID_CODEMPRESA, :ID_DESCRICAO, :TIPO, :CAMPOSTRING, :CAMPOCHAR, "
                                  ":CAMPODATE, :CAMPOINTEGER, :CAMPOFLOAT, :CAMPOBLOB, :LEGENDA, "
                                  ":UTILIZA_PAINEL_REGRAS )");
        q.ParamByName(QStringLiteral("ID_CODEMPRESA")).SetAsString(ParaDivEmp.GetId_CodEmpresa());
        q.ParamByName(QStringLiteral("ID_DESCRICAO")).SetAsString(ParaDivEmp.GetId_Descricao());
        q.ParamByName(QStringLiteral("TIPO")).SetAsString(ParaDivEmp.GetTipo());
        q.ParamByName(QStringLiteral("CAMPOSTRING")).SetAsString(ParaDivEmp.GetCampoString());
        q.ParamByName(QStringLiteral("CAMPOCHAR")).SetAsString(ParaDivEmp.GetCampoChar());
        // A branch setting keeps only the day: the time is dropped here. An
        // unset date is stored as the zero date.
        const QDate dia = datas::ehDataZero(ParaDivEmp.GetCampoDate()) ? datas::dataZero().date()
                                                                       : ParaDivEmp.GetCampoDate().date();
        // The day goes with the time at midnight: 15/03/2024 10:30 is stored as 15/03/2024 00:00.
        // TParametrosBO::GravaParaDivEmp already converts its dates without a time, so the two
        // agree.
        q.ParamByName(QStringLiteral("CAMPODATE")).SetAsDateTime(QDateTime(dia, QTime(0, 0)));
        q.ParamByName(QStringLiteral("CAMPOINTEGER")).SetAsInteger(ParaDivEmp.GetCampoInteger());
        q.ParamByName(QStringLiteral("CAMPOFLOAT")).SetAsFloat(ParaDivEmp.GetCampoFloat());
        q.ParamByName(QStringLiteral("CAMPOBLOB")).SetAsMemo(ParaDivEmp.GetCampoBlob());
        q.ParamByName(QStringLiteral("LEGENDA")).SetAsString(ParaDivEmp.GetLegenda());
        q.ParamByName(QStringLiteral("UTILIZA_PAINEL_REGRAS")).SetAsInteger(ParaDivEmp.GetUtiliza_Painel_Regras());
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir ou atualizar os dados da "
                                       "TParaDivEmpDao.\rMotivo: ")
                        + MensagemDe(e));
    }
    // Grava has no false result: it returns true or throws.
    return true;
}
