#pragma once

#include "core/db/objeto_rtti.h"

#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QSet>
#include <QString>
#include <QStringList>

class TField;
class TParam;
class TSQLConnection;
class TSQLQuery;
struct TCondicaoSQL;

// The parameter tables' DAOs read and write a row through the properties of
// its model: one Q_PROPERTY per column, declared in the table's order (see
// core/db/coluna_modelo.h). These are the steps they share.
namespace linhaParametros {

// The model class's own properties, in declaration order.
QList<QMetaProperty> Propriedades(const QMetaObject& Classe);

// Fills the property from the column, read as the property's type: text,
// integer, float, date-time, an enumeration's ordinal, or a flag that is true
// exactly when the column holds 1 (the integer 1 or the text "1"). A NULL
// column gives empty text, 0, False or the zero date. A property of any
// other type raises: the model has no column of that kind.
void Ler(const QMetaProperty& Propriedade, void* Modelo, const TField& Campo);

// Fills every property of the model, in the order its class declares them,
// from the column of the same name in the query's current row. Properties
// whose column (upper case) is in NaoLidas keep their value; any other column
// the result lacks raises the query's "not found" failure, as a table without
// a required column must.
void LerModelo(TSQLQuery& Query, const TObjetoRtti& Modelo, const QSet<QString>& NaoLidas = {});

// Binds the parameter from the property: text as text (ComoBlob: as a text
// blob), integers and enumerations as integers, floats as floats, flags as
// the integer 1 or 0, and a date-time as its date alone, the zero date
// included (30/12/1899 is written, never NULL: the model holds no nulls).
void Vincular(TParam& Parametro, const QMetaProperty& Propriedade, const void* Modelo, bool ComoBlob = false);

// Adds a caller's condition to the query as a further line and binds its
// values; a blank condition adds nothing.
void AcrescentarCondicao(TSQLQuery& Query, const TCondicaoSQL& Condicao);

// Which of a table's newer columns this database has. Each column is asked
// of the catalogue once and the answer kept for the DAO's life.
class TColunasOpcionais {
public:
    // Colunas: the newer columns that Ausentes reports on.
    TColunasOpcionais(TSQLConnection* Conexao, QString Tabela, QStringList Colunas = {});

    bool Existe(const QString& Coluna);
    // Those of the newer columns the table lacks, in upper case.
    QSet<QString> Ausentes();

private:
    TSQLConnection* conexao_;
    QString tabela_;
    QStringList colunas_;
    QHash<QString, bool> respostas_;
};

}  // namespace linhaParametros
