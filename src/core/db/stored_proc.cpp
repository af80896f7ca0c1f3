/*
 * Runs a stored procedure through one EXECUTE PROCEDURE statement that has a named marker for each
 * declared input. The declaration is read from the catalogue when the normalised name changes, and
 * it gives both the input order and the statement text. On each run the caller's values are copied
 * into the query by name, the query is opened, and its output columns are copied back by name. The
 * text must be set before values are bound, and outputs must be read before Close drops the row.
 */
#include "core/db/stored_proc.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <QRegularExpression>

TStoredProc::TStoredProc(TCustomConnection* conexao, bool parametrosDoServidor, QObject* dono)
    : QObject(dono), conexao_(conexao), parametrosDoServidor_(parametrosDoServidor)
{
}

// Defined here, where TSQLQuery is a complete type: the header only declares it, and unique_ptr
// needs the full class to delete it.
TStoredProc::~TStoredProc() = default;

void TStoredProc::ExecProc()
{
    if (!conexao_)
        throw Exception(QStringLiteral("Objeto de conexão não informado"));
    // The catalogue comparison is exact and unquoted names are stored in upper case, so " p_calc "
    // is looked up as "P_CALC".
    const QString nome = StoredProcName.trimmed().toUpper();
    // The name goes into the statement text: only a plain identifier is taken.
    static const QRegularExpression identificador(QStringLiteral("^[A-Z_][A-Z0-9_$]*$"));
    if (!identificador.match(nome).hasMatch())
        throw Exception(QStringLiteral("Nome de procedimento inválido: '%1'.").arg(StoredProcName));

    if (!query_)
        query_ = std::make_unique<TSQLQuery>(conexao_);
    query_->SetSQLConnection(conexao_);

    if (preparadoPara_ != nome) {
        TSQLQuery declaracao(conexao_);
        declaracao.SQL() << QStringLiteral(
            "SELECT TRIM(RDB$PARAMETER_NAME) AS NOME, RDB$PARAMETER_TYPE AS TIPO FROM RDB$PROCEDURE_PARAMETERS "
            "WHERE RDB$PROCEDURE_NAME = :NOME ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER");
        declaracao.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
        declaracao.Open();
        entradas_.clear();
        saidas_.clear();
        // Type 0 is an input, anything else an output. The ORDER BY leaves entradas_ in declared
        // order, which the positional argument list depends on: inputs A and B of P give "EXECUTE
        // PROCEDURE P(:A, :B)", and no inputs give no parentheses.
        for (; !declaracao.Eof(); declaracao.Next()) {
            const QString p = declaracao.FieldByName(QStringLiteral("NOME")).AsString();
            (declaracao.FieldByName(QStringLiteral("TIPO")).AsInteger() == 0 ? entradas_ : saidas_) << p;
        }
        declaracao.Close();
        QStringList marcadores;
        for (const QString& p : entradas_)
            marcadores << QLatin1Char(':') + p;
        query_->SQL().clear();
        query_->SQL() << QStringLiteral("EXECUTE PROCEDURE ") + nome
                             + (marcadores.isEmpty() ? QString() : QLatin1Char('(') + marcadores.join(QStringLiteral(", ")) + QLatin1Char(')'));
        // Recorded last, so a catalogue read that throws is repeated on the next run of this name.
        preparadoPara_ = nome;
    }

    if (parametrosDoServidor_) {
        // The procedure's own declaration decides the parameters; values
        // already set under a declared name are kept.
        TParams novos;
        // Built aside because the old values are still looked up in params_. Values under
        // undeclared names are dropped, and outputs start without the previous run's value.
        for (const QString& p : entradas_) {
            TParam& n = novos.CreateParam(ftUnknown, p, ptInput);
            if (TParam* a = params_.FindParam(p))
                n.Value = a->Value;
        }
        for (const QString& p : saidas_)
            novos.CreateParam(ftUnknown, p, ptOutput);
        params_.Clear();
        for (int i = 0; i < novos.Count(); ++i)
            params_.CreateParam(novos[i].DataType, novos[i].Name, novos[i].ParamType).Value = novos[i].Value;
    }

    for (const QString& p : entradas_) {
        TParam* valor = params_.FindParam(p);
        TParam& destino = query_->ParamByName(p);
        // An input the caller never supplied is bound as an empty QVariant, which also replaces
        // whatever the kept query held from an earlier run.
        destino.Value = valor ? valor->Value : QVariant();
    }
    query_->Open();
    for (int i = 0; i < query_->FieldCount(); ++i) {
        TField& campo = query_->Fields(i);
        TParam* p = params_.FindParam(campo.FieldName());
        if (!p)
            p = &params_.CreateParam(ftUnknown, campo.FieldName(), ptOutput);
        p->Value = campo.Value();
    }
    query_->Close();
}
