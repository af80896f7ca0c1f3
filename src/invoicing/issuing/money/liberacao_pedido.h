#pragma once

#include <QString>

// The release state of the issuing form as the release-password dialog
// uses it: the request text, the number of the last request recorded for
// the form, whether a release was granted, and the two ways to grant it
// (the release password, or a request approved at another station).
class ILiberacaoPedido {
public:
    virtual ~ILiberacaoPedido() = default;

    // The text of a release request for the document on the form, lines
    // ended by CR LF.
    virtual QString FMontaDadosRequis() = 0;
    // The number of the last request recorded for the form (0 before the
    // first).
    virtual int NumeroLiberacao() const = 0;
    // A release was granted and not used yet.
    virtual bool SenhaLiberada() const = 0;
    virtual void DefinirSenhaLiberada(bool Liberada) = 0;
    // Records a request of release kind CodSenha in LIBERAPEDIDO, committed
    // at once so that a manager elsewhere sees it: the highest request
    // number of the table plus one, status "R". Returns its number, which
    // becomes NumeroLiberacao.
    virtual int GravaRequisicaoLiberacao(const QString& CodSenha) = 0;
    // The form's last request was approved (status "A").
    virtual bool LiberacaoRemotaAprovada() = 0;
    // The text typed is the release password.
    virtual bool SenhaConfere(const QString& Digitada) const = 0;
};
