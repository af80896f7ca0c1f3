#pragma once

#include <QDate>
#include <QDateTime>
#include <optional>

#include "core/db/dao_tabela.h"
#include "refdata/financeiro/pericxa.h"

#include <QDate>
#include <QPair>

#include <QDate>
#include <memory>
#include <optional>

#include <optional>
#include <utility>

class TCustomConnection;

// Reads and writes PERICXA on the connection given (not owned).
class TPericxaDao : public db::TDaoModelo<TPericxa> {
public:
    explicit TPericxaDao(TCustomConnection* Conexao);

    // The branch's window, or nullptr.
    std::unique_ptr<TPericxa> Busca(const QString& CodEmpresa);
    // Raise "Ocorreu um erro ao tentar inserir (atualizar) os dados da
    // TPericxaDao.\rMotivo: " and the reason.
    bool Insere(const TPericxa& Periodo);
    bool Altera(const TPericxa& Periodo);

    // The start and the end of the branch's window as dates; none when the
    // branch has no window.
    std::optional<QPair<QDate, QDate>> Periodo(const QString& CodEmpresa);


    // The login's statements: the branch's period from DataIni to DataFim
    // inserted or changed, how many periods the branch has, and its start
    // (none without a row).
    void IncluiPeriodo(const QString& CodEmpresa, const QDate& DataIni, const QDate& DataFim);
    void AlteraPeriodo(const QString& CodEmpresa, const QDate& DataIni, const QDate& DataFim);
    int ContaPeriodos(const QString& CodEmpresa);
    std::optional<QDate> DataInicial(const QString& CodEmpresa);

    // Used by the entry form's header (TCabecalhoDigEmNf and its parts).
    // The start and the end of the branch's window as stored (date and
    // time); none when the branch has no window.
    std::optional<QPair<QDateTime, QDateTime>> PeriodoComHora(const QString& CodEmpresa);

};
