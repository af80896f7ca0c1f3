#pragma once

#include <QString>

class TPericxa;

// Computes and writes the window of dates a branch's cash postings may carry.
class TPeriodoLanCxaBO {
public:
    static TPeriodoLanCxaBO* getInstancia();

    TPeriodoLanCxaBO(const TPeriodoLanCxaBO&) = delete;
    TPeriodoLanCxaBO& operator=(const TPeriodoLanCxaBO&) = delete;

    // True when the cash parameters ask for a window recomputed at every
    // login (their Perlancaut "S"); false when there are none.
    bool PeriodoAutomatico();
    // Fills the row (when given) with the branch and both "dd/mm/yyyy" dates.
    void PreenchePericxa(const QString& CodEmpresa, const QString& DataIni, TPericxa* Periodo, const QString& DataFim);
    // The window from the base date minus DiasAnteriores to the base date
    // plus DiasPosteriores: the server's date and the branch's row when the
    // window is automatic, else the date given. Operacao "I" inserts the
    // row, "A" updates it, anything else writes nothing.
    void AtualizaPeriodo(const QString& CodEmpresa, const QString& Data, const QString& Operacao, int DiasAnteriores,
                         int DiasPosteriores);

private:
    TPeriodoLanCxaBO() = default;
};
