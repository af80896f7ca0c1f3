#pragma once

#include <QMetaEnum>
#include <QMetaProperty>
#include <QString>
#include <QVariant>
#include <type_traits>
#include <vector>

class TCustomConnection;
class TParam;
class TParams;
class TSQLQuery;

// Where rows and models meet. A model is a Q_GADGET whose properties are the
// columns of its table, each declared once with the facts it carries (see
// core/db/coluna_modelo.h). From that declaration the mapper reads a row of
// a query into a model and binds a model into a statement's parameters;
// every DAO goes through it, so a column is converted the same way wherever
// it is read or written:
//
//   text       text (a blob when declared so); NULL reads as empty text
//   int        32-bit integer; qint64 (and the other integer types) 64-bit,
//              never cut short; NULL reads as 0
//   double     floating value; NULL reads as 0
//   bool       written as 1 or 0; true exactly when the column holds 1 (the
//              number, or the text "1")
//   enumeration  its ordinal (a flag set as the text of its keys); a text
//              column is read as a key; NULL, or an ordinal the type does not
//              have, reads as its first value
//   date-time  NULL reads as the zero date (30/12/1899); "no date" (the zero
//              date or an empty date-time) is written as NULL or as the zero
//              date, as the column's zero= fact says (NULL by default); a
//              value is written to the second, or as its day alone (dia)
//   QDate      as a date-time at midnight
//   QByteArray a binary blob
// Properties holding objects (pointers, lists) are no columns.
namespace db {

// The tag of the constructor of a model that rows build "without its
// constructor": a class that declares `explicit M(db::SemConstrutor)` gets,
// for each row read, an object made through that constructor (which creates
// none of the linked objects the ordinary constructor does) with every
// column cleared as a NULL column reads (texts empty, numbers 0, flags
// false, dates the zero date, enumerations their first value) before the
// row's columns are set; the ordinary constructor's defaults play no part.
struct SemConstrutor {};

enum class TipoColunaModelo { Texto, Inteiro, Inteiro64, Real, Logico, Enumeracao, DataHora, Data, Bytes };

struct ColunaModelo {
    QMetaProperty propriedade;
    QString nome;             // the column, as declared (the property's name unless renamed)
    QString nomeMaiusculo;    // the same in upper case, as the catalogue writes it
    TipoColunaModelo tipo = TipoColunaModelo::Texto;
    QMetaEnum enumeracao;     // of an enumeration
    bool nova = false;        // added by a later upgrade
    bool blob = false;
    bool somenteLeitura = false;
    bool dia = false;         // written without the time of day
    bool zeroGravado = false; // "no date" written as 30/12/1899 instead of NULL
};

class TMapeamento {
public:
    // The mapping of a model class, built at its first use and kept for the
    // run. Raises "Tipo da propriedade X sem coluna correspondente." for a
    // property of a type no column can hold.
    static const TMapeamento& De(const QMetaObject& Classe);

    const QMetaObject& Classe() const { return *classe_; }
    // The columns in the order the class declares them (base classes first).
    const std::vector<ColunaModelo>& Colunas() const { return colunas_; }
    // The column of that name (any case), or nullptr.
    const ColunaModelo* Coluna(const QString& Nome) const;

    // The columns a write names: every column but the read-only ones, and
    // the newer ones only where the table has them on that connection.
    std::vector<const ColunaModelo*> Gravaveis(TCustomConnection* Conexao, const QString& Tabela) const;

    // Every column of the model cleared as a NULL column reads.
    void Limpar(void* Modelo) const;

    // One column's value from a query's value, into the model.
    static void Ler(const ColunaModelo& Coluna, void* Modelo, const QVariant& Valor);
    // One column's value from the model, into a statement parameter.
    static void Vincular(const ColunaModelo& Coluna, const void* Modelo, TParam& Parametro);

private:
    explicit TMapeamento(const QMetaObject& Classe);

    const QMetaObject* classe_;
    std::vector<ColunaModelo> colunas_;
};

// What to do with a declared column the query's result lacks.
enum class ColunaAusente {
    Erro,         // raise the query's "Campo 'X' não encontrado." (newer columns excepted)
    ExigirTodas,  // the same, newer columns included (reads that need every column)
    Ignorar,      // keep the model's value
};

// Reads the rows of an open query into models: which result column feeds
// which property is worked out once, when the reader is made, so each row
// costs only the conversions.
class TLeitorModelo {
public:
    TLeitorModelo(const TMapeamento& Mapeamento, TSQLQuery& Query, ColunaAusente Ausente = ColunaAusente::Erro);

    // The query's current row into the model.
    void Ler(void* Modelo) const;
    // A new model of the current row (the class's default values where the
    // result has no column; for a class read without its constructor, see
    // SemConstrutor, the cleared values); the caller owns it.
    template <class M>
    M* Novo() const
    {
        M* m;
        if constexpr (std::is_constructible_v<M, SemConstrutor>) {
            m = new M(SemConstrutor{});
        } else {
            m = new M();
        }
        try {
            if constexpr (std::is_constructible_v<M, SemConstrutor>)
                mapeamento_->Limpar(m);
            Ler(m);
        } catch (...) {
            delete m;
            throw;
        }
        return m;
    }

private:
    const TMapeamento* mapeamento_;
    TSQLQuery* query_;
    std::vector<std::pair<const ColunaModelo*, int>> campos_;  // column and its result position
};

// Binds a model into the parameters of a statement: each parameter named
// after a column (any case) takes the column's value; the others are left
// as the caller set them. Worked out once per statement.
class TVinculadorModelo {
public:
    TVinculadorModelo(const TMapeamento& Mapeamento, TParams& Parametros);

    void Vincular(const void* Modelo) const;
    // Whether the parameter at that position is bound from the model.
    bool Vinculado(int Indice) const;

private:
    TParams* parametros_;
    std::vector<const ColunaModelo*> colunas_;  // one per parameter; nullptr: not a column
};

}  // namespace db
