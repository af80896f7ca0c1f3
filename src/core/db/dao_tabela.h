#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/db/mapeamento.h"
#include "core/db/texto_sql.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TCustomConnection;
class TSQLConnection;
class TSQLQuery;

namespace db {

// The base of a table's DAO: a DAO declares its table, its key columns and
// its model class once, and reads and writes rows through the row mapper
// (core/db/mapeamento.h); what is left in the DAO are the Part's operation
// names and the few queries that are its own.
//
// Writes name every writable column of the model (newer columns only where
// the table has them). A condition is SQL text with named parameters and
// their values (never values pasted into the text); a parameter of a write
// that the condition gives no value takes the model's column of that name.
// Orders are column lists of the program's own. The DAO runs in whatever
// transaction the connection has and never starts, commits or rolls back
// one; database errors reach the caller unchanged, with their codes, except
// where a DAO words them as the generic DAO does (ComoGenerico). The
// statements of one DAO object are prepared once and kept while it lives.
class TDaoTabela {
public:
    virtual ~TDaoTabela();
    TDaoTabela(const TDaoTabela&) = delete;
    TDaoTabela& operator=(const TDaoTabela&) = delete;

    TCustomConnection* Conexao() const { return conexao_; }
    const QString& Tabela() const { return tabela_; }

protected:
    TDaoTabela(TCustomConnection* Conexao, QString Tabela, QStringList Chave, const QMetaObject& Classe);

    const TMapeamento& Mapeamento() const { return *mapeamento_; }
    const QStringList& Chave() const { return chave_; }

    // SELECT * FROM the table with the condition (none: every row; it may
    // begin with the word WHERE, see ComCondicao) in that order (empty: the
    // server's), its values set, not yet open.
    TSQLQuery& Selecao(const TCondicaoSQL& Onde, const QString& Ordem);
    // The rows of that selection handed to the callback as they are read
    // until it answers false.
    void Selecionar(const TCondicaoSQL& Onde, const QString& Ordem,
                    const std::function<bool(const TLeitorModelo&)>& Linha);
    // The selection of the condition WITH LOCK: each row read stays locked
    // until the caller's transaction ends, so a second station reading it
    // the same way waits for this one and then fails.
    TSQLQuery& SelecaoTravada(const TCondicaoSQL& Onde);
    // A query of the DAO's own, kept for the DAO's life; its parameters are
    // the condition's values.
    TSQLQuery& Consulta(const QString& Texto, const TCondicaoSQL& Valores = {});
    // Lets go of the statements kept so far: the next call prepares anew,
    // against the table's structure as it is then (for a DAO that runs one
    // query per call).
    void LiberarConsultas();
    // Opens a query of the DAO's own and hands its rows to the callback
    // until it answers false, the columns located once; then closes it. An
    // empty result asks nothing of its columns.
    void Percorrer(TSQLQuery& Query, ColunaAusente Ausente, const std::function<bool(const TLeitorModelo&)>& Linha);

    // Runs Passo, one of the generic DAO's operations on this table, and
    // raises its failure as the generic DAO words it: the operation's text,
    // the table, ". " and the cause (a database error keeps its codes).
    template <class F>
    auto ComoGenerico(OperacaoTabela Operacao, F&& Passo) -> decltype(Passo())
    {
        try {
            return Passo();
        } catch (const std::exception& e) {
            FalhaNaTabela(Operacao, tabela_, e);
        }
    }

    // INSERT of the model's writable columns; with Retorno (a column), the
    // value the server gives back is read into the model.
    void InserirModelo(void* Modelo, const QString& Retorno = {});
    // UPDATE of the writable columns where the condition holds; an empty
    // condition updates the model's own row by its key. The rows changed.
    int AtualizarModelo(const void* Modelo, const TCondicaoSQL& Onde = {});
    // UPDATE OR INSERT of the writable columns, matching the key.
    void GravarModelo(const void* Modelo);
    // DELETE where the condition holds; an empty condition deletes the
    // model's own row by its key. The rows deleted.
    int ExcluirModelo(const void* Modelo, const TCondicaoSQL& Onde = {});

private:
    struct Comando;
    Comando& comando(const QString& Texto);
    void escrever(Comando& c, const void* Modelo, const TCondicaoSQL& Onde);
    TCondicaoSQL condicaoDaChave() const;
    QString listaColunas(const std::vector<const ColunaModelo*>& Colunas, const QString& Prefixo) const;

    TCustomConnection* conexao_;
    QString tabela_;
    QStringList chave_;
    const TMapeamento* mapeamento_;
    std::unordered_map<QString, std::unique_ptr<Comando>> comandos_;
};

// A table's DAO whose rows are models of class M.
template <class M>
class TDaoModelo : public TDaoTabela {
protected:
    TDaoModelo(TCustomConnection* Conexao, QString Tabela, QStringList Chave = {})
        : TDaoTabela(Conexao, std::move(Tabela), std::move(Chave), M::staticMetaObject)
    {
    }

    // The first row that matches, or nullptr.
    std::unique_ptr<M> Primeiro(const TCondicaoSQL& Onde = {}, const QString& Ordem = {})
    {
        std::unique_ptr<M> m;
        Selecionar(Onde, Ordem, [&](const TLeitorModelo& l) {
            m.reset(l.template Novo<M>());
            return false;
        });
        return m;
    }
    // Every row whose column Coluna holds one of Valores (and that meets
    // Mais, when given), handed to Linha: a statement for every
    // kLoteValores values, an IN list of bound parameters (the last list
    // filled up with its last value, so every statement has the same text
    // and is prepared once).
    void PercorrerEmLotes(const QString& Coluna, const QStringList& Valores,
                          const std::function<void(std::unique_ptr<M>)>& Linha, const TCondicaoSQL& Mais = {})
    {
        for (qsizetype inicio = 0; inicio < Valores.size(); inicio += kLoteValores) {
            QStringList lote = Valores.mid(inicio, kLoteValores);
            while (lote.size() < kLoteValores)
                lote << lote.back();
            TCondicaoSQL onde = Mais;
            onde.Texto = (Mais.Texto.isEmpty() ? QString() : QLatin1Char('(') + Mais.Texto + QStringLiteral(") AND "))
                         + nomeSql(Coluna) + QStringLiteral(" IN ") + ListaEmParametros(QStringLiteral("V"), lote, onde);
            Selecionar(onde, {}, [&](const TLeitorModelo& l) {
                Linha(std::unique_ptr<M>(l.template Novo<M>()));
                return true;
            });
        }
    }
    static constexpr qsizetype kLoteValores = 100;

    // The first row that matches, locked (see SelecaoTravada), or nullptr.
    std::unique_ptr<M> PrimeiroTravado(const TCondicaoSQL& Onde)
    {
        std::unique_ptr<M> m;
        Percorrer(SelecaoTravada(Onde), ColunaAusente::Erro, [&](const TLeitorModelo& l) {
            m.reset(l.template Novo<M>());
            return false;
        });
        return m;
    }
    // Every row that matches, in that order, appended to a list of models
    // (a class with Adicionar(M*) that takes ownership); the rows read.
    template <class L>
    int Acrescentar(L& Lista, const TCondicaoSQL& Onde = {}, const QString& Ordem = {})
    {
        return Acrescentar(Lista, Selecao(Onde, Ordem));
    }
    // Every row of a query of the DAO's own (see Percorrer), appended to a
    // list of models; the rows read.
    template <class L>
    int Acrescentar(L& Lista, TSQLQuery& Query, ColunaAusente Ausente = ColunaAusente::Erro)
    {
        int n = 0;
        Percorrer(Query, Ausente, [&](const TLeitorModelo& l) {
            Lista.Adicionar(l.template Novo<M>());
            ++n;
            return true;
        });
        return n;
    }
    // The current row of a query of the DAO's own as a new model.
    std::unique_ptr<M> Ler(TSQLQuery& Query, ColunaAusente Ausente = ColunaAusente::Erro)
    {
        return std::unique_ptr<M>(TLeitorModelo(Mapeamento(), Query, Ausente).template Novo<M>());
    }
};

}  // namespace db
