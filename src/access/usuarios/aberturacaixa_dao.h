#pragma once

#include "access/usuarios/aberturacaixa.h"
#include "core/db/dao_tabela.h"

#include <QDateTime>
#include <QString>
#include <memory>

class TCustomConnection;

// The questions the program asks about cash openings; read only, on the
// connection given to the constructor (not owned). Failures are raised as "Ocorreu um erro ao tentar consulta os
// dados da TAberturacaixaDao.\rMotivo: " and the reason.
class TAberturacaixaDao : public db::TDaoModelo<TAberturacaixa> {
public:
    explicit TAberturacaixaDao(TCustomConnection* Conexao);

    // True when the user has at least one open cash (no closing time) in the
    // branch with that fiscal-printer flag (1 fiscal printer, 0 not), opened
    // on Data (a null date: any day) and at the register IdCaixa (0 or less:
    // any register).
    bool ExisteCaixaAberto(const QString& CodEmpresa, const QString& Usuario, int AberturaECF,
                           const QDateTime& Data, int IdCaixa);
    // The shift of the user's cash opened on Data in the branch and not yet
    // closed (no closing date); empty when none. Also answered as the result.
    QString RetornaTurno(const QString& CodEmpresa, const QString& Usuario, int AberturaECF, const QDateTime& Data,
                         QString& CodTurno);
    // The user's last opening (the highest id, closed or not) in that branch
    // and shift; nullptr when none. The caller owns it.
    std::unique_ptr<TAberturacaixa> BuscaUltimaAbertura(const QString& CodEmpresa, const QString& CodTurno,
                                                        const QString& Usuario);

    // Whether the user's cash opened on Data is not closed yet, prepared
    // once for the DAO's life; database errors reach the caller unchanged.
    bool CaixaAbertoNoDia(const QString& Usuario, const QDateTime& Data);
};
