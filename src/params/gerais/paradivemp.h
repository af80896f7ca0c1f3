#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TCustomConnection;
class TSQLConnection;

// One PARADIVEMP row: a setting of one branch, keyed by the branch code and
// the setting's key, with the type letter and value columns of PARADIV, the
// caption of the setting in the branch's rules panel and whether the panel
// shows it. The key is kept as given (no case folding, unlike TParaDiv). A
// branch setting keeps only the day of a date, and "no date" is stored as
// the zero date.
class TParaDivEmp {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Id_CodEmpresa, {})
    MOVANTA_COLUNA(QString, Id_Descricao, {})
    MOVANTA_COLUNA(QString, Tipo, {})
    MOVANTA_COLUNA(QString, CampoString, {})
    MOVANTA_COLUNA(QString, CampoChar, {})
    MOVANTA_COLUNA_F(QString, CampoBlob, {}, "blob")
    MOVANTA_COLUNA(QDateTime, CampoDate, datas::dataZero())
    MOVANTA_COLUNA(int, CampoInteger, 0)
    MOVANTA_COLUNA(double, CampoFloat, 0.0)
    MOVANTA_COLUNA_F(QString, Legenda, {}, "nova")
    MOVANTA_COLUNA_F(int, Utiliza_Painel_Regras, 0, "nova")

public:
    // The row with every value empty: what a branch without the key reads as.
    static const TParaDivEmp& Vazia();
};

// The answer of a PARADIVEMP lookup: the row, or none when the branch has no
// row for the key. Callers read values through it without testing for the
// row first: with no row every reader answers the empty value of its type
// (empty text, 0, the zero date). Writing needs the row itself (Linha()).
class TLinhaParaDivEmp {
public:
    TLinhaParaDivEmp() = default;
    explicit TLinhaParaDivEmp(std::shared_ptr<TParaDivEmp> Linha) : linha_(std::move(Linha)) {}

    // True when the row exists.
    explicit operator bool() const { return linha_ != nullptr; }
    const TParaDivEmp* operator->() const { return linha_ ? linha_.get() : &TParaDivEmp::Vazia(); }
    const TParaDivEmp& operator*() const { return *operator->(); }
    // The row; nullptr when there is none.
    const std::shared_ptr<TParaDivEmp>& Linha() const { return linha_; }

private:
    std::shared_ptr<TParaDivEmp> linha_;
};

// PARADIVEMP on the connection given (not owned), in whatever transaction
// the caller holds on the connection.
class TParaDivEmpDao : public TDaoParametros<TParaDivEmp> {
public:
    explicit TParaDivEmpDao(TCustomConnection* Conexao);

    // The row of the branch and key, both passed to the database as given;
    // none when there is no such row. LEGENDA and UTILIZA_PAINEL_REGRAS came
    // later than the other columns and are read only where the table has
    // them. Database errors pass unchanged.
    TLinhaParaDivEmp Busca(const QString& CodEmpresa, const QString& Chave);
    // Writes every column of the row, inserting or updating by the primary
    // key; the date goes without its time of day. Raises "Ocorreu um erro ao
    // tentar inserir ou atualizar os dados da TParaDivEmpDao.\rMotivo: " and
    // the cause.
    bool Grava(const TParaDivEmp& ParaDivEmp);
};
