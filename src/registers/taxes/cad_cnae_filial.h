#pragma once

#include <QList>
#include <QString>

// One CNAE code a branch declares (CNAEPORFILIAL); CNAEPrincipal is "1" for
// the branch's principal CNAE, else "0".
struct TCadCNAEFilial {
    QString CodigoCNAE;
    QString CodEmpresa;
    QString CNAEPrincipal;

    bool Principal() const { return CNAEPrincipal.trimmed() == QLatin1String("1"); }
};

// The CNAE codes of a branch, owned by value.
using TColCadCNAEFilial = QList<TCadCNAEFilial>;
