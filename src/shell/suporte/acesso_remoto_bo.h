#pragma once

#include "core/rede/transferencia_http.h"

#include <QString>

// The remote-support download: the six-digit code the support desk gave the
// user is posted to the maker's download address (PARADIV
// LINKDOWNLOADACESSOREMOTO); the answer, a small support program, is saved
// beside the executable under PARADIV NOMEAPLICATIVOACESSOREMOTO and started.
// The answer is written under a temporary name and replaces the earlier copy
// only when its SHA-256 equals the one the installation trusts (setting
// Sha256AcessoRemoto); until then the earlier copy is left as it was. With no
// digest set, nothing is downloaded. Shows nothing: the screen tells the user.
class TAcessoRemotoBO {
public:
    // Why a try did not end with the support program running: the download
    // (Download) or the start failed; Detalhe is for the support desk.
    struct TFalha {
        bool Download = false;
        QString Detalhe;
    };

    // The support phone shown on the screen: PARADIV TELEFONECONTATOQVD
    // formatted, else the installation's.
    QString TelefoneContato() const;
    // The maker's remote-support page (PARADIV LINKACESSOREMOTOQVD), trimmed.
    QString LinkPaginaAcessoRemoto() const;
    // The file the support program is saved to; empty when the database
    // names none, names something other than a plain file name, or names a
    // file of the installation (its settings, the database, the executable,
    // the logs, a folder).
    QString ArquivoPrograma() const;

    // The audit row of the request, written whatever the download's outcome.
    void RegistraSolicitacao(const QString& Codigo, const QString& NomeComputador) const;

    // Downloads, checks, puts in place and starts the program.
    // True when it was started; otherwise Falha says why.
    bool BaixaExecuta(const QString& Codigo, const TProgressoHttp& Progresso, TFalha& Falha) const;
};
