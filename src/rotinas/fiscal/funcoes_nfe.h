#pragma once

#include <QString>

#include <functional>

class QObject;
class TSQLConnection;

// The questions about the NF-e that the billing screens ask before they
// open: whether the branch issues NF-e, whether its NF-e parameters are
// complete, and whether an NF-e issued in contingency still waits to be
// transmitted. The parameters are read through the parameters facade on the
// connection given.
class TFuncoesNFe {
public:
    // True when the NF-e parameters table is there and the logged branch has
    // its NF-e environment set.
    static bool UtilizaNFe(TSQLConnection* Conexao);
    // The same for the NFS-e: its parameters table is there and the logged
    // branch has its NFS-e environment set.
    static bool UtilizaNFSe(TSQLConnection* Conexao);
    // True when the branch's NF-e parameters have the tax portal and the XML
    // distribution version.
    static bool ParametrosNFeInformados(TSQLConnection* Conexao, const QString& CodEmpresa);
    // Looks for NF-e issued in contingency and not yet transmitted: 0
    // nothing to do, 1 the user chose to open the transmission, 2 the
    // transmission must be opened. Form's caption gets the notice.
    static int VerificarNFeContingencia(TSQLConnection* Conexao, QObject* Form);
    static int ValidarNFeContingenciaPendente(TSQLConnection* Conexao, const QString& CodEmpresa, QObject* Form);
    // Brings the authority's certificate chain up to date through Atualizar
    // when Caminho names where it goes; what goes wrong is only recorded in
    // the audit trail of the logged branch, never shown.
    static void AtualizarCadeiaCertificado(const std::function<QString()>& Caminho,
                                           const std::function<void()>& Atualizar);
};
