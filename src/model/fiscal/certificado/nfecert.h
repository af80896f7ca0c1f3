#pragma once

#include "core/db/coluna_modelo.h"

#include <QObject>

#include <QString>

// The certificate settings a workstation of a branch signs its NF-e and
// NFS-e with: one NFECERT row per branch and disk serial. The settings text
// is the base of the signer's settings; CertificadoA3 is "S" for a type A3
// certificate, else "N".
class TNfecert {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA_F(QString, Textocertificado, {}, "blob")
    MOVANTA_COLUNA(QString, SerialHD, QStringLiteral("0"))
    MOVANTA_COLUNA(QString, CertificadoA3, QStringLiteral("N"))
    // Databases older than the certificate's serial number lack the column.
    MOVANTA_COLUNA_F(QString, SerieCertificado, {}, "nova")
};
