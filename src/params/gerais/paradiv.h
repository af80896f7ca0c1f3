#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// One PARADIV row: an installation-wide setting that has no column of its
// own, stored under its key with a type letter ("S" text, "C" character,
// "D" date, "F" floating point, "I" integer, "B" blob) and one value column
// per type. Only the column the letter names carries the setting; the others
// keep the empty values (empty text, 0, the zero date). The date keeps its
// time of day, and "no date" is stored as the zero date.
class TParaDiv {
    Q_GADGET
    MOVANTA_TABELA("zero=data")
    // Keys are upper-case words: the setter folds whatever it is given.
    Q_PROPERTY(QString Id_Descricao READ GetId_Descricao WRITE SetId_Descricao)
    MOVANTA_COLUNA(QString, Tipo, {})
    MOVANTA_COLUNA(QString, CampoString, {})
    MOVANTA_COLUNA(QString, CampoChar, {})
    MOVANTA_COLUNA_F(QString, CampoBlob, {}, "blob")
    MOVANTA_COLUNA(QDateTime, CampoDate, datas::dataZero())
    MOVANTA_COLUNA(int, CampoInteger, 0)
    MOVANTA_COLUNA(double, CampoFloat, 0.0)

public:
    QString GetId_Descricao() const { return m_Id_Descricao; }
    void SetId_Descricao(const QString& Valor) { m_Id_Descricao = Valor.toUpper(); }

private:
    QString m_Id_Descricao;
};

// PARADIV on the connection given (not owned), in whatever transaction the
// caller holds on the connection.
class TParaDivDao : public TDaoParametros<TParaDiv> {
public:
    explicit TParaDivDao(TSQLConnection* Conexao);

    // The row of the key, passed to the database as given. Never null: a key
    // without a row gives an empty row (its Id_Descricao empty too, not the
    // key asked for). Database errors pass unchanged.
    std::unique_ptr<TParaDiv> Busca(const QString& Chave);
    // Writes every column of the row, inserting or updating by the primary
    // key. Raises "Ocorreu um erro ao tentar inserir ou atualizar os dados da
    // TParaDivDao.\rMotivo: " and the cause.
    bool Grava(const TParaDiv& ParaDiv);
};
