#pragma once

#include <QList>
#include <QPair>
#include <optional>

#include "core/db/dao_tabela.h"
#include "model/fiscal/certificado/nfecert.h"

#include <memory>

// The certificate settings of the workstations (NFECERT), one row per
// branch and disk serial. Readers answer nullptr when no row matches; no
// call starts or ends a transaction.
class TNfecertDao : public db::TDaoModelo<TNfecert> {
public:
    explicit TNfecertDao(TCustomConnection* Conexao);

    std::unique_ptr<TNfecert> Busca(const QString& Codempresa, const QString& SerialHD);
    // Some workstation's row of the branch: the one with the lowest disk
    // serial, so the answer does not depend on the server's row order.
    std::unique_ptr<TNfecert> BuscaPorFilial(const QString& Codempresa);
    bool Inserir(const TNfecert& Certificado);
    // The settings text, the A3 flag and the serial number of the row of
    // the model's branch and disk serial.
    bool Atualizar(const TNfecert& Certificado);
    // The certificate's serial number of exactly that workstation; empty
    // when it has no row.
    void RetornaSerieCertificado(const QString& Codempresa, const QString& SerialHD, QString& Serie);
    // The NFS-e signer's certificate text of the branch on this machine
    // (none without a row), and its write: updated where the row exists,
    // else inserted.
    std::optional<QString> TextoCertificadoNFSe(const QString& CodEmpresa, const QString& SerialHD);
    void GravaTextoCertificadoNFSe(const QString& CodEmpresa, const QString& SerialHD, const QString& Texto,
                                   bool Existe);
    // The branch's certificate texts and disk serials, by serial.
    QList<QPair<QString, QString>> TextosCertificadoPorSerial(const QString& CodEmpresa);
};
