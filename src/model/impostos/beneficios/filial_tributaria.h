#pragma once

#include <QString>

class TParametrosBO;

// What the relief and benefit-code rules ask of the logged branch: its
// code, its state, and its two Simples Nacional marks (the branch's tax
// regime "S" and the NF-e regime code, CRT, "1" of its PARANFE). Read
// afresh from the session and the parameters at each use, so a branch switch
// or a changed setting counts from the next call. A missing session branch
// raises the session's error.
struct TFilialTributaria {
    QString CodEmpresa;
    // The branch's own state column, trimmed.
    QString Estado;
    // The abbreviation of the branch's state (its ESTADOS row's, the
    // branch's own column when the database lacks that row), trimmed.
    QString Sigla;
    bool RegimeSimples = false;
    bool CrtSimples = false;

    static TFilialTributaria DaSessao(TParametrosBO& Parametros);

    // Whether the branch's state occurs in a state list held in a
    // parameter, any separator ("PR,RJ,RS"); a branch without a state is in
    // no list.
    bool EstadoListado(const QString& Lista) const;
};
