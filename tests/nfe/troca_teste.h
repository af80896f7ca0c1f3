#pragma once

#include "support/autoridade_nfe_falsa.h"
#include "support/pasta_temporaria.h"

#include <QString>
#include <memory>
#include <optional>

class TSQLConnection;

namespace nfeteste {

// What an NF-e send to the fake authority needs on the test's database: a
// program folder with the signer stand-in, the client certificate and the
// authorities folder; branch 01's NF-e settings (layout 4.00, homologation,
// state SP, the NF-e folder of the program folder), the addresses of the
// fake's services and the workstation's certificate text. The branch's
// PARANFE row is written (or its exchange columns, when it has one).
class AmbienteTroca {
public:
    explicit AmbienteTroca(TSQLConnection* Conexao);
    ~AmbienteTroca();

    bool valido() const { return valido_; }
    AutoridadeNFeFalsa& autoridade() { return *autoridade_; }
    QString pastaXml() const;
    QString arquivoXml(const QString& Nome) const { return pastaXml() + QLatin1Char('/') + Nome; }
    QString arquivoPrograma(const QString& Nome) const { return programa_.arquivo(Nome); }

private:
    PastaProgramaTemporaria programa_;
    std::optional<AutoridadeNFeFalsa> autoridade_;
    bool valido_ = false;
};

// Branch 01 validates against the published schemas: the schema folder and
// the one schema file of that document type.
void validaComEsquema(TSQLConnection* Conexao, const QString& TipoArquivo, const QString& Arquivo);

}  // namespace nfeteste
