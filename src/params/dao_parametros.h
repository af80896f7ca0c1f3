#pragma once

#include "core/db/cache_execucao.h"
#include "core/db/dao_tabela.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class TSQLQuery;

// What the parameter tables' DAOs share beyond the row mapper: the writes
// that name every column of the model, the reads of queries of their own,
// what the database has of a table, and the failure texts.
namespace parametros {

// Raises "Ocorreu um erro ao tentar <Acao> os dados da <Dao>.\rMotivo: "
// followed by the cause. With ManterCodigos a database error goes on as a
// database error with its codes, for callers that react to them.
[[noreturn]] void FalhaDeGravacao(const QString& Acao, const QString& Dao, const std::exception& Causa,
                                  bool ManterCodigos = false);

// The condition of a branch's rows: CODEMPRESA equal to the code, as given.
TCondicaoSQL DaFilial(const QString& Codempresa);

// Whether the database has the table, or the table's column (the catalogue
// asked once per connection).
bool ExisteTabela(TCustomConnection* Conexao, const QString& Tabela);
bool TemColuna(TCustomConnection* Conexao, const QString& Tabela, const QString& Coluna);

// INSERT into the table of every writable column of the mapping, the newer
// ones included.
QString TextoInsercao(const db::TMapeamento& Mapeamento, const QString& Tabela);
// UPDATE of the same columns where the condition holds; every row for an
// empty one.
QString TextoAtualizacao(const db::TMapeamento& Mapeamento, const QString& Tabela, const QString& Onde);
// UPDATE OR INSERT of the same columns, matching the key columns.
QString TextoGravacao(const db::TMapeamento& Mapeamento, const QString& Tabela, const QStringList& Chave);
// Opens the query and hands each row to the callback through a reader made
// for it, until the callback answers false; the rows read.
int LerLinhas(TSQLQuery& Query, const db::TMapeamento& Mapeamento, db::ColunaAusente Ausente,
              const std::function<bool(const db::TLeitorModelo&)>& Linha);
// Binds the model and the condition's values into the statement and runs
// it; the rows it changed.
int Executar(TSQLQuery& Query, const db::TMapeamento& Mapeamento, const void* Modelo, const TCondicaoSQL& Valores);
// FORMULAPC of every row of the parameter table (a name of the program's
// own, quoted as a name).
void GravaFormulaPC(TCustomConnection* Conexao, const QString& Tabela, const QString& Formula);

}  // namespace parametros

// The base of a parameter table's DAO. Reads go through the row mapper as in
// any table DAO, also those of queries of the DAO's own; the writes name
// every column the model declares writable, the newer ones too: a parameter
// row is saved whole, and a database that still lacks a newer column fails
// the write instead of keeping part of what the screen changed.
template <class M>
class TDaoParametros : public db::TDaoModelo<M> {
public:
    // What the database has of the table: installations upgraded from older
    // versions lack some parameter tables and columns.
    bool ExisteTabela() { return parametros::ExisteTabela(this->Conexao(), this->Tabela()); }
    bool TemColuna(const QString& Coluna) { return parametros::TemColuna(this->Conexao(), this->Tabela(), Coluna); }

protected:
    TDaoParametros(TCustomConnection* Conexao, QString Tabela, QStringList Chave = {})
        : db::TDaoModelo<M>(Conexao, std::move(Tabela), std::move(Chave))
    {
    }

    // The rows inserted.
    int InserirCompleto(const M& Modelo)
    {
        esquecerDaExecucao();
        return parametros::Executar(this->Consulta(parametros::TextoInsercao(this->Mapeamento(), this->Tabela())),
                                    this->Mapeamento(), &Modelo, {});
    }
    // The first row of a query of the DAO's own (its text and values) as a
    // new model, or nullptr; Ausente says what a declared column the result
    // lacks does.
    std::unique_ptr<M> PrimeiroDe(const QString& Texto, const TCondicaoSQL& Valores = {},
                                  db::ColunaAusente Ausente = db::ColunaAusente::Erro)
    {
        std::unique_ptr<M> m;
        parametros::LerLinhas(this->Consulta(Texto, Valores), this->Mapeamento(), Ausente,
                              [&m](const db::TLeitorModelo& l) {
                                  m.reset(l.template Novo<M>());
                                  return false;
                              });
        return m;
    }
    // Every row of a query of the DAO's own (its text and values) appended
    // to a list of models (a class with Adicionar(M*) that takes
    // ownership); the rows read.
    template <class L>
    int AcrescentarConsulta(L& Lista, const QString& Texto, const TCondicaoSQL& Valores = {})
    {
        return parametros::LerLinhas(this->Consulta(Texto, Valores), this->Mapeamento(), db::ColunaAusente::Erro,
                                     [&Lista](const db::TLeitorModelo& l) {
                                         Lista.Adicionar(l.template Novo<M>());
                                         return true;
                                     });
    }
    // Updates the row of the model's key, or inserts it.
    void GravarCompleto(const M& Modelo)
    {
        esquecerDaExecucao();
        parametros::Executar(
            this->Consulta(parametros::TextoGravacao(this->Mapeamento(), this->Tabela(), this->Chave())),
            this->Mapeamento(), &Modelo, {});
    }
    // UPDATE of the columns named (program constants, never outside text)
    // with their values, on every row of the table; the rows changed.
    int AtualizarColunas(const QList<QPair<QString, QVariant>>& Valores)
    {
        QStringList atribuicoes;
        for (const auto& v : Valores)
            atribuicoes << v.first + QStringLiteral(" = :") + v.first;
        auto& q = this->Consulta(QStringLiteral("UPDATE ") + this->Tabela() + QStringLiteral(" SET ")
                                     + atribuicoes.join(QStringLiteral(", ")),
                                 TCondicaoSQL({}, Valores));
        q.ExecSQL();
        esquecerDaExecucao();
        return q.RowsAffected();
    }
    // The rows changed.
    int AtualizarCompleto(const M& Modelo, const TCondicaoSQL& Onde = {})
    {
        esquecerDaExecucao();
        return parametros::Executar(
            this->Consulta(parametros::TextoAtualizacao(this->Mapeamento(), this->Tabela(), Onde.Texto)),
            this->Mapeamento(), &Modelo, Onde);
    }

private:
    // A run that writes a parameter row reads it again afterwards: what the
    // run keeps of the table (keys "<TABLE>|...") goes.
    void esquecerDaExecucao() { TCacheExecucao::Esquecer(this->Tabela() + QLatin1Char('|')); }
};
