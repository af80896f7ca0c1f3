#pragma once

// The fiscal support-file installer: the signer programs, the schema sets
// of NF-e, NFC-e, CT-e and of the branch's NFS-e provider family, and the
// CEST code table, written out of the program's resources. The resources
// are files of the resource folder (instalacao::PastaRecursosFiscais), one
// sub-folder per kind ("EXEFILE", "TEXT", "DLLFILE") and one file per
// resource name, names compared without case. The installer also records
// that the schemas were written (in the NF-e and NFC-e parameters, through
// the parameters facade) and writes the CT-e
// import configuration. It works in the caller's transaction.

#include "core/funcoes/registro.h"

#include <QString>

class TSQLConnection;

// The version of a signer program: its answer to "--version" (empty when it
// gives none). Tests register their own.
struct TVersaoProgramaFiscal : FuncaoRegistrada<QString(const QString& Arquivo)> {};

class TAtualizarNFe {
public:
    // Neither argument is owned.
    TAtualizarNFe(TSQLConnection* Conexao, const QString& CodEmpresa);

    // "Temp" in the program folder, the three signers, and the NFS-e schema
    // set of the branch's provider code.
    void AtualizarArquivos();
    // The NF-e signer and schemas into the NF-e parameters' schema folder,
    // then the flag; with SomentePendente nothing when the flag says they
    // were written.
    void AtualizarXSDNFe(bool SomentePendente);
    void AtualizarXSDNFCe(bool SomentePendente);
    // The CT-e schemas into "<working folder>/CTe/XSD" and the branch's CT-e
    // import configuration (other branches' rows are kept).
    void AtualizarXSDCTe();
    // The CEST table into CODCEST: codes found get the new description,
    // the others are inserted.
    void ImportarCEST();

    // Whether the installation has a fiscal resources folder at all. One
    // without it (the program ships no signer programs nor schemas) gets
    // nothing written by the refreshes above, and no failure: they run
    // again once the folder is installed.
    static bool TemRecursosFiscais();
    // Whether the installation's fiscal resources hold that resource.
    bool TemRecurso(const QString& NomeRecurso, const QString& TipoRecurso) const;
    // Writes one resource to one file; an existing file is replaced only
    // with Sobrescrever (its read-only attribute cleared first).
    void GravarRecurso(const QString& Arquivo, const QString& NomeRecurso, bool Sobrescrever,
                       const QString& TipoRecurso);
    // The expected signer version of the database (Tipo "NFe", "NFSe",
    // "NFCe"); "Efetue a atualização da base de dados." when it cannot be
    // read.
    QString VersaoBanco(const QString& Tipo);
    QString VersaoArquivo(const QString& Arquivo);
    // The city hall code of the branch's NFS-e parameters; 0 without a row.
    int RetornaPrefeitura();
    void AtualizarAssinador(const QString& Tipo, const QString& NomeRecurso, const QString& Arquivo, bool Forcar);
    void GravarXSDNFe(const QString& Pasta, bool NFCe);
    void GravarXSDCTe(const QString& Pasta);

    // The folder of the branch's NFS-e schemas: "nfse_xsd/" in the program
    // folder, "nfse_xsd<branch>/" in a per-branch installation.
    QString PastaXSDNFSe() const;

private:
    void CriarDiretorio(const QString& Arquivo);
    void gravarConjuntoNFSe(const QString& Pasta, const QString& Conjunto);

    TSQLConnection* conexao_;
    QString codEmpresa_;
};

// Registers the installer for the login (called at start-up).
void registrarSuporteNFSe();
