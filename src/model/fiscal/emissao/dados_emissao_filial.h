#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class TSQLConnection;

// What issuing an electronic document asks of the issuing branch's
// registers before the document is built: the NF-e tax regime code (CRT)
// that the tax decisions follow, and the register gaps that would make the
// city reject an NFS-e. Reads on the connection given, in whatever
// transaction it holds; database errors reach the caller.
class TDadosEmissaoFilial {
public:
    // The branch's CRT: "1" for a Simples Nacional branch (tax regime "S"),
    // or "2" when the NF-e parameters of the logged branch say it is above
    // the sub-limit; "3" for presumed or real profit ("P", "R"); for a
    // branch without a regime, the CODREGTRIBUT of its own NF-e parameters
    // as stored (empty without them).
    static QString FRetornaCRT(TSQLConnection* Conexao, const QString& CodEmpresa);

    // The branch register's gaps for an NFS-e, one hint a line, each ending
    // in ";" and a line break, the last one's ";" turned into "."; empty
    // when nothing needs fixing. The branch needs its city (with the city's
    // IBGE code and name) and its street number; while the branch's NFS-e
    // runs in production or homologation, also its CNAE, of 6 or 7
    // characters.
    static QString FValidaCadastrosNFSe(TSQLConnection* Conexao, const QString& CodEmpresa);
};

// The register gaps that would make the authority reject an NF-e of the
// branch (CodEmpresa) for the customer (CodCliente), one hint a line; empty
// when nothing needs fixing. Registered at start-up by the NF-e document
// builder; without one, asking raises "Rotina não implementada!".
struct TValidacaoCadastrosNFe
    : FuncaoRegistrada<QString(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente)> {
    static QString FValidaCadastrosNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente)
    {
        const auto& validacao = Registro<TValidacaoCadastrosNFe>::atual();
        if (!validacao)
            registroDetalhe::naoImplementada();
        return validacao(Conexao, CodEmpresa, CodCliente);
    }
};

// Builds the unsigned NF-e XML of the stored invoice (branch, number,
// series) as the file XML_NFE<NumNF>.XML in Pasta and answers the reason
// when it could not (empty: built). Registered at start-up by the NF-e
// document builder; without one, asking raises "Rotina não implementada!".
struct TXmlNFeNaoAssinado : FuncaoRegistrada<QString(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& NumNF, const QString& Serie, const QString& Pasta)> {
    static QString FGeraXml(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                            const QString& Serie, const QString& Pasta)
    {
        const auto& gerador = Registro<TXmlNFeNaoAssinado>::atual();
        if (!gerador)
            registroDetalhe::naoImplementada();
        return gerador(Conexao, CodEmpresa, NumNF, Serie, Pasta);
    }
};
