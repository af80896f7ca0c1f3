#pragma once

#include "model/fiscal/certificado/nfecert.h"

#include <QString>
#include <memory>

class TNfecertDao;

// Which certificate a workstation signs with for a branch, for the NF-e and
// NFS-e code: the settings text, whether it is a type A3 certificate, and
// its serial number. A workstation without a row of its own signs with the
// settings of another workstation of the branch. One object for the
// program, on the business layer's shared connection, created on first use.
// Nothing of the settings text (which may carry the certificate's password)
// is ever logged or shown by it.
class TCertificadoDigitalBO {
public:
    static TCertificadoDigitalBO* getInstancia();
    static TCertificadoDigitalBO* get() { return getInstancia(); }
    // Frees the object (end of the process, and between tests).
    static void destruirInstancia();

    TCertificadoDigitalBO(const TCertificadoDigitalBO&) = delete;
    TCertificadoDigitalBO& operator=(const TCertificadoDigitalBO&) = delete;
    ~TCertificadoDigitalBO();

    // Updates the workstation's row, or inserts it; none given writes
    // nothing and answers true.
    bool GravaCertificado(const TNfecert* Certificado);
    // The workstation's row, else the branch's first; nullptr for an empty
    // branch code or a branch without rows.
    std::unique_ptr<TNfecert> RetornaCertificado(const QString& Codempresa, const QString& SerialHD);
    bool VerificaCertificadoA3(const QString& Codempresa, const QString& SerialHD);
    // The serial number of exactly that workstation's certificate.
    void RetornaSerieCertificado(const QString& Codempresa, const QString& SerialHD, QString& Serie);

private:
    TCertificadoDigitalBO();
    std::unique_ptr<TNfecertDao> dao_;
};
