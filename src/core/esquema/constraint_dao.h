#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TSQLConnection;
struct TCondicaoSQL;

enum TTipoConstraint { tcPrimaryKey, tcForeignKey, tcUnique, tcCheck, tcNotNull, tcIndefinido };

// A constraint of a table as the maintenance code reads and re-creates it:
// its kind, its name and its columns in key order.
class TConstraint {
public:
    explicit TConstraint(TTipoConstraint Tipo) : tipo(Tipo) {}

    // Appends the column, upper-cased, unless the list already holds it.
    void AdicionarCampo(const QString& Campo);
    // The columns as one comma-separated text.
    QString Campos() const { return fields.join(QLatin1Char(',')); }

    TTipoConstraint tipo;
    QString name;
    QStringList fields;
};

// Reads and changes constraints through the catalogue (RDB$...) on a
// connection that it does not own.
class TConstraintDao {
public:
    explicit TConstraintDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // "PRIMARY KEY", "FOREIGN KEY", "UNIQUE", "CHECK", "NOT NULL"; raises
    // "Tipo de constraint não definido." for the undefined kind.
    static QString NomeTipo(TTipoConstraint Tipo);

    // The primary key of the table, with the name of its index and its
    // columns in key order, as a constraint of kind Tipo; nullptr when the
    // table has none.
    std::unique_ptr<TConstraint> RetornarChavePrimaria(const QString& Tabela, TTipoConstraint Tipo);
    void Adicionar(const QString& Tabela, const QString& Nome, TTipoConstraint Tipo, const QString& Campos);
    bool Existe(const QString& Nome);
    // Drops the constraint when it exists; otherwise does nothing.
    void Excluir(const QString& Tabela, const QString& Nome);

    // The integration journal (MVINTEGGERAL), fed by the triggers <table>_INC,
    // _ALT and _EXC of a journaled table through PGRAVA_MVINTEGGERAL (see
    // constraint_dao_offline.cpp). When the key of such a table gains
    // columns, fills the new key values of the journal rows already written
    // and re-creates the three triggers with the new key list (comma-separated,
    // at most ten used). A table without the three triggers, a list without a
    // new column or with more than ten new ones is left alone.
    void AtualizarTriggersOffline(const QString& Tabela, const QString& Campos);
    // True when the table has the user trigger of that name.
    bool ExisteTrigger(const QString& Trigger, const QString& Tabela);
    // Fills CHAVE<Posicao> of the table's journal rows where it is empty with
    // Campo's value in the row that has the same primary key (P, the key's
    // columns that were there before, in journal order), or the column's
    // default when that row is gone.
    void PreencherChaveJornal(int Posicao, const QString& Tabela, const QStringList& P, const QString& Campo);
    // Campo's value in the row of the table that Where finds (upper-cased,
    // without single quotes), or its declared default when none is found.
    void ValorCampoOuPadrao(const QString& Campo, const QString& Tabela, QString& Valor, const TCondicaoSQL& Where);
    // Drops and creates the three triggers with the key list; False, changing
    // nothing, when the list has no usable item.
    bool RecriarTriggersOffline(const QString& Tabela, const QStringList& Campos);

private:
    TSQLConnection* conexao_;
};
