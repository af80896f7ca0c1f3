#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// One branch's NFS-e settings (a PARANFSE row): the city hall (PREFEITURA,
// which selects the engine variant) and provider standard, environment and
// web-service addresses, RPS series and type, the tax data of each RPS,
// folders, certificate, the G2KA text-file integration, the ISS credit rates
// by kind of taker and the newer transmission options. ENVIACODIGOCNAE
// starts as "S" (anything but "N" sends the branch's CNAE), which a database
// without that column keeps; USAARREDONDAMENTOABNT is true only at 1.
// SENHAPREFEITURA is the city-hall password as stored: never shown or logged.
class TParanfse {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Portalfiscal, {})
    MOVANTA_COLUNA(QString, Logotipo, {})
    MOVANTA_COLUNA(QString, Diretoriotemp, {})
    MOVANTA_COLUNA(QString, Arquivocertificacao, {})
    MOVANTA_COLUNA(QString, Exibirjanelacertificado, {})
    MOVANTA_COLUNA(QString, Tipoambiente, {})
    MOVANTA_COLUNA(QString, Urlwshomologacao, {})
    MOVANTA_COLUNA(QString, Urlwsproducao, {})
    MOVANTA_COLUNA(QString, Serierps, {})
    MOVANTA_COLUNA(QString, Tiporps, {})
    MOVANTA_COLUNA(QString, Naturezaoperacao, {})
    MOVANTA_COLUNA(QString, Regimeespecialtributacao, {})
    MOVANTA_COLUNA(QString, Optantesimples, {})
    MOVANTA_COLUNA(QString, Incentivadorcultural, {})
    MOVANTA_COLUNA(QString, Xsd_signature, {})
    MOVANTA_COLUNA(QString, Xsd_nfse, {})
    MOVANTA_COLUNA(QString, Restringecancnfse, {})
    MOVANTA_COLUNA(QString, Certificadoa3, {})
    MOVANTA_COLUNA(int, Prefeitura, 0)
    MOVANTA_COLUNA(QString, Desconsideraritemserviconf, {})
    MOVANTA_COLUNA(QString, Integg2ka, {})
    MOVANTA_COLUNA(int, Tributmunicipio, 0)
    MOVANTA_COLUNA(int, Padrao, 0)
    MOVANTA_COLUNA(QString, Caminhog2ka, {})
    MOVANTA_COLUNA(QString, Diretorioxml, {})
    MOVANTA_COLUNA(QString, Permitealterariss, {})
    MOVANTA_COLUNA(QString, Utilizaofflineg2ka, {})
    MOVANTA_COLUNA(QString, Gerarcreditoiss, {})
    MOVANTA_COLUNA(double, Aliqcreditoisspf, 0)
    MOVANTA_COLUNA(double, Aliqcreditoisspj, 0)
    MOVANTA_COLUNA(double, Aliqcreditoisssn, 0)
    MOVANTA_COLUNA(double, Aliqcreditoissce, 0)
    MOVANTA_COLUNA(double, Aliqcreditoissmeepp, 0)
    MOVANTA_COLUNA_F(int, TIMEOUT, 0, "nova")
    MOVANTA_COLUNA(int, Codigotributacaomunicipio, 0)
    MOVANTA_COLUNA(int, ENVIARPAGAMENTOCARTAO, 0)
    MOVANTA_COLUNA_F(bool, USAARREDONDAMENTOABNT, false, "nova")
    MOVANTA_COLUNA_F(QString, USAMODOASSINCRONO, {}, "nova")
    MOVANTA_COLUNA_F(QString, ENVIACODIGOCNAE, QStringLiteral("S"), "nova")
    MOVANTA_COLUNA_F(int, ALIQISSPREFEITURA, 0, "nova")
    MOVANTA_COLUNA_F(QString, USUARIOPREFEITURA, {}, "nova")
    MOVANTA_COLUNA_F(QString, SENHAPREFEITURA, {}, "nova")
};

// Reads PARANFSE on the connection given (not owned).
class TParanfseDao : public TDaoParametros<TParanfse> {
public:
    explicit TParanfseDao(TSQLConnection* Conexao);

    // The branch's settings, owned by the caller, or nullptr when it has no
    // row. The seven newer columns from TIMEOUT on (ENVIARPAGAMENTOCARTAO
    // excepted) are read only when the table has them; every other column
    // must exist.
    std::unique_ptr<TParanfse> Busca(const QString& Codempresa);
    // The branch's city-hall identifier; 0 for a blank code (without a
    // query), a branch without a row or a NULL. Raises "Houve um erro ao
    // consultar o ID da prefeitura " with the reason and its class.
    int RetornaIdPrefeitura(const QString& Codempresa);
    // Lets the branch change the ISS rate (PERMITEALTERARISS "S").
    void LiberaAlteracaoISS(const QString& Codempresa);
    // Whether PERMITEALTERARISS of the branch is "S"; false without a row.
    bool PermiteAlterarISS(const QString& Codempresa);
    // One column (a name of the program's own) of the branch's row.
    void GravaColuna(const QString& Codempresa, const QString& Coluna, const QString& Valor);
    // Whether the branch has a row, and OPTANTESIMPLES of its row, on a
    // connection of either kind.
    static bool ExisteFilial(TCustomConnection* Conexao, const QString& Codempresa);
    static void GravaOptanteSimples(TCustomConnection* Conexao, const QString& Codempresa, int Valor);
};
