#pragma once

// Which generator serves a branch's NFS-e: the city-hall code of its
// PARANFSE row picks the city variant, and whether it issues through the
// NFS-e component instead of the engine's own documents and signer.
//
//   PREFEITURA        INTEGG2KA (logged branch)  generator  component
//   0 or 4            "S"                        MOC        no
//   0 or 4            anything else              BH         yes
//   1                 "S"                        SP         no
//   1                 anything else              BH         yes
//   3                 not read                   Campinas   no
//   5                 not read                   NL         no
//   6 to 49, 999      not read                   BH         yes
//   any other value   not read                   BH         no
//
// INTEGG2KA is compared with "S" exactly (case and blanks count); a logged
// branch without a PARANFSE row counts as not "S".

#include <QString>
#include <functional>
#include <memory>

class TClassGeraXMLNFSe;
class TSQLConnection;

enum class TCidadeNFSe { BH, SP, CMP, MOC, NL };

struct TEscolhaGeradorNFSe {
    TCidadeNFSe Cidade = TCidadeNFSe::BH;
    bool Componente = false;
};

// The table above. IntegG2KA answers the logged branch's INTEGG2KA; it is
// asked only for the codes that depend on it.
TEscolhaGeradorNFSe FEscolheGeradorNFSe(int Prefeitura, const std::function<QString()>& IntegG2KA);

// PARANFSE.PREFEITURA of the branch on the connection given; 0 without a row
// or with a null.
int FRetornaCodigoPrefeitura(TSQLConnection* Conexao, const QString& CodEmpresa);

// A new generator of the branch's city (the caller owns it), built on the
// connection and branch given, EnvioPorControlador set for the component
// path. Failures of the reads and of the constructors reach the caller.
std::unique_ptr<TClassGeraXMLNFSe> FRetornaClasseGeraXMLNFSe(TSQLConnection* Conexao, const QString& CodEmpresa);
