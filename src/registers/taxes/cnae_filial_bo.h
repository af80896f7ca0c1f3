#pragma once

#include "registers/taxes/cad_cnae_filial.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class TCustomConnection;

// The CNAE codes of one branch without their window: the CNAE register as
// the lookup, the branch's rows as last read, the checks of a code and of
// the principal mark (at most one principal CNAE per branch), the writes of
// CNAEPORFILIAL, each in one transaction, and the principal code written
// into the branch's own record. Works on the caller's connection (not
// owned); database errors reach the caller.
class TCNAEFilialBO {
public:
    TCNAEFilialBO(TCustomConnection* Conexao, QString CodEmpresa);

    const QString& CodEmpresa() const { return codEmpresa_; }

    // The CNAE register, read again.
    void CarregaCnaes();
    const QList<QPair<QString, QString>>& Cnaes() const { return cnaes_; }
    bool CnaeCadastrado(const QString& Codigo) const;
    // The description of the code; empty when the register lacks it.
    QString Descricao(const QString& Codigo) const;

    // The branch's rows, read again; and as last read.
    void CarregaLinhas();
    const TColCadCNAEFilial& Linhas() const { return linhas_; }
    // Whether the branch's rows as last read hold the code.
    bool FilialTem(const QString& Codigo) const;
    // Whether another code (compared as a number) is the branch's principal
    // CNAE in the rows as last read: then Codigo cannot be made principal.
    bool OutroPrincipal(const QString& Codigo) const;
    // The principal code in the rows as last read; empty when none is.
    QString Principal() const;

    // A typed code left-padded with zeros to its 7 digits.
    static QString Completa(const QString& Codigo);

    std::unique_ptr<TCadCNAEFilial> Localiza(const QString& Codigo);
    bool EmUso(const QString& Codigo);
    void Inclui(const QString& Codigo, bool Principal);
    void Altera(const QString& Codigo, bool Principal);
    void Exclui(const QString& Codigo);
    // The principal code as last read written into the branch's record
    // (emptied when there is none); answers the code written.
    QString GravaPrincipalNaFilial();

private:
    TCustomConnection* conexao_;
    QString codEmpresa_;
    QList<QPair<QString, QString>> cnaes_;
    TColCadCNAEFilial linhas_;
};
