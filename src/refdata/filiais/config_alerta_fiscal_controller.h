#pragma once

#include "core/db/condicao_sql.h"
#include "refdata/filiais/alerta_fiscal.h"

#include <QDate>
#include <memory>

// Saves a branch's fiscal alert configuration with its users and, at login,
// reminds the listed users that last month's Sintegra file is due. Works on
// the shared connection.
class TConfigAlertaFiscalController {
public:
    static TConfigAlertaFiscalController* getInstancia();

    TConfigAlertaFiscalController(const TConfigAlertaFiscalController&) = delete;
    TConfigAlertaFiscalController& operator=(const TConfigAlertaFiscalController&) = delete;

    std::unique_ptr<TConfiguraalertafiscal> BuscaConfiguracao(const QString& CodEmpresa);
    std::unique_ptr<TColUsuarioalertafiscal> ListaUsuarios(const TCondicaoSQL& Filtro);
    // The log row of the branch for the month ("mm/yyyy"), or nullptr.
    std::unique_ptr<TLogalertafiscal> BuscaLog(const QString& CodEmpresa, const QString& MesAno);
    // In one transaction: the branch's one configuration row (inserted or
    // updated) and its user list, replaced by the one given. Raises "Falha ao
    // gravar os dados de Configuração de Alerta Fiscal." and the reason.
    bool Grava(TConfiguraalertafiscal& Configuracao, TColUsuarioalertafiscal* Usuarios);
    // Shows the Sintegra reminder to the logged user when the branch's alert
    // is on, today lies in this month's window, the user is listed and the
    // reference month has no log row. A start day and month that make no
    // date raise EConvertError.
    void VerificaAlertaFiscal(const QString& CodEmpresa);

private:
    TConfigAlertaFiscalController() = default;
};
