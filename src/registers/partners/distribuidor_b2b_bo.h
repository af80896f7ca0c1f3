#pragma once

#include "registers/partners/distribuidor_b2b.h"
#include "registers/partners/topicos_cad_forne.h"

#include <QString>
#include <memory>

class IVisaoControles;
class TCustomConnection;

// The B2B distributor links of the suppliers, read from the shared
// connection (TConexao) at every call: the link of a supplier and branch
// with its payment terms and integration data, and whether a supplier has a
// link in any branch. Holds no data; what it returns belongs to the caller.
// Database errors reach the caller unchanged.
class TDistribuidorB2BBO {
public:
    // The one instance, created on the first call and kept to the end of
    // the process.
    static TDistribuidorB2BBO* getInstancia();

    // The supplier's first link (of that branch, when one is given), its
    // integration data always filled and its payment terms when
    // CarregaPrazos; nullptr when there is none.
    std::unique_ptr<TDistribuidorb2b> RetornaDistribuidor(const QString& CodFornec, const QString& CodEmpresa,
                                                          bool CarregaPrazos);
    // Replaces the link's payment terms with those read (empty for none).
    void CarregaPrazos(TDistribuidorb2b& Distribuidor);
    // The link's integration data; an empty list when there is none.
    std::unique_ptr<TColDadosintegracaob2b> RetornaDadosIntegracao(int CodigoDistribuidor);
    // Whether the supplier has a link in any branch.
    bool FornecedorVinculado(const QString& CodFornec);

private:
    TDistribuidorB2BBO() = default;
    static TCustomConnection* conexao();
};

// The supplier register's guard before a deletion: with the installation's
// B2B integration on (PARADIV UTILIZAINTEGRACAOB2B other than 0), a
// supplier linked to a distributor may not go. With the integration off the
// B2B tables are never read.
class TGuardaB2BFornecedor : public IGuardaB2BFornecedor {
public:
    // Visao (not owned, may be null): the screen whose code control gets
    // the focus after the warning, when it can take it.
    explicit TGuardaB2BFornecedor(IVisaoControles* Visao = nullptr,
                                  QString ControleCodigo = QStringLiteral("CodFornec"));

    // True, after the warning, when the supplier is linked and may not be
    // deleted.
    bool FFornecedorVinculadoB2B(const QString& CodFornec);
    bool PodeExcluirFornecedor(const QString& CodFornec) override { return !FFornecedorVinculadoB2B(CodFornec); }

private:
    IVisaoControles* visao_;
    QString controleCodigo_;
};
