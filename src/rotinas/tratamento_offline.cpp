/*
 * Answers yes-or-no questions about the data integration with small queries on the connection it
 * was given. The class keeps no answers, so a question asked again is queried again.
 * LerParametroWeb turns a failed query into false, while EhServidor, MaquinaIntegrada and
 * CadastroFiliaisCentralizado let the exception reach the caller.
 */
#include "rotinas/tratamento_offline.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/funcoes_bd.h"
#include "core/sessao/modo_offline.h"

#include <QRegularExpression>

namespace {

const QString kTabela = QStringLiteral("PARAWEB");

// Only the program's own column names ever reach the statement text.
bool nomeDeColuna(const QString& Campo)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return identificador.match(Campo).hasMatch();
}

}  // namespace

TTratamentoOffline::TTratamentoOffline(TSQLConnection* Conexao) : conexao_(Conexao) {}

bool TTratamentoOffline::UtilizaOffline()
{
    // The column is looked for first: without it the web-service integration counts as off and the
    // query below decides.
    if (TFuncoesBD::ExisteCampo(conexao_, kTabela, QStringLiteral("UTILIZAINTEGWEBSERVICE"))
        && LerParametroWeb(conexao_, QStringLiteral("UTILIZAINTEGWEBSERVICE")))
        return false;
    try {
        TSQLQuery q(conexao_);
        // Only whether the statement runs matters, so a PARAWEB without rows still gives true.
        q.SQL() << QStringLiteral("Select ClienteServidor    From ParaWeb          ");
        q.Open();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TTratamentoOffline::EhServidor()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select ClienteServidor    From ParaWeb          ");
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("CLIENTESERVIDOR")).AsString() == QLatin1String("SERVIDOR");
}

bool TTratamentoOffline::LerParametroWeb(TSQLConnection* Conexao, const QString& Campo)
{
    // A column name cannot be bound as a parameter and is joined into the statement text below, so
    // it has to pass this check first.
    if (!nomeDeColuna(Campo))
        return false;
    try {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral("                      SELECT                 ") + Campo + QStringLiteral("  ")
                       + QStringLiteral("FROM PARAWEB          ");
        q.Open();
        return !q.IsEmpty() && q.Fields(0).AsString() == QLatin1String("S");
    } catch (const std::exception&) {
        return false;
    }
}

bool TTratamentoOffline::MaquinaIntegrada(const QString& Codigo)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select IgfMaquina.Maquina                 ")
            << QStringLiteral("From IgfMaquina                          ")
            << QStringLiteral("Where IgfMaquina.Maquina = :PCodEmpresa ");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(Codigo);
    q.Open();
    return !q.IsEmpty();
}

bool TTratamentoOffline::CadastroFiliaisCentralizado()
{
    // Without the column the select would raise, so its absence is answered here as false.
    if (!TFuncoesBD::ExisteCampo(conexao_, kTabela, QStringLiteral("CADASTROFILIAISCENTRALIZADOR")))
        return false;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CADASTROFILIAISCENTRALIZADOR   FROM PARAWEB                      ");
    q.Open();
    return !q.IsEmpty() && q.Fields(0).AsInteger() == 1;
}

bool TTratamentoOffline::GetModoOffline()
{
    return modoOffline::ativo();
}

void TTratamentoOffline::SetModoOffline(bool Valor)
{
    modoOffline::definir(Valor);
}
