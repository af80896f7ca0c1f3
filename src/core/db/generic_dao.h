#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <unordered_map>

class TParam;
class TSQLConnection;
class TSQLQuery;

// Base of the table DAOs of the newer code. A subclass's constructor sets
// the table (NomeTabela), the connection (Conexao, not owned) and the model
// class (ClasseModelo, a Q_GADGET whose properties are the table's columns);
// the DAO then writes and reads model objects without SQL of the table's
// own. Columns are declared by the model and converted by the row mapper
// (core/db/mapeamento.h): every written column is in the statements (newer
// ones only where the table has them), statement parameters are bound from
// the columns of the same name (compared without case), and result rows
// become new model objects, every result column that is a column of the
// model read into it.
//
// Conditions are TCondicaoSQL: a WHERE text with named parameters and their
// values. A parameter of a write that the condition gives no value takes the
// entity's property of that name, so "ID = :ID" updates the entity's own row.
// A condition text that begins with WHERE is used as it is; any other gets
// WHERE in front; an empty one applies to every row.
//
// The DAO runs in whatever transaction the connection has running and never
// starts, commits or rolls back one. Each failure is raised again with the
// operation's text, the table and the cause; database errors keep their SQL
// and GDS codes. The statements of one DAO object are prepared once and kept
// while the object lives.
class TGenericDAO {
public:
    virtual ~TGenericDAO();
    TGenericDAO(const TGenericDAO&) = delete;
    TGenericDAO& operator=(const TGenericDAO&) = delete;

    // INSERT of every property. With Returning (a column name), the value the
    // server returns is written back into the entity's property of that name.
    bool Inserir(const TObjetoRtti& Entidade, const QString& Returning = {});
    // UPDATE of every property; an empty condition updates every row.
    bool Atualizar(const TObjetoRtti& Entidade, const TCondicaoSQL& Where);
    // UPDATE OR INSERT of every property MATCHING the comma-separated key
    // columns; Returning as for Inserir.
    bool AtualizarOuInserir(const TObjetoRtti& Entidade, const QString& Matching, const QString& Returning = {});
    // DELETE; an empty condition deletes every row.
    bool Excluir(const TCondicaoSQL& Where);

    // A new model of the first row that matches, or nullptr when none does.
    // M is the DAO's model class.
    template <class M>
    std::unique_ptr<M> Retornar(const TCondicaoSQL& Where = {})
    {
        return std::unique_ptr<M>(static_cast<M*>(RetornarObjeto(Where, &M::staticMetaObject).Endereco()));
    }
    // A new list, which owns its models, of every row that matches in the
    // server's order; nullptr (not an empty list) when no row matches.
    template <class M>
    std::unique_ptr<TListaDe<M>> RetornarLista(const TCondicaoSQL& Where = {})
    {
        auto lista = std::make_unique<TListaDe<M>>(true);
        if (!RetornarLinhas(Where, &M::staticMetaObject, *lista))
            return nullptr;
        return lista;
    }
    // Valor := the column or expression Campo of the first row that matches
    // ("MAX(ID) AS ULTIMO" reads ULTIMO; "*" gives True when a row matches);
    // Padrao when no row matches or the value is NULL.
    void RetornarCampo(const TCondicaoSQL& Where, const QString& Campo, QVariant& Valor, const QVariant& Padrao);
    bool Existe(const TCondicaoSQL& Where);

    // The statement texts, lines separated by "\n".
    QString MontarColunasValores();
    QString MontarSQLInsert();
    QString MontarSQLUpdate();
    QString MontarSQLUpdateOrInsert(const QString& Matching);

protected:
    TGenericDAO();

    // A new model object of the current row: an empty object of the model
    // class given every non-NULL column of the row that names a writable
    // property. The caller frees it.
    virtual TObjetoRtti CriarEntidade(TSQLQuery& DataSet);
    // Binds every parameter of the query from the entity's property of the
    // same name, except those the running operation's condition gives.
    virtual void PreencherParametros(TSQLQuery& Query, const TObjetoRtti& Entidade);

    const QMetaObject* ClasseModelo = nullptr;
    QString NomeTabela;
    TSQLConnection* Conexao = nullptr;

private:
    TObjetoRtti RetornarObjeto(const TCondicaoSQL& Where, const QMetaObject* Classe);
    bool RetornarLinhas(const TCondicaoSQL& Where, const QMetaObject* Classe, TListaModelos& Lista);

    // Runs an operation with the table check and the failure's prefix.
    template <class F>
    auto executar(db::OperacaoTabela Tipo, F&& Operacao) -> decltype(Operacao());
    TSQLQuery& consulta(const QString& Texto);
    void descartar(const QString& Texto);
    QStringList propriedades();
    void escrever(const QString& Texto, const TObjetoRtti& Entidade, const TCondicaoSQL* Where,
                  const QString& Returning);
    void vincularCondicao(TSQLQuery& Query, const TCondicaoSQL* Where, bool ComEntidade);
    void prepararLeitor(TSQLQuery& Query);
    void encerrarLeitura(TSQLQuery& Query);
    QString textoCompleto(QString Base, const TCondicaoSQL& Where, const QString& Returning = {}) const;
    void verificarClasse(const QMetaObject* Classe) const;

    QStringList propriedades_;   // the model's property names, in statement order
    QString colunasValores_;     // cached column and value lists
    QString update_;             // cached UPDATE ... SET text
    QString insert_;             // cached INSERT text, of the table insertTabela_
    QString insertTabela_;
    // A kept statement, with the property each of its parameters reads for
    // the class it was last bound from.
    struct Comando;
    Comando* comandoAtual_ = nullptr;
    QString textoAtual_;  // the text comandoAtual_ was found by
    const TCondicaoSQL* condicaoAtual_ = nullptr;
    std::unordered_map<QString, std::unique_ptr<Comando>> consultas_;
};
